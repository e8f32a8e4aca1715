/*
 * Gives the fuzz targets their shared plumbing: a silenced log, whole-file reads and writes, and a
 * scratch folder tied to its owner's lifetime. Whatever goes wrong in a check or in the set-up
 * ends in fail(), which aborts. A target makes its folder once and calls empty() before laying out
 * the files of each input.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace fuzz {

void quietLog() {
    engine::LogBook::setEcho(false);
    engine::LogBook::clear();
}

void forgetLog() { engine::LogBook::clear(); }

void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

std::string sourcePath(const std::string& relative) { return std::string(CF_SOURCE_DIR) + "/" + relative; }

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open too, since writing to an unopened stream leaves it in a failed state.
    if (!out) fail("cannot write the scratch file " + path);
}

namespace {

std::string scratchBase() {
    // An empty TMPDIR counts as unset.
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) return tmp;
    // Memory-backed when the machine has it: a file-touching target then runs at memory speed.
    if (access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return "/tmp";
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& label) {
    std::string pattern = scratchBase() + "/cf-fuzz-" + label + "-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards pattern holds the real folder's name.
    if (!mkdtemp(pattern.data())) fail("cannot make a scratch folder from " + pattern);
    path_ = pattern + "/";
}

// abort() runs no destructors, so a run stopped by fail() leaves its folder behind.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        std::error_code error;
        // A folder without permissions cannot be walked: give them back first.
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        // Success clears the error permissions() may have left, so only a failed removal stops the
        // run.
        std::filesystem::remove_all(entry.path(), error);
        if (error) fail("cannot empty the scratch folder: " + error.message());
    }
}

}  // namespace fuzz
