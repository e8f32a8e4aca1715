// Fuzz target: the table check and the table parse (game/data/CsvStorage, CsvData) on any bytes.
// In memory. A text the check accepts must parse into rows at least as wide as the header, since the
// game reads every cell of a row it accepted by its column.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "game/data/Common.h"
#include "game/data/CsvData.h"
#include "game/data/CsvStorage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool accepted = CsvStorage::check(text).empty();

    CsvData::Cells lines = CsvData::decodeLines(text);
    if (lines.empty()) return 0;
    const size_t width = CsvData::subCsvLine(lines[0]).size();
    for (size_t i = 1; i < lines.size(); ++i) {
        CsvData::Cells cells = CsvData::subCsvLine(lines[i]);
        if (accepted && cells.size() < width) fuzz::fail("the check accepted a row narrower than its header");
        for (const std::string& cell : cells) {
            CsvData::getNestData(cell);
            Orlun::Common::stoi(cell);
        }
    }
    fuzz::forgetLog();
    return 0;
}
