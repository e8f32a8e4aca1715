// CsvStorage: where a table's text comes from, and the check that tells a complete table. The writable
// copy wins once it exists; a copy that cannot be right (or a folder or an unreadable file in its place)
// is set aside ("<name>.damaged"), logged, and the last good copy ("<name>.bak") or else the shipped
// default is read instead and written back at once as the table (and the player is told, once:
// SaveNotices). A pending save is finished before anything is read.
// Needs: SaveTransaction (the pending save), CsvData (line decoding), SaveNotices, Orlun::Common, engine
// FileSystem and log.
#pragma once

#include <string>

class CsvStorage {
public:
    enum class Origin { Written, Backup, Default };
    struct Source {
        std::string content;
        Origin origin = Origin::Default;
        bool damaged = false;       // the writable copy was damaged; `content` came from an older source
        bool writtenBack = false;   // `content` is now the writable copy again
        std::string shipped;        // the shipped default's text, what a saved copy is checked against
    };

    // The table's text, from the first sound source: writable copy, last good copy, shipped default.
    static Source load(const std::string& fileName);

    // Why `text` cannot be a complete saved table ("" when it can). Pure: touches no file. Refused: an
    // empty text, NUL bytes, bad UTF-8, an empty header, a row narrower than the header; and, when
    // `shipped` (the shipped default's text) is not empty, a header other than its header, or ids other
    // than its ids in its order. A leading byte-order mark, CR before LF and final empty lines are fine.
    static std::string check(const std::string& text, const std::string& shipped = "");

    // The shipped default's text ("" when there is none).
    static std::string shippedText(const std::string& fileName);

    // The writable copy's path: the writable directory followed by the file name.
    static std::string writablePath(const std::string& fileName);


private:
    // Reads and checks one copy; a damaged one is set aside as "<path>.damaged" and logged.
    static bool readChecked(const std::string& path, const std::string& shipped, std::string& content);
};
