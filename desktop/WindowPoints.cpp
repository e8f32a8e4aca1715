/*
 * Scales window points to frame pixels, then hands them to the director.
 */
#include "desktop/WindowPoints.h"

#include "engine/core/Director.h"

namespace desktop {

engine::Vec2 WindowPoints::toDesign(float x, float y, engine::Size windowSize, engine::Size pixels) {
    // 1600 pixels over 800 points gives 2, so x 100 becomes 200.
    const float sx = windowSize.width > 0 ? pixels.width / windowSize.width : 1;
    const float sy = windowSize.height > 0 ? pixels.height / windowSize.height : 1;
    return engine::Director::instance().frameToDesign({x * sx, y * sy});
}

}  // namespace desktop
