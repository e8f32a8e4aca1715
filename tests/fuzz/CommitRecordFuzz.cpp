// Fuzz target: the commit-record reader (game/data/SaveTransaction::recover) on any bytes as
// "save.commit". Touches files: a scratch folder of this run's own holds the data folder, its three
// tables and a staged copy of each, and beside the data folder a decoy table and staged decoy that a
// record naming "../" would reach. A record is data: whatever it says, every table is still there and
// whole afterwards, and nothing outside the data folder is touched.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/FileSystem.h"
#include "game/data/CsvStorage.h"
#include "game/data/SaveTransaction.h"

namespace {

fuzz::ScratchFolder* scratch = nullptr;
const std::vector<std::string> kTables = {"Item.csv", "Condition.csv", "Hint_1.0.0.csv"};
std::vector<std::string> shipped;   // the tables' shipped texts, in kTables order

std::string dataDir() { return scratch->path() + "data/"; }

void layOut() {
    scratch->empty();
    std::filesystem::create_directory(dataDir());
    for (size_t i = 0; i < kTables.size(); ++i) {
        fuzz::writeWhole(dataDir() + kTables[i], shipped[i]);
        fuzz::writeWhole(dataDir() + kTables[i] + ".new", shipped[i]);
        fuzz::writeWhole(scratch->path() + kTables[i], shipped[i]);
        fuzz::writeWhole(scratch->path() + kTables[i] + ".new", shipped[i]);
    }
}

void checkOutside() {
    size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch->path())) {
        (void)entry;
        ++entries;
    }
    if (entries != 2 * kTables.size() + 1) fuzz::fail("a file beside the data folder was added or removed");
    for (size_t i = 0; i < kTables.size(); ++i) {
        if (fuzz::readWhole(scratch->path() + kTables[i]) != shipped[i] ||
            fuzz::readWhole(scratch->path() + kTables[i] + ".new") != shipped[i])
            fuzz::fail("a file beside the data folder was changed: " + kTables[i]);
    }
}

void checkTables() {
    for (const std::string& table : kTables) {
        std::string path = dataDir() + table;
        if (!std::filesystem::is_regular_file(path)) fuzz::fail("the live table " + table + " is gone");
        std::string problem = CsvStorage::check(fuzz::readWhole(path));
        if (!problem.empty()) fuzz::fail("the live table " + table + " is damaged: " + problem);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    scratch = new fuzz::ScratchFolder("commit");
    for (const std::string& table : kTables) shipped.push_back(fuzz::readWhole(fuzz::sourcePath("res/CsvData/" + table)));
    engine::FileSystem::instance().setWritableDir(dataDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    layOut();
    fuzz::writeWhole(dataDir() + "save.commit", std::string(reinterpret_cast<const char*>(data), size));
    bool finished = SaveTransaction::recover();
    if (finished && SaveTransaction::hasPending()) fuzz::fail("recover() said it finished but left the record");
    checkTables();
    checkOutside();
    fuzz::forgetLog();
    return 0;
}
