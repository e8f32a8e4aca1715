/*
 * Picks the text a table is built from and refuses copies that cannot be complete. load() finishes
 * a pending save, then tries the writable copy, the backup and the shipped default, passing the
 * first two through readChecked(), which calls check(). A refused copy is moved aside and the next
 * source is tried. The shipped text serves both as the last source and as the model for header and
 * ids.
 */
#include "game/data/CsvStorage.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Common.h"
#include "game/data/CsvData.h"
#include "game/data/SaveNotices.h"
#include "game/data/SaveTransaction.h"

namespace SaveFile = CsvConstants::SaveFile;

namespace {

// The first cell of a line is taken as its id, whatever the header calls that column.
std::string rowId(const std::string& line) { return CsvData::subCsvLine(line)[0]; }

// A cell quoted for a log line: short, so that a huge or binary line does not flood the log.
std::string quoted(const std::string& text) {
    constexpr size_t kShown = 40;
    return "\"" + (text.size() > kShown ? text.substr(0, kShown) + "..." : text) + "\"";
}

// Compares a table's lines with the shipped table's: the same header, the same ids in the same order.
std::string compareWithShipped(const CsvData::Cells& lines, const std::string& shipped) {
    // The shipped text must not be empty here, which check() sees to before calling. Apart from
    // the header, just the ids are compared, so changed flags in a saved row do not count as
    // damage.
    CsvData::Cells model = CsvData::decodeLines(shipped);
    if (lines[0] != model[0]) return "the header " + quoted(lines[0]) + " is not " + quoted(model[0]);
    // The shared length is compared first, so a wrong id is named before a wrong count. With 11
    // lines against 13 and matching ids, the loop ends at 11 and the message says 10 rows, not 12.
    size_t common = std::min(lines.size(), model.size());
    for (size_t i = 1; i < common; ++i) {
        if (rowId(lines[i]) != rowId(model[i])) {
            return "line " + std::to_string(i + 1) + " holds id " + quoted(rowId(lines[i])) + " where " +
                   quoted(rowId(model[i])) + " belongs";
        }
    }
    if (lines.size() != model.size()) {
        return "it has " + std::to_string(lines.size() - 1) + " rows, not " + std::to_string(model.size() - 1);
    }
    return "";
}

}  // namespace

std::string CsvStorage::writablePath(const std::string& fileName) {
    const std::string& dir = engine::FileSystem::instance().getWritableDir();
    assert(!dir.empty() && "CsvStorage: no writable directory; the host calls FileSystem::setWritableDir first");
    return dir + fileName;
}

std::string CsvStorage::shippedText(const std::string& fileName) {
    return engine::FileSystem::instance().readResource(fileName);
}

std::string CsvStorage::check(const std::string& content, const std::string& shipped) {
    if (content.empty()) return "the file is empty";
    if (content.find('\0') != std::string::npos) return "the file holds NUL bytes";
    if (!Orlun::Common::isUtf8(content)) return "the file is not valid UTF-8";
    CsvData::Cells lines = CsvData::decodeLines(content);
    if (lines[0].empty()) return "the header line is empty";
    size_t columns = CsvData::subCsvLine(lines[0]).size();
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t cells = CsvData::subCsvLine(lines[i]).size();
        if (cells < columns) {
            return "line " + std::to_string(i + 1) + " has " + std::to_string(cells) + " cells for " +
                   std::to_string(columns) + " columns";
        }
    }
    return shipped.empty() ? "" : compareWithShipped(lines, shipped);
}

bool CsvStorage::readChecked(const std::string& path, const std::string& shipped, std::string& content) {
    auto& files = engine::FileSystem::instance();
    std::optional<std::string> data = files.readFile(path);
    // The text is checked before it is moved into `content`, so a refused copy leaves the caller's
    // string untouched for the next source.
    std::string problem = !data ? (files.exists(path) ? "it cannot be read" : "it is not a file")
                                : check(*data, shipped);
    if (problem.empty()) {
        content = std::move(*data);
        return true;
    }
    std::string aside = path + SaveFile::DAMAGED;
    std::string fate = files.setAside(path, aside) ? "kept as " + aside : "could not be set aside";
    engine::log("%s: %s; %s, reading an older copy instead", path.c_str(), problem.c_str(), fate.c_str());
    return false;
}

CsvStorage::Source CsvStorage::load(const std::string& fileName) {
    if (SaveTransaction::hasPending()) SaveTransaction::recover();

    auto& files = engine::FileSystem::instance();
    Source source;
    source.shipped = shippedText(fileName);
    const std::string& shipped = source.shipped;
    std::string path = writablePath(fileName);
    bool present = files.present(path);
    std::string backup = path + SaveFile::BACKUP;
    // The backup is tried only when a writable copy is present but refused. With no writable copy
    // at all, as on a first start, the shipped default is used and nothing counts as damaged.
    if (present && readChecked(path, shipped, source.content)) {
        source.origin = Origin::Written;
    } else if (present && files.present(backup) && readChecked(backup, shipped, source.content)) {
        source.origin = Origin::Backup;
    } else {
        source.origin = Origin::Default;
        source.content = shipped;
    }
    source.damaged = present && source.origin != Origin::Written;

    if (source.origin == Origin::Default) {
        engine::log("%s:デフォルトデータ", fileName.c_str());
    } else {
        engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
    }
    // Once the damaged file is set aside its place is empty, so without writing back, the next
    // load would find no writable copy and go straight to the default, past a good backup. An
    // empty text is not written, and writtenBack then stays false.
    if (source.damaged) {
        SaveNotices::report(SaveNotices::DAMAGE_RECOVERED);
        // Written back at once: the next start must find this copy, not the damage's absence.
        source.writtenBack = !source.content.empty() && files.writeAtomic(path, source.content);
    }
    return source;
}
