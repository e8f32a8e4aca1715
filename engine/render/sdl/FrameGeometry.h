// FrameGeometry: how the SDL renderer's commands land on the frame: design points onto frame pixels,
// whether a rectangle stays upright there (then it is copied or filled, not drawn as triangles), whether a
// dot stays round, and the outlines of round ends.
// Needs: Geometry, SDL2's rectangle and vertex types.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// Design points (origin lower left) to frame pixels (origin top left) in a viewport.
struct FrameMapping {
    float left, top, scaleX, scaleY, designHeight;

    FrameMapping(const Rect& viewport, const Size& design);
    SDL_FPoint map(Vec2 design) const { return {left + design.x * scaleX, top + (designHeight - design.y) * scaleY}; }
    // How many frame pixels one node-space unit spans, on average (for curve smoothness).
    float pixelsPerUnit(const Affine& world) const;
};

// How a quad (lower left, lower right, upper right, upper left, in frame pixels) lies in the frame.
struct Placement {
    enum Shape { Box, TurnedBox, Slanted } shape = Slanted;
    SDL_FRect box{};                            // Box and TurnedBox: the pixels covered
    SDL_RendererFlip flip = SDL_FLIP_NONE;      // Box: mirrored sides
};

Placement place(const std::vector<SDL_Vertex>& quad);
// The same for a node-space rectangle.
Placement placeRect(const Rect& r, const Affine& world, const FrameMapping& frame);

// A dot as it lands on the frame, when it stays round there (no stretch or slant): its centre and
// radius in frame pixels.
bool roundOnFrame(Vec2 centre, float radius, const Affine& world, const FrameMapping& frame, SDL_FPoint& at,
                  float& pixels);

// Points of a half circle around `centre`, from direction `from` turning through `towards`.
void appendArc(std::vector<Vec2>& points, Vec2 centre, Vec2 from, Vec2 towards, float radius, int steps);
// Steps of a half circle smooth at this radius.
int arcSteps(float radiusPixels);

}  // namespace engine
