// SaveTransaction: writes a set of tables as one unit, so that a crash or a failed write at any moment
// leaves every table of the set old or every table new, never a mix.
// Needs: CsvData (names and texts), CsvStorage (paths, the check of a staged text), engine FileSystem
// and log.
//
// A commit stages each changed table as "<name>.new" (written and fsynced), then writes the commit record
// "save.commit" (the names, then a closing "end" line) and fsyncs the folder: from that moment the save
// counts as made. Each table is then installed: the current copy becomes "<name>.bak" (the last good
// copy), the staged one is renamed over it, the folder is fsynced. Last, the record is removed. Whoever
// finds a record later finishes it (recover): a complete record is rolled forward (a staged table that
// fails the check is dropped, never installed), an incomplete or damaged one is discarded together with
// the staged files of the game's tables. A table whose text would not pass the check is never saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvData;

class SaveTransaction {
public:
    // Writes every table of `tables` whose writable copy differs from its text. False (after one log
    // line) when the previous save had to be kept, or when the new one is left for the next start.
    static bool commit(const std::vector<CsvData*>& tables);

    // Finishes or discards a save that a crash interrupted. False when a record is still pending (a
    // rename failed again); true when none is left.
    static bool recover();

    // Removes staged files of these tables that no commit record covers (left by a crash mid-staging).
    // Only valid when no record is pending.
    static void discardStaged(const std::vector<std::string>& fileNames);

    static bool hasPending();                           // a commit record is in the writable directory

    // The table names a commit record's bytes hold, in order; nullopt (and the reason in `problem`) when
    // the record is cut short (no closing "end" line) or damaged: NUL bytes, no name, or a line that is
    // not one of knownTables() (a path, a repeated name). Pure: touches no file.
    static std::optional<std::vector<std::string>> parseRecord(std::string_view bytes, std::string* problem);
    static std::vector<std::string> knownTables();      // the names a record may hold

private:
    static std::string recordPath();
    static bool install(const std::string& fileName);   // current -> .bak, staged -> current
    // Drops the staged files of `names` (the record first, when it may exist) and logs the failure.
    static void abort(const std::vector<std::string>& names, bool recordMayExist);
    static std::string describe(const std::vector<std::string>& fileNames);
};
