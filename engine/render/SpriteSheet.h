// SpriteSheet: the description of a sprite sheet, read from its JSON text:
// {"texture": "Sheet.png", "frames": {"name.png": [x, y, w, h], ...}} with pixel rectangles from the
// picture's top-left corner. Parsing is pure, so it runs on the loader thread as well as the main one.
// Needs: Value (the JSON reader), Geometry.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class SpriteSheet {
public:
    // Reads the text; a sheet that cannot be used at all says why in error(), a broken frame entry is
    // left out and listed in problems().
    static SpriteSheet parse(std::string_view json);
    static SpriteSheet unusable(std::string why);       // a sheet that could not even be read

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<std::string>& problems() const { return problems_; }   // "frame <name>: <why>"
    const std::string& texture() const { return texture_; }                   // the picture's file name
    const std::vector<std::pair<std::string, Rect>>& frames() const { return frames_; }  // in file order

private:
    std::string error_;
    std::vector<std::string> problems_;
    std::string texture_;
    std::vector<std::pair<std::string, Rect>> frames_;
};

}  // namespace engine
