// HostPaths: the folders the hosts use by default: the resource root beside the executable, the per-user
// data folder, and fresh folders under the system temp folder.
// Needs: SDL2 (SDL_GetBasePath, SDL_GetPrefPath; neither needs SDL_Init).
#pragma once

#include <string>

namespace desktop {

class HostPaths {
public:
    static std::string executableDir();         // the folder of the executable, ending with "/"
    static std::string userDataDir();           // SDL's per-user folder for the game, ending with "/"
    static std::string freshTempDir(const std::string& prefix);   // a new empty folder, ending with "/"
    static std::string withSlash(const std::string& dir);         // dir ending with "/" ("" stays "")
};

}  // namespace desktop
