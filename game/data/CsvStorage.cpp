/*
 * Chooses the text a table starts from. load asks SaveTransaction to finish a pending save, then
 * tries the copies in turn through readChecked, which fills its output only on success. check also
 * judges staged texts during recovery, and both classes build their paths with writablePath, so
 * tightening either one affects saving as well as loading.
 */
#include "game/data/CsvStorage.h"

#include <cassert>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvData.h"
#include "game/data/SaveTransaction.h"

namespace SaveFile = CsvConstants::SaveFile;

std::string CsvStorage::writablePath(const std::string& fileName) {
    const std::string& dir = engine::FileSystem::instance().getWritableDir();
    assert(!dir.empty() && "CsvStorage: no writable directory; the host calls FileSystem::setWritableDir first");
    return dir + fileName;
}

std::string CsvStorage::check(const std::string& content) {
    if (content.empty()) return "the file is empty";
    if (content.find('\0') != std::string::npos) return "the file holds NUL bytes";
    CsvData::Cells lines = CsvData::decodeLines(content);
    CsvData::Cells keys = CsvData::subCsvLine(lines[0]);
    if (lines[0].empty()) return "the header line is empty";
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t cells = CsvData::subCsvLine(lines[i]).size();
        if (cells < keys.size()) {
            return "line " + std::to_string(i + 1) + " has " + std::to_string(cells) + " cells for " +
                   std::to_string(keys.size()) + " columns";
        }
    }
    return "";
}

bool CsvStorage::readChecked(const std::string& path, std::string& content) {
    // An unreadable copy fails without a log line or a rename; only a copy that was read and found
    // damaged gets both.
    std::optional<std::string> data = engine::FileSystem::instance().readFile(path);
    if (!data) return false;
    std::string problem = check(*data);
    if (problem.empty()) {
        content = std::move(*data);
        return true;
    }
    std::string aside = path + SaveFile::DAMAGED;
    std::string fate = engine::FileSystem::instance().renameDurable(path, aside) ? "kept as " + aside
                                                                                 : "could not be set aside";
    engine::log("%s: %s; %s, reading an older copy instead", path.c_str(), problem.c_str(), fate.c_str());
    return false;
}

CsvStorage::Source CsvStorage::load(const std::string& fileName) {
    // Must come before the exists test below, because recovery renames files and so changes which
    // copy is present.
    if (SaveTransaction::hasPending()) SaveTransaction::recover();

    Source source;
    std::string path = writablePath(fileName);
    // Taken once, before readChecked can rename a damaged copy away; asking again afterwards would
    // skip the backup.
    bool present = engine::FileSystem::instance().exists(path);
    if (present && readChecked(path, source.content)) {
        source.origin = Origin::Written;
    } else if (present && readChecked(path + SaveFile::BACKUP, source.content)) {
        source.origin = Origin::Backup;
    } else {
        source.origin = Origin::Default;
    }

    if (source.origin == Origin::Default) {
        auto& files = engine::FileSystem::instance();
        source.content = files.readText(files.fullPathFor(fileName));
        engine::log("%s:デフォルトデータ", fileName.c_str());
    } else {
        engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
    }
    return source;
}
