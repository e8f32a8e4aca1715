// WindowPlacement: the window's position and size, kept between runs in one small text file in the data
// folder ("x y width height"). A placement that no longer fits (a display gone, a file damaged or too
// small) is not used: the window then opens at its first size, centred.
// Needs: nothing (the window host asks SDL for the displays).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Placement&) const = default;
};

class WindowPlacement {
public:
    static constexpr int MIN_WIDTH = 180, MIN_HEIGHT = 320;     // the window's minimum size, portrait
    static constexpr const char* FILE_NAME = "window.txt";

    static std::optional<Placement> read(const std::string& path);     // none when missing or unreadable
    static bool write(const std::string& path, const Placement& placement);
    // Usable when at least the minimum size and its title bar's middle (the top edge's centre, a little
    // down) lies on one of the displays' bounds.
    static bool fits(const Placement& placement, const std::vector<Placement>& displays);
};

}  // namespace desktop
