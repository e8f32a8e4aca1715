/*
 * Works out the default folders from SDL and the system temp folder, with a fallback when SDL
 * gives no path. Results go through withSlash, so callers can append a file name directly.
 */
#include "desktop/HostPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

namespace desktop {
namespace {

// SDL hands over a string that the caller must free, or null on failure. It is copied before the
// free, and null becomes "".
std::string takeSdlPath(char* path) {
    std::string result = path ? path : "";
    SDL_free(path);
    return result;
}

}  // namespace

std::string HostPaths::withSlash(const std::string& dir) {
    // "res" becomes "res/"; "" is left alone because "/" would mean the root of the file system.
    return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

std::string HostPaths::executableDir() {
    std::string dir = takeSdlPath(SDL_GetBasePath());
    if (dir.empty()) {
        engine::log("host: the executable's folder is unknown (%s); using the current folder", SDL_GetError());
        dir = std::filesystem::current_path().string();
    }
    return withSlash(dir);
}

std::string HostPaths::userDataDir() {
    std::string dir = takeSdlPath(SDL_GetPrefPath("orlun", "candy-forest"));
    if (dir.empty()) {
        dir = (std::filesystem::temp_directory_path() / "candy-forest").string();
        engine::log("host: no per-user data folder (%s); using %s", SDL_GetError(), dir.c_str());
    }
    return withSlash(dir);
}

std::string HostPaths::freshTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters inside `pattern` itself, so the string then holds the
    // real folder name.
    if (!mkdtemp(pattern.data())) {
        engine::log("host: could not make a folder like %s", pattern.c_str());
    }
    return withSlash(pattern);
}

}  // namespace desktop
