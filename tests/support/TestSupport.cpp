/*
 * Joins a temporary folder per test with control of the engine's singletons. A test makes a
 * ScratchDir, passes its path to resetEngine as the writable directory, then moves the engine on
 * with frames or advance.
 */
#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"

namespace testing_support {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cf-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer.
    char* made = mkdtemp(pattern.data());
    path_ = std::string(made ? made : pattern.c_str()) + "/";
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
    std::ofstream(file(name), std::ios::binary) << content;
}

std::string ScratchDir::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The director goes first, so that objects it lets go into the autorelease pool are freed by the
// drain. The log is cleared last, which also drops lines written by the steps before it.
void resetEngine(const std::string& writableDir, const std::string& resourceRoot) {
    engine::Director::instance().reset();
    engine::AutoreleasePool::current().drain();
    auto& files = engine::FileSystem::instance();
    files.setFaultHook(nullptr);
    files.setSearchPaths({});
    if (!resourceRoot.empty()) files.setResourceRoot(resourceRoot);
    files.setWritableDir(writableDir);
    engine::Settings::instance().load();
    engine::LogBook::clear();
}

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(1.0f / 60);
}

// The cast truncates, so without the 0.5 a product just below a whole number would lose a frame.
void advance(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

}  // namespace testing_support
