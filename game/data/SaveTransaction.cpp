/*
 * Saves tables through staged files and a commit record, with the writing of the record as the
 * dividing line. Before it, commit() compares, checks and stages, and a failure goes to abort(),
 * which leaves the current copies alone. After it, a failure keeps the record, and recover()
 * carries on from whatever staged files are still there. No state is held in memory between calls:
 * the files on disk tell how far a save came, so the order of writes, renames and removals must
 * not change.
 */
#include "game/data/SaveTransaction.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Common.h"
#include "game/data/CsvData.h"
#include "game/data/CsvStorage.h"

namespace SaveFile = CsvConstants::SaveFile;

namespace {

// The staged copy lies beside the current one ("Condition.csv.new" by "Condition.csv"), so
// install() only has to rename it.
std::string staged(const std::string& fileName) {
    return CsvStorage::writablePath(fileName) + SaveFile::STAGED;
}

std::string backup(const std::string& fileName) {
    return CsvStorage::writablePath(fileName) + SaveFile::BACKUP;
}

// The only names a commit record may hold: the tables of the game, plain file names in the data folder.
const char* const kKnownTables[] = {CsvConstants::FileName::HINT, CsvConstants::FileName::ITEM,
                                    CsvConstants::FileName::CONDITION, CsvConstants::FileName::TEXTURE_LIST};

// Compares the whole name, so a known name with a folder in front of it does not match.
bool isKnownTable(const std::string& name) {
    for (const char* known : kKnownTables) {
        if (name == known) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> SaveTransaction::knownTables() { return {std::begin(kKnownTables), std::end(kKnownTables)}; }

std::optional<std::vector<std::string>> SaveTransaction::parseRecord(std::string_view bytes, std::string* why) {
    std::string ignored;
    // A caller that passes null for the reason still works: the text then goes into a local
    // string.
    std::string& problem = why ? *why : ignored;
    if (bytes.find('\0') != std::string_view::npos) {
        problem = "the record holds NUL bytes";
        return std::nullopt;
    }
    std::vector<std::string> names = Orlun::Common::splitString(std::string(bytes), "\n");
    // "Condition.csv\nend" splits into the name and the closing line. Cut after "Condition.csv" or
    // inside "end", the last part is something else and the record is refused.
    if (names.back() != SaveFile::COMMIT_END) {
        problem = "the record was cut short";
        return std::nullopt;
    }
    names.pop_back();
    if (names.empty()) {
        problem = "the record names no table";
        return std::nullopt;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        // Looks only at the names before i, so the first use of a name passes and its second is
        // the one refused. For i = 0 that range is empty.
        bool repeated = std::find(names.begin(), names.begin() + static_cast<long>(i), names[i]) !=
                        names.begin() + static_cast<long>(i);
        if (!isKnownTable(names[i]) || repeated) {
            problem = "line " + std::to_string(i + 1) + " is not a table of the game, or a repeated one";
            return std::nullopt;
        }
    }
    return names;
}

std::string SaveTransaction::recordPath() { return CsvStorage::writablePath(SaveFile::COMMIT); }

bool SaveTransaction::hasPending() { return engine::FileSystem::instance().exists(recordPath()); }

std::string SaveTransaction::describe(const std::vector<std::string>& fileNames) {
    return Orlun::Common::joinStrings(fileNames, ", ");
}

bool SaveTransaction::commit(const std::vector<CsvData*>& tables) {
    auto& files = engine::FileSystem::instance();
    // A pending record still covers staged files. Staging over them would let the old record
    // install texts of the new save, so the old save has to be finished first.
    if (hasPending() && !recover()) {
        engine::log("%s: the previous save is still unfinished; not saving now", SaveFile::COMMIT);
        return false;
    }

    std::vector<CsvData*> changed;
    std::vector<std::string> texts;
    std::vector<std::string> names;
    for (CsvData* table : tables) {
        std::string text = table->toText();
        // Both tests are needed: a table whose text is already written is saved again when its
        // writable copy has gone.
        if (table->isWritten(text) && files.exists(CsvStorage::writablePath(table->getFileName()))) continue;
        // Runs for the whole set before anything is staged, so one failing table stops the save
        // while none of its files are on disk.
        std::string problem = CsvStorage::check(text, table->getShipped());
        if (!problem.empty()) {
            // A save must read back as the table it wrote; one that would not is never written.
            engine::log("%s: not saved, %s; the previous save is kept", table->getFileName().c_str(),
                        problem.c_str());
            return false;
        }
        changed.push_back(table);
        texts.push_back(std::move(text));
        names.push_back(table->getFileName());
    }
    if (changed.empty()) return true;

    for (size_t i = 0; i < changed.size(); ++i) {
        if (!files.writeDurable(staged(names[i]), texts[i])) {
            // No record has been tried yet, hence false. The list also names tables not staged so
            // far; abort() ignores the result of each removal.
            abort(names, false);
            return false;
        }
    }
    std::string record = Orlun::Common::joinStrings(names, "\n") + "\n" + SaveFile::COMMIT_END;
    // The record may be on disk even when its write or the folder sync reports failure, so abort()
    // is told to remove it as well.
    if (!files.writeDurable(recordPath(), record) || !files.syncDir(files.getWritableDir())) {
        abort(names, true);
        return false;
    }

    // The save is made: from here on a failure leaves the record for the next start to finish.
    for (size_t i = 0; i < changed.size(); ++i) {
        if (!install(names[i])) {
            engine::log("%s: %s could not be put in place; the next start finishes the save",
                        SaveFile::COMMIT, names[i].c_str());
            return false;
        }
        // Marked only once installed. If the second of three tables fails, the first counts as
        // written, and the other two still count as changed at the next commit, which begins with
        // recover().
        changed[i]->setWritten(texts[i]);
    }
    // Still a success, since every table is in place. A later recover() finds no staged file for
    // any name, skips them all and only removes the record.
    if (!files.removeFile(recordPath())) {
        engine::log("%s: saved, but the record stays until the next start", SaveFile::COMMIT);
    }
    return true;
}

// Between the two renames there is no current copy. If the run ends there, the record is still
// present, and the repeated call skips the first rename and leaves the backup as it is. A table
// saved for the first time takes the same path.
bool SaveTransaction::install(const std::string& fileName) {
    auto& files = engine::FileSystem::instance();
    std::string current = CsvStorage::writablePath(fileName);
    if (files.exists(current) && !files.renameDurable(current, backup(fileName))) return false;
    return files.renameDurable(staged(fileName), current);
}

void SaveTransaction::abort(const std::vector<std::string>& names, bool recordMayExist) {
    auto& files = engine::FileSystem::instance();
    // The record goes first: staged files without a record are harmless, a record without them is not.
    if (recordMayExist && !files.removeFile(recordPath())) {
        engine::log("%s: saving %s failed after staging; the next start finishes it", SaveFile::COMMIT,
                    describe(names).c_str());
        return;
    }
    for (const std::string& name : names) files.removeFile(staged(name));
    engine::log("saving %s failed; the previous save is kept", describe(names).c_str());
}

bool SaveTransaction::recover() {
    auto& files = engine::FileSystem::instance();
    std::optional<std::string> record = files.readFile(recordPath());
    if (!record) return true;

    std::string problem;
    std::optional<std::vector<std::string>> names = parseRecord(*record, &problem);
    if (!names) {
        // The record is data, not a command: a damaged one touches no table, only the staged files.
        engine::log("%s: %s; discarding the save it began", SaveFile::COMMIT, problem.c_str());
        // As in abort(), the record goes before the staged files. A damaged record gives no usable
        // list of names, so the staged files of every known table are removed.
        if (!files.removeFile(recordPath())) return false;
        discardStaged(knownTables());
        return true;
    }

    engine::log("%s: finishing the interrupted save of %s", SaveFile::COMMIT, describe(*names).c_str());
    for (const std::string& name : *names) {
        if (!files.exists(staged(name))) continue;             // installed before the interruption
        problem = CsvStorage::check(files.readText(staged(name)), CsvStorage::shippedText(name));
        if (!problem.empty()) {
            engine::log("%s%s: %s; dropped", name.c_str(), SaveFile::STAGED, problem.c_str());
            files.removeFile(staged(name));
            continue;
        }
        // A false result keeps the record. The next attempt passes over the tables already
        // installed, because their staged files were renamed away.
        if (!install(name)) {
            engine::log("%s: %s could not be put in place; trying again later", SaveFile::COMMIT, name.c_str());
            return false;
        }
    }
    return files.removeFile(recordPath());
}

// recover() calls this only after the record is gone. With a record still present, the missing
// staged files would look like tables already installed, and the save would be lost without a
// word.
void SaveTransaction::discardStaged(const std::vector<std::string>& fileNames) {
    auto& files = engine::FileSystem::instance();
    for (const std::string& name : fileNames) {
        if (files.exists(staged(name))) files.removeFile(staged(name));
    }
}
