// HostPaths: the folders the hosts use by default: the resource root found from the executable's place,
// the per-user data folder, the user's pictures folder (screenshots), and fresh folders under the system
// temp folder.
// Needs: SDL2 (SDL_GetBasePath, SDL_GetPrefPath; neither needs SDL_Init).
#pragma once

#include <string>

namespace desktop {

class HostPaths {
public:
    static std::string executableDir();         // the folder of the executable, ending with "/"
    // The folder that holds res/: the executable's own folder (a build), else ../share/candy-forest/
    // from it (an installed copy, whatever the prefix). The executable's folder when neither holds res/.
    static std::string resourceRoot();
    static std::string resourceRootFor(const std::string& executableDir);
    // The user's pictures folder: XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures. Ends with "/".
    static std::string picturesDir();
    // The pictures folder a user-dirs.dirs text names ($HOME expanded), "" when it names none.
    static std::string picturesDirIn(const std::string& userDirs, const std::string& home);
    static std::string userDataDir();           // SDL's per-user folder for the game, ending with "/"
    // A new screenshot's file in `dir` (made when missing): candy-forest-YYYYMMDD-HHMMSS.png, with -2, -3 ...
    // when that name is taken; "" when the folder cannot be made.
    static std::string screenshotPath(const std::string& dir);
    static std::string freshTempDir(const std::string& prefix);   // a new empty folder, ending with "/"
    static std::string withSlash(const std::string& dir);         // dir ending with "/" ("" stays "")
};

}  // namespace desktop
