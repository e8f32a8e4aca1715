// Fuzz target: the commit record's reader (game/data/SaveTransaction::parseRecord) on any bytes. In
// memory. A record it accepts names only the game's tables, each once, and was closed by its "end"
// line; one it refuses says why.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/data/SaveTransaction.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    auto names = SaveTransaction::parseRecord(bytes, &problem);
    if (!names) {
        if (problem.empty()) fuzz::fail("parseRecord refused a record without saying why");
        return 0;
    }
    const auto known = SaveTransaction::knownTables();
    std::set<std::string> seen;
    for (const std::string& name : *names) {
        if (std::find(known.begin(), known.end(), name) == known.end()) fuzz::fail("a name that is no table: " + name);
        if (!seen.insert(name).second) fuzz::fail("a table named twice: " + name);
    }
    if (names->empty()) fuzz::fail("an accepted record that names no table");
    if (bytes.size() < 3 || bytes.substr(bytes.size() - 3) != "end") fuzz::fail("an accepted record without its end");
    return 0;
}
