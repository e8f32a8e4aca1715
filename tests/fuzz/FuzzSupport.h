// FuzzSupport: what the libFuzzer targets share: a quiet log, a scratch folder of their own for the
// targets that must touch files, the shipped tables, and a stop that names the broken promise.
// Needs: engine FileSystem and log; CF_SOURCE_DIR (the source tree, set by tests/fuzz/CMakeLists.txt).
#pragma once

#include <string>

namespace fuzz {

// Log lines are neither echoed nor kept across inputs (a run makes millions of them).
void quietLog();
void forgetLog();

// Stops the run as a crash would, so libFuzzer keeps the input: a promise of the code under test was
// broken without any sanitizer noticing.
[[noreturn]] void fail(const std::string& what);

// The source tree's path of a shipped file, for example "res/CsvData/Item.csv".
std::string sourcePath(const std::string& relative);
std::string readWhole(const std::string& path);     // "" when missing
void writeWhole(const std::string& path, const std::string& bytes);

// A folder of this run's own under $TMPDIR (else /dev/shm, else /tmp), removed when the run ends
// normally. Each input empties it first, so one input never sees another's files.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& label);
    ~ScratchFolder();
    const std::string& path() const { return path_; }   // ends with "/"
    void empty() const;                                  // removes everything inside
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::string path_;
};

}  // namespace fuzz
