// FileSystem: resource look-up through an ordered search path, the writable directory, whole-file reads
// and durable (crash-safe) writes.
// Needs: POSIX file calls.
//
// The search path and the writable directory are set up on the main thread at start-up; reads are safe
// from any thread after that (textures load on a worker), writes belong to the main thread.
//
// Resources are named by bare file name: the root is searched first, then each appended folder in order,
// and the first folder that holds the name wins. The folders are listed once (again when the root or
// the search path changes), and a bare name they list is checked with one stat; a name they do not list
// is looked for folder by folder. A file written, moved or removed through this class is looked for
// afresh; one put by other means into an earlier folder than the one listing its name is not seen while
// the search path stands.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The steps of a durable write, named for fault injection in tests. The hook is given the path the step
// works on: the temporary file for Open, Write and Sync of writeAtomic, the target for Rename and Link,
// the folder for SyncDir.
// Read is asked by readFile only: a test's stand-in for a file the process may not read.
enum class FileStep { Open, Write, Sync, Rename, SyncDir, Remove, Read };

// What a fault hook lets a step do: go ahead, fail cleanly (returns false up the stack, as a full disk or
// a read-only folder would), or crash (a partial write for Write, then throws FileCrash, as if the
// process died there: nothing after it runs and nothing is cleaned up).
enum class FaultAction { Proceed, Fail, Crash };
struct FileCrash {
    FileStep step;
    std::string path;
};

class FileSystem {
public:
    static FileSystem& instance();

    // Resources
    void setResourceRoot(const std::string& dir);           // the first folder searched; relative folders hang off it
    const std::string& getResourceRoot() const;
    void addSearchPath(const std::string& folder);          // appended; relative to the root unless absolute
    void setSearchPaths(const std::vector<std::string>& folders);   // replaces the appended folders
    const std::vector<std::string>& getSearchPaths() const; // the appended folders, in order
    std::string fullPathFor(const std::string& name) const; // first match through root and search path, "" if none
    bool isAbsolute(const std::string& path) const;

    // Reading
    bool exists(const std::string& path) const;                         // a regular file at that path
    bool present(const std::string& path) const;                        // anything at all (file, folder, link)
    std::optional<std::string> readFile(const std::string& path) const; // nullopt when missing or unreadable
    std::optional<std::string> readHead(const std::string& path, size_t bytes) const;   // at most the first `bytes`
    std::string readText(const std::string& path) const;                // "" when missing
    std::string readResource(const std::string& name) const;            // fullPathFor + readText

    // The writable directory (always ends with "/"); created when set.
    void setWritableDir(const std::string& dir);
    const std::string& getWritableDir() const;

    // Durable writing. Each returns false (after one log line naming the path and the reason) on failure.
    // writeAtomic leaves any existing file at `path` untouched when it fails before the rename; a failed
    // folder sync after the rename reports false with the new file already in place.
    bool writeAtomic(const std::string& path, std::string_view data);   // "<path>.tmp", fsync, rename, sync dir
    bool writeDurable(const std::string& path, std::string_view data);  // in place, fsync; removed if torn
    // writeAtomic that keeps the file it replaces as `keepAs` (when there is one and `keepOld` is set):
    // "<path>.tmp" is written and fsynced, `path` renamed to `keepAs`, the temporary to `path`, then one
    // folder fsync. A crash leaves `path` old or new, or missing with the old one at `keepAs`.
    bool replaceKeeping(const std::string& path, std::string_view data, const std::string& keepAs, bool keepOld);
    bool renameDurable(const std::string& from, const std::string& to); // rename, then fsync the folder(s)
    bool removeFile(const std::string& path);                           // unlink (a missing file is fine)
    // Moves whatever is at `path` (a file or a folder) to `aside`, replacing an older file there.
    bool setAside(const std::string& path, const std::string& aside);
    bool syncDir(const std::string& dir);

    // Tests: every step of the calls above asks the hook first (the clean-up after a failure does not),
    // and so does readFile (Read: Fail is a refused read, Crash throws before reading).
    // Pass nullptr to remove it.
    using FaultHook = std::function<FaultAction(FileStep step, const std::string& path)>;
    void setFaultHook(FaultHook hook);

private:
    FaultAction ask(FileStep step, const std::string& path) const;
    bool runStep(FileStep step, const std::string& path, const std::function<bool()>& action) const;
    bool writeStep(int fd, const std::string& path, std::string_view data) const;
    struct Forgetting;
    std::string lookUp(const std::string& name) const;   // folder by folder
    std::vector<std::string> folders() const;            // the root, then the search path's, as paths
    void listFolders() const;                            // with listingMutex_ held
    void forgetListing() const;
    void forgetListed(const std::string& path) const;    // the file's name is looked for afresh
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writableDir_;
    FaultHook faultHook_;
    mutable std::mutex listingMutex_;                    // look-ups also come from the texture loader
    mutable std::unordered_map<std::string, std::string> listing_;   // bare name -> first folder's file
    mutable bool listed_ = false;
};

}  // namespace engine
