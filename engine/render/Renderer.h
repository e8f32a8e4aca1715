// Renderer: draws a DrawList into a frame (a window or an offscreen surface) and takes screenshots.
// Needs: DrawList; implementations live in render/sdl.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class DrawList;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Clears the frame to black, maps the design area onto `viewport` (frame pixels, top-left origin),
    // draws the commands in order and presents.
    virtual void render(const DrawList& list, const Rect& viewport, const Size& designSize) = 0;
    virtual bool saveScreenshot(const std::string& pngPath) = 0;   // the last frame rendered
    virtual Size getOutputSize() const = 0;                         // frame pixels
};

}  // namespace engine
