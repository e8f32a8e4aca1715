// Fuzz target: the settings file's reader (engine/platform/Settings::parse) on any bytes. In memory.
// What it accepts holds no NUL byte (a zero-filled file is damage), and reading the same bytes again
// gives the same store.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/platform/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    auto store = engine::Settings::parse(bytes, &problem);
    if (!store && problem.empty()) fuzz::fail("Settings::parse refused the bytes without saying why");
    if (store && bytes.find('\0') != std::string_view::npos) fuzz::fail("Settings::parse accepted NUL bytes");
    if (store && engine::Settings::parse(bytes, &problem) != store) fuzz::fail("a second parse read another store");
    fuzz::forgetLog();
    return 0;
}
