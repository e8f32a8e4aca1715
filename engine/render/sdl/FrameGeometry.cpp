/*
 * Carries shapes through a world transform and the design-to-frame mapping, then tests how they
 * land. placeRect() maps a rectangle's corners and leaves the verdict to place(), while
 * roundOnFrame() maps a centre and two radius ends. appendArc() works in the space of the points
 * it is given, and arcSteps() chooses a step count from a radius in pixels.
 */
#include "engine/render/sdl/FrameGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

FrameMapping::FrameMapping(const Rect& viewport, const Size& design) {
    // A design side of zero or less takes the viewport's, giving scale 1; an empty viewport side
    // then also gets 1 instead of a division by zero.
    float width = design.width > 0 ? design.width : viewport.size.width;
    float height = design.height > 0 ? design.height : viewport.size.height;
    left = viewport.origin.x;
    top = viewport.origin.y;
    scaleX = width > 0 ? viewport.size.width / width : 1;
    scaleY = height > 0 ? viewport.size.height / height : 1;
    designHeight = height;
}

float FrameMapping::pixelsPerUnit(const Affine& world) const {
    // The square root of the area scale: stretching by 2 and 8 gives 4. fabs keeps mirrored
    // transforms from giving a negative root.
    return std::sqrt(std::fabs(world.a * world.d - world.b * world.c) * scaleX * scaleY);
}

// Needs at least four vertices in the header's order; the upper right one is not read, as the
// other three fix a parallelogram.
Placement place(const std::vector<SDL_Vertex>& quad) {
    constexpr float kSlack = 1e-3f;
    const SDL_FPoint &lowerLeft = quad[0].position, &lowerRight = quad[1].position, &upperLeft = quad[3].position;
    auto same = [](float a, float b) { return std::fabs(a - b) < kSlack; };
    Placement placed;
    if (same(lowerLeft.y, lowerRight.y) && same(lowerLeft.x, upperLeft.x)) {
        placed.shape = Placement::Box;
        // Frame y grows downwards, so an upper left corner with the larger y means a vertical
        // flip.
        int flip = (lowerRight.x < lowerLeft.x ? SDL_FLIP_HORIZONTAL : 0) | (upperLeft.y > lowerLeft.y ? SDL_FLIP_VERTICAL : 0);
        placed.flip = static_cast<SDL_RendererFlip>(flip);
    } else if (same(lowerLeft.x, lowerRight.x) && same(lowerLeft.y, upperLeft.y)) {
        placed.shape = Placement::TurnedBox;
    } else {
        return placed;
    }
    float left = std::min({lowerLeft.x, lowerRight.x, upperLeft.x}), right = std::max({lowerLeft.x, lowerRight.x, upperLeft.x});
    float top = std::min({lowerLeft.y, lowerRight.y, upperLeft.y}), bottom = std::max({lowerLeft.y, lowerRight.y, upperLeft.y});
    placed.box = {left, top, right - left, bottom - top};
    return placed;
}

Placement placeRect(const Rect& r, const Affine& world, const FrameMapping& frame) {
    std::vector<SDL_Vertex> quad;
    for (Vec2 p : {Vec2(r.minX(), r.minY()), Vec2(r.maxX(), r.minY()), Vec2(r.maxX(), r.maxY()), Vec2(r.minX(), r.maxY())})
        quad.push_back({frame.map(world.apply(p)), {}, {0, 0}});
    return place(quad);
}

bool roundOnFrame(Vec2 centre, float radius, const Affine& world, const FrameMapping& frame, SDL_FPoint& at,
                  float& pixels) {
    at = frame.map(world.apply(centre));
    const SDL_FPoint across = frame.map(world.apply(centre + Vec2(radius, 0))), up = frame.map(world.apply(centre + Vec2(0, radius)));
    const float ax = across.x - at.x, ay = across.y - at.y, ux = up.x - at.x, uy = up.y - at.y;
    const float a2 = ax * ax + ay * ay, u2 = ux * ux + uy * uy;
    constexpr float kSlack = 1e-3f;
    // Written as !(a2 > 0) to reject NaN as well as zero. Axes of 10 and 5 pixels give 100 against
    // 25, far beyond the slack, so false; `at` is set even then.
    if (!(a2 > 0) || std::fabs(a2 - u2) > kSlack * a2 || std::fabs(ax * ux + ay * uy) > kSlack * a2) return false;
    pixels = std::sqrt(a2);
    return true;
}

void appendArc(std::vector<Vec2>& points, Vec2 centre, Vec2 from, Vec2 towards, float radius, int steps) {
    for (int i = 0; i <= steps; ++i) {
        // Both ends are included: 4 steps add 5 points, 45 degrees apart. steps must not be 0,
        // which would divide by zero.
        float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 direction = from * std::cos(angle) + towards * std::sin(angle);
        points.push_back(centre + direction * radius);
    }
}

int arcSteps(float radiusPixels) {
    // Radius 6 gives 8 steps, radius 2 is raised to 4 and radius 100 is capped at 64.
    return std::clamp(static_cast<int>(std::ceil(radiusPixels * 1.2f)), 4, 64);
}

}  // namespace engine
