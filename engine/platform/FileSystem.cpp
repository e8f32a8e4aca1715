#include "engine/platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The error an injected failure stands for: what a full disk or a locked folder would report there.
int injectedErrno(FileStep step) {
    switch (step) {
        case FileStep::Write:
            return ENOSPC;
        case FileStep::Sync:
        case FileStep::SyncDir:
            return EIO;
        default:
            return EACCES;
    }
}

// Writes every byte, across short writes and signals.
bool writeRaw(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A failure that leaves the folder as it was: one line with the path and the system's reason.
bool reportFailure(const char* what, const std::string& path, int err) {
    log("FileSystem: cannot %s %s: %s", what, path.c_str(), std::strerror(err));
    return false;
}

// Closes a descriptor without disturbing the errno of the failure being reported.
void closeQuietly(int& fd) {
    if (fd < 0) return;
    int saved = errno;
    ::close(fd);
    errno = saved;
    fd = -1;
}

}  // namespace

FileSystem& FileSystem::instance() {
    static FileSystem files;
    return files;
}

// ---- Resources -------------------------------------------------------------------------------------

void FileSystem::setResourceRoot(const std::string& dir) {
    root_ = withSlash(dir);
    forgetListing();
}

const std::string& FileSystem::getResourceRoot() const {
    return root_;
}

void FileSystem::addSearchPath(const std::string& folder) {
    searchPaths_.push_back(withSlash(folder));
    forgetListing();
}

void FileSystem::setSearchPaths(const std::vector<std::string>& folders) {
    searchPaths_.clear();
    forgetListing();
    for (const auto& folder : folders) addSearchPath(folder);
}

const std::vector<std::string>& FileSystem::getSearchPaths() const {
    return searchPaths_;
}

std::string FileSystem::fullPathFor(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolute(name)) return exists(name) ? name : "";
    // Asking every folder in turn costs a stat each (a view's thirty pictures, a thousand calls); the
    // folders' listings say at once where a bare name is. A name they do not list, or a listed file gone
    // since, is looked for the long way: a file may have come.
    if (name.find('/') == std::string::npos) {
        std::string listed;
        {
            std::lock_guard<std::mutex> lock(listingMutex_);
            if (!listed_) listFolders();
            auto found = listing_.find(name);
            if (found != listing_.end()) listed = found->second;
        }
        if (!listed.empty() && exists(listed)) return listed;
    }
    return lookUp(name);
}

std::string FileSystem::lookUp(const std::string& name) const {
    for (const auto& folder : folders()) {
        if (exists(folder + name)) return folder + name;
    }
    return "";
}

std::vector<std::string> FileSystem::folders() const {
    std::vector<std::string> all{root_};
    for (const auto& folder : searchPaths_) all.push_back(isAbsolute(folder) ? folder : root_ + folder);
    return all;
}

void FileSystem::listFolders() const {
    listing_.clear();
    for (const auto& folder : folders()) {
        DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
        if (!dir) continue;
        while (const dirent* entry = ::readdir(dir)) {
            // Folders are no resources; links and unknown kinds are checked when asked for.
            if (entry->d_type == DT_DIR || entry->d_name[0] == '.') continue;
            listing_.emplace(entry->d_name, folder + entry->d_name);   // the first folder keeps it
        }
        ::closedir(dir);
    }
    listed_ = true;
}

void FileSystem::forgetListing() const {
    std::lock_guard<std::mutex> lock(listingMutex_);
    listing_.clear();
    listed_ = false;
}

void FileSystem::forgetListed(const std::string& path) const {
    size_t slash = path.find_last_of('/');
    std::lock_guard<std::mutex> lock(listingMutex_);
    listing_.erase(slash == std::string::npos ? path : path.substr(slash + 1));
}

bool FileSystem::isAbsolute(const std::string& path) const {
    return !path.empty() && path[0] == '/';
}

// ---- Reading ---------------------------------------------------------------------------------------

