// CsvStorage: where a table's text comes from. The writable copy wins once it exists; a copy that cannot
// be right is set aside ("<name>.damaged") and the last good copy ("<name>.bak") or else the shipped
// default is read instead. A pending save is finished before anything is read.
// Needs: SaveTransaction (the pending save), engine FileSystem and log.
#pragma once

#include <string>

class CsvStorage {
public:
    enum class Origin { Written, Backup, Default };
    struct Source {
        std::string content;
        Origin origin = Origin::Default;
    };

    // The table's text, from the first sound source: writable copy, last good copy, shipped default.
    static Source load(const std::string& fileName);

    // Why a text cannot be a saved table ("" when it can): empty, NUL bytes, no header, no "id" column,
    // a row with fewer cells than the header.
    static std::string check(const std::string& content);

    // The writable copy's path: the writable directory followed by the file name.
    static std::string writablePath(const std::string& fileName);

private:
    // Reads and checks one copy; a damaged one is set aside as "<path>.damaged" and logged.
    static bool readChecked(const std::string& path, std::string& content);
};
