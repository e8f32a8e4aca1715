// Fuzz target: the recovery of an interrupted save (game/data/SaveTransaction::recover) on any bytes as
// "save.commit". Touches files: a scratch folder of this run's own holds the data folder, its three
// tables and a staged copy of each, and beside the data folder a decoy table and staged decoy that a
// record naming "../" would reach. A record is data: whatever it says, every table is still there with
// its bytes afterwards, and nothing outside the data folder is touched.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/FileSystem.h"
#include "game/data/SaveTransaction.h"

namespace {

std::unique_ptr<fuzz::ScratchFolder> scratch;    // removed at exit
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

// The staged copies equal the live ones, so whatever was installed, every table holds its bytes still.
void checkTables() {
    for (size_t i = 0; i < kTables.size(); ++i) {
        std::string path = dataDir() + kTables[i];
        if (!std::filesystem::is_regular_file(path)) fuzz::fail("the live table " + kTables[i] + " is gone");
        if (fuzz::readWhole(path) != shipped[i]) fuzz::fail("the live table " + kTables[i] + " was changed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    scratch = std::make_unique<fuzz::ScratchFolder>("commit");
    for (const std::string& table : kTables) shipped.push_back(fuzz::readWhole(fuzz::sourcePath("res/CsvData/" + table)));
    engine::FileSystem::instance().setWritableDir(dataDir());
    // The recovery checks a staged table against the shipped one, found through the resources.
    engine::FileSystem::instance().setResourceRoot(fuzz::sourcePath("res/CsvData"));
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