bool FileSystem::exists(const std::string& path) const {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileSystem::present(const std::string& path) const {
    struct stat info {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::string> FileSystem::readFile(const std::string& path) const {
    return readHead(path, std::numeric_limits<size_t>::max());
}

std::optional<std::string> FileSystem::readHead(const std::string& path, size_t bytes) const {
    int fd = -1;
    auto open = [&] {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        return fd >= 0;
    };
    runStep(FileStep::Read, path, open);
    if (fd < 0) {
        // Missing is an ordinary answer the caller handles; anything else is worth a line.
        if (errno != ENOENT && errno != ENOTDIR) reportFailure("read", path, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(std::min(bytes, static_cast<size_t>(info.st_size)));
    char chunk[65536];
    while (content.size() < bytes) {
        ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, bytes - content.size()));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            reportFailure("read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        content.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
}

std::string FileSystem::readText(const std::string& path) const {
    return readFile(path).value_or("");
}

std::string FileSystem::readResource(const std::string& name) const {
    std::string path = fullPathFor(name);
    return path.empty() ? "" : readText(path);
}

// ---- The writable directory ------------------------------------------------------------------------

void FileSystem::setWritableDir(const std::string& dir) {
    assert(!dir.empty() &&
           "FileSystem::setWritableDir needs a folder; the host passes --data-dir or its data folder");
    writableDir_ = withSlash(dir.empty() ? "." : dir);
    std::error_code error;
    std::filesystem::create_directories(writableDir_, error);
    if (error)
        log("FileSystem: cannot create the writable folder %s: %s", writableDir_.c_str(),
            error.message().c_str());
}

const std::string& FileSystem::getWritableDir() const {
    return writableDir_;
}

// ---- Fault injection -------------------------------------------------------------------------------

void FileSystem::setFaultHook(FaultHook hook) {
    faultHook_ = std::move(hook);
}

FaultAction FileSystem::ask(FileStep step, const std::string& path) const {
    return faultHook_ ? faultHook_(step, path) : FaultAction::Proceed;
}

// Runs one step after asking the hook. An injected failure looks like a real one to the caller (false,
// errno set); an injected crash ends the call on the spot.
bool FileSystem::runStep(FileStep step, const std::string& path, const std::function<bool()>& action) const {
    switch (ask(step, path)) {
        case FaultAction::Proceed:
            return action();
        case FaultAction::Fail:
            errno = injectedErrno(step);
            return false;
        case FaultAction::Crash:
            throw FileCrash{step, path};
    }
    return false;
}

// The Write step: a crash here leaves half the data behind, as a process killed mid-write would.
bool FileSystem::writeStep(int fd, const std::string& path, std::string_view data) const {
    switch (ask(FileStep::Write, path)) {
        case FaultAction::Proceed:
            return writeRaw(fd, data);
        case FaultAction::Fail:
            errno = injectedErrno(FileStep::Write);
            return false;
        case FaultAction::Crash:
            writeRaw(fd, data.substr(0, data.size() / 2));
            ::close(fd);  // the process would lose the descriptor too; the file stays as it is
            throw FileCrash{FileStep::Write, path};
    }
    return false;
}

// ---- Durable writing -------------------------------------------------------------------------------

// Whatever a writer did, at its end the names of its files are looked for afresh.
struct FileSystem::Forgetting {
    const FileSystem& files;
    std::vector<std::string> paths;
    ~Forgetting() {
        for (const auto& path : paths) {
            if (!path.empty()) files.forgetListed(path);
        }
    }
};

bool FileSystem::writeAtomic(const std::string& path, std::string_view data) {
    return replaceKeeping(path, data, "", false);
}

bool FileSystem::replaceKeeping(const std::string& path, std::string_view data, const std::string& keepAs,
                                bool keepOld) {
    const std::string temp = path + ".tmp";
    Forgetting forgetting{*this, {path, temp, keepAs}};
    int fd = -1;
    auto giveUp = [&](const char* what, const std::string& where) {
        int err = errno;
        closeQuietly(fd);
        ::unlink(temp.c_str());
        return reportFailure(what, where, err);
    };
    auto open = [&] {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd >= 0;
    };
    if (!runStep(FileStep::Open, temp, open)) return giveUp("create", temp);
    if (!writeStep(fd, temp, data)) return giveUp("write", temp);
    if (!runStep(FileStep::Sync, temp, [&] { return ::fsync(fd) == 0; })) return giveUp("sync", temp);
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0) return giveUp("write", temp);  // some file systems report late errors here
    if (keepOld && exists(path) &&
        !runStep(FileStep::Rename, keepAs, [&] { return ::rename(path.c_str(), keepAs.c_str()) == 0; })) {
        return giveUp("rename to", keepAs);
    }
    if (!runStep(FileStep::Rename, path, [&] { return ::rename(temp.c_str(), path.c_str()) == 0; })) {
        return giveUp("replace", path);
    }
    return syncDir(folderOf(path));
}

bool FileSystem::writeDurable(const std::string& path, std::string_view data) {
    Forgetting forgetting{*this, {path}};
    int fd = -1;
    auto open = [&] {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd >= 0;
    };
    if (!runStep(FileStep::Open, path, open)) return reportFailure("create", path, errno);
    // Past the open the old content is gone; a half-written file must not be mistaken for a whole one.
    auto giveUp = [&](const char* what) {
        int err = errno;
        closeQuietly(fd);
        ::unlink(path.c_str());
        return reportFailure(what, path, err);
    };
    if (!writeStep(fd, path, data)) return giveUp("write");
    if (!runStep(FileStep::Sync, path, [&] { return ::fsync(fd) == 0; })) return giveUp("sync");
    int closing = fd;
    fd = -1;
    if (::close(closing) != 0) return giveUp("write");
    return true;
}

bool FileSystem::renameDurable(const std::string& from, const std::string& to) {
    Forgetting forgetting{*this, {from, to}};
    if (!runStep(FileStep::Rename, to, [&] { return ::rename(from.c_str(), to.c_str()) == 0; })) {
        return reportFailure("rename to", to, errno);
    }
    if (!syncDir(folderOf(to))) return false;
    return folderOf(from) == folderOf(to) || syncDir(folderOf(from));
}

bool FileSystem::removeFile(const std::string& path) {
    Forgetting forgetting{*this, {path}};
    if (!runStep(FileStep::Remove, path, [&] { return ::unlink(path.c_str()) == 0 || errno == ENOENT; })) {
        return reportFailure("remove", path, errno);
    }
    return true;
}

bool FileSystem::setAside(const std::string& path, const std::string& aside) {
    // rename() cannot put a folder over a file: the older file goes first.
    if (exists(aside) && !exists(path) && !removeFile(aside)) return false;
    return renameDurable(path, aside);
}

bool FileSystem::syncDir(const std::string& dir) {
    auto sync = [&] {
        int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        // Some file systems cannot sync a folder at all; they have nothing pending to lose either.
        bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
        closeQuietly(fd);
        return synced;
    };
    if (!runStep(FileStep::SyncDir, dir, sync)) return reportFailure("sync the folder", dir, errno);
    return true;
}

}  // namespace engine
