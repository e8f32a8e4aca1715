// Picture fixtures for the media tests: small PNG files drawn pixel by pixel in memory, and a look at the
// colour a renderer left at a point.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/sdl/Canvas.h"
#include "engine/render/sdl/ImageCodec.h"
#include "engine/render/sdl/TexturePixels.h"

namespace testing_support {

// Writes a w × h PNG whose pixel (x, y), origin top left, is colour(x, y).
inline void writePng(const std::string& path, int w, int h,
                     const std::function<engine::Color4B(int x, int y)>& colour) {
    engine::Canvas canvas(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) canvas.fill(x, y, 1, 1, colour(x, y));
    }
    auto pixels = canvas.finish();
    engine::ImageCodec::savePng(pixels->surface, path);
}

// A w × h picture with a different colour in each quadrant: red, green (top half), blue, white (bottom).
inline void writeQuadrants(const std::string& path, int w, int h) {
    static const engine::Color4B colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                                   {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    writePng(path, w, h, [w, h](int x, int y) { return colours[y * 2 / h][x * 2 / w]; });
}

}  // namespace testing_support
