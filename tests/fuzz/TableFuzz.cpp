// Fuzz target: the table check (game/data/CsvStorage::check) and the line and cell split on any bytes,
// checked alone and against one shipped table: the one whose header the input starts with, else one
// chosen by the input's length. In memory. A text the check accepts has no row
// narrower than its header; checked against a shipped table, it has that table's header and exactly its
// ids in its order, as counted here on the raw bytes (a leading byte-order mark, CRs and final empty
// lines aside), so that no accepted copy can lose a row.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/data/Common.h"
#include "game/data/CsvData.h"
#include "game/data/CsvStorage.h"

namespace {

std::vector<std::string> shipped;   // the texts of the shipped tables

// The header and the first cell of every row, read plainly from the bytes.
std::vector<std::string> headerAndIds(std::string text) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::string plain;
    for (char c : text)
        if (c != '\r') plain += c;
    std::vector<std::string> lines = Orlun::Common::splitString(plain, "\n");
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    std::vector<std::string> result{lines[0]};
    for (size_t i = 1; i < lines.size(); ++i) result.push_back(lines[i].substr(0, lines[i].find(',')));
    return result;
}

// An accepted text: every row at least as wide as the header, and its cells split as the game splits them.
void checkSplit(const std::string& text) {
    CsvData::Cells lines = CsvData::decodeLines(text);
    if (lines.empty()) return;
    const size_t width = CsvData::subCsvLine(lines[0]).size();
    for (size_t i = 1; i < lines.size(); ++i) {
        CsvData::Cells cells = CsvData::subCsvLine(lines[i]);
        if (cells.size() < width) fuzz::fail("the check accepted a row narrower than its header");
        for (const std::string& cell : cells) {
            CsvData::getNestData(cell);
            Orlun::Common::stoi(cell);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    for (const char* name : {"Item.csv", "Condition.csv", "Hint_1.0.0.csv", "FileName.csv"}) {
        shipped.push_back(fuzz::readWhole(fuzz::sourcePath(std::string("res/CsvData/") + name)));
        if (!CsvStorage::check(shipped.back(), shipped.back()).empty()) fuzz::fail(std::string("the shipped ") + name + " fails its own check");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool accepted = CsvStorage::check(text).empty();
    if (accepted) checkSplit(text);

    const std::string* table = &shipped[size % shipped.size()];
    for (const std::string& candidate : shipped)
        if (text.compare(0, candidate.find('\n'), candidate, 0, candidate.find('\n')) == 0) table = &candidate;
    if (CsvStorage::check(text, *table).empty()) {
        if (!accepted) fuzz::fail("a text refused alone was accepted against a shipped table");
        if (headerAndIds(text) != headerAndIds(*table)) fuzz::fail("an accepted copy differs from the shipped header or ids");
    }
    fuzz::forgetLog();
    return 0;
}
