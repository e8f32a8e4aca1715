// Fuzz target: the settings loader (engine/platform/Settings::load) on any bytes as settings.json and, after a
// line "=====" in the input, as settings.json.bak. Touches files: a scratch folder of this run's own.
// What a load gives must be what the next load gives (a recovery is kept), and a value stored after any
// load must be there at the next one, beside everything the first load read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"

namespace {
std::unique_ptr<fuzz::ScratchFolder> scratch;    // removed at exit
const std::string kBackupSeparator = "\n=====\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    scratch = std::make_unique<fuzz::ScratchFolder>("settings");
    engine::FileSystem::instance().setWritableDir(scratch->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    scratch->empty();
    size_t split = input.find(kBackupSeparator);
    fuzz::writeWhole(scratch->path() + "settings.json", input.substr(0, split));
    if (split != std::string::npos)
        fuzz::writeWhole(scratch->path() + "settings.json.bak", input.substr(split + kBackupSeparator.size()));

    engine::Settings& settings = engine::Settings::instance();
    settings.load();
    auto first = settings.all();
    settings.load();
    if (settings.all() != first) fuzz::fail("a second load read other settings than the first");

    const std::string key = first.count("se") ? "se" : "fuzz";
    settings.setInt(key, 7);
    settings.load();
    auto after = settings.all();
    first[key] = 7;
    if (after != first) fuzz::fail("a stored value, or one read before it, is gone at the next load");
    fuzz::forgetLog();
    return 0;
}
