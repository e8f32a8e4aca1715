/*
 * Reads and writes the four numbers of a placement as plain text, and tests a placement against
 * the current displays.
 */
#include "desktop/WindowPlacement.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace desktop {

std::optional<Placement> WindowPlacement::read(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    Placement placement;
    std::string rest;
    if (!(file >> placement.x >> placement.y >> placement.width >> placement.height)) return std::nullopt;
    if (file >> rest) return std::nullopt;      // more than four numbers: not ours
    return placement;
}

bool WindowPlacement::write(const std::string& path, const Placement& placement) {
    // Written beside and renamed, so that a crash mid-write leaves the old placement, not half of one.
    const std::string staged = path + ".new";
    {
        std::ofstream file(staged, std::ios::trunc);
        file << placement.x << ' ' << placement.y << ' ' << placement.width << ' ' << placement.height << '\n';
        // The flush makes a failed open or a full disk show here, before the old file is replaced;
        // the block's end then closes the file ahead of the rename.
        if (!file.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(staged, path, error);
    return !error;
}

bool WindowPlacement::fits(const Placement& placement, const std::vector<Placement>& displays) {
    if (placement.width < MIN_WIDTH || placement.height < MIN_HEIGHT) return false;
    // With x -300, y 0 and width 800 the point is (100, 8): on a display starting at (0, 0),
    // though the window's left part hangs off it.
    const int grabX = placement.x + placement.width / 2, grabY = placement.y + 8;
    for (const Placement& display : displays) {
        if (grabX >= display.x && grabX < display.x + display.width && grabY >= display.y &&
            grabY < display.y + display.height) {
            return true;
        }
    }
    return false;
}

}  // namespace desktop
