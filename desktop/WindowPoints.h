// WindowPoints: where a mouse event lands in the game. SDL gives window points; a high-density display
// has more frame pixels than points (a factor per axis); the director turns frame pixels into design
// points through the letter-boxed viewport (origin lower left).
// Needs: engine Director (its frame size and design resolution set).
#pragma once

#include "engine/base/Geometry.h"

namespace desktop {

class WindowPoints {
public:
    // Window point (x, y) of a window `windowSize` points large whose frame is `pixels` large, in design
    // points. A window of no size (minimised) counts one pixel per point.
    static engine::Vec2 toDesign(float x, float y, engine::Size windowSize, engine::Size pixels);
};

}  // namespace desktop
