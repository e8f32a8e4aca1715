/*
 * Finds the folders and file names the hosts use by default, asking SDL, the environment and the
 * file system, with a fallback where a source gives nothing. Folder results pass through
 * withSlash, so a caller can append a file name directly. The functions share no state.
 * resourceRootFor and picturesDirIn take their inputs as arguments, while resourceRoot and
 * picturesDir feed them the real ones.
 */
#include "desktop/HostPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace desktop {
namespace {

// Takes ownership of a string SDL allocated: copies it, then releases it with SDL_free. Null,
// SDL's sign of failure, becomes "", which the callers test for.
std::string takeSdlPath(char* path) {
    std::string result = path ? path : "";
    SDL_free(path);
    return result;
}

}  // namespace

std::string HostPaths::withSlash(const std::string& dir) {
    // An empty name gets no slash, since that would turn "no folder" into the root folder.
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

std::string HostPaths::resourceRoot() { return resourceRootFor(executableDir()); }

std::string HostPaths::resourceRootFor(const std::string& executableDir) {
    namespace fs = std::filesystem;
    // With an error code passed, a folder that cannot be examined counts as absent instead of
    // throwing.
    std::error_code ignored;
    const fs::path dir(executableDir);
    if (fs::is_directory(dir / "res", ignored)) return withSlash(dir.string());
    // <prefix>/bin/candy-forest finds <prefix>/share/candy-forest/res.
    const fs::path installed = (dir / ".." / "share" / "candy-forest").lexically_normal();
    // From "/usr/bin/" this tests "/usr/share/candy-forest/res"; the ".." was removed as text,
    // without following symbolic links.
    if (fs::is_directory(installed / "res", ignored)) return withSlash(installed.string());
    return withSlash(dir.string());
}

// The first line that sets the key decides, even when its value is unusable. With home "/home/u",
// the value "$HOME/Bilder" in quotes gives "/home/u/Bilder/".
std::string HostPaths::picturesDirIn(const std::string& userDirs, const std::string& home) {
    std::istringstream lines(userDirs);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(lines, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.pop_back();
        // The size check keeps a single quote mark from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The file says "$HOME/" for the home folder itself when pictures have no folder of their own.
        if (value.empty() || value.front() != '/') return "";
        return withSlash(value);
    }
    return "";
}

std::string HostPaths::picturesDir() {
    const char* homeVar = std::getenv("HOME");
    std::string home = homeVar && *homeVar ? homeVar : std::filesystem::temp_directory_path().string();
    const char* configVar = std::getenv("XDG_CONFIG_HOME");
    std::string config = configVar && *configVar ? configVar : home + "/.config";
    std::ifstream file(config + "/user-dirs.dirs");
    std::stringstream text;
    // An unopened file leaves the text empty, so picturesDirIn returns "" and the Pictures
    // fallback applies.
    if (file) text << file.rdbuf();
    std::string dir = picturesDirIn(text.str(), home);
    return dir.empty() ? withSlash(home + "/Pictures") : dir;
}

std::string HostPaths::userDataDir() {
    std::string dir = takeSdlPath(SDL_GetPrefPath("orlun", "candy-forest"));
    if (dir.empty()) {
        dir = (std::filesystem::temp_directory_path() / "candy-forest").string();
        engine::log("host: no per-user data folder (%s); using %s", SDL_GetError(), dir.c_str());
    }
    return withSlash(dir);
}

std::string HostPaths::screenshotPath(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (!std::filesystem::is_directory(dir, error)) return "";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = withSlash(dir) + "candy-forest-" + stamp;
    std::string path = base + ".png";
    // Tries base.png, then base-2.png, base-3.png until one is free. The name is only chosen here;
    // the file is not created.
    for (int n = 2; std::filesystem::exists(path, error); ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}

std::string HostPaths::freshTempDir(const std::string& prefix) {
    // mkdtemp overwrites the six X's in place, so on success the pattern itself holds the new
    // folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        engine::log("host: could not make a folder like %s", pattern.c_str());
    }
    return withSlash(pattern);
}

}  // namespace desktop
