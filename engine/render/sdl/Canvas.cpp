/*
 * Draws into an SDL surface that it owns until finish() passes it on as TexturePixels. fill() does
 * the clipped writing on which frame() and line() are built; stampWhite() and blend() merge in
 * other surfaces. After finish() the surface pointer is null, and these calls draw nothing.
 */
#include "engine/render/sdl/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/sdl/TexturePixels.h"

namespace engine {

Canvas::Canvas(int width, int height)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)) {
    // This format lays bytes out as r, g, b, a on any byte order; stampWhite relies on that when
    // it takes alpha from byte 3.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    assert(surface_ && "Canvas: SDL could not allocate the surface; the requested size is unreasonable");
    SDL_FillRect(surface_, nullptr, 0);
}

Canvas::~Canvas() { SDL_FreeSurface(surface_); }

void Canvas::fill(int x, int y, int w, int h, Color4B color) {
    if (!surface_ || w <= 0 || h <= 0) return;
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface_, &rect, SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a));
}

void Canvas::frame(int x, int y, int w, int h, int thickness, Color4B color) {
    // Limited to half the box so that opposite edges cannot overlap: a 10 × 3 box with thickness 2
    // gets 1. The side strips leave out the corners already filled.
    int t = std::min({thickness, w / 2, h / 2});
    if (t <= 0) return;
    fill(x, y, w, t, color);
    fill(x, y + h - t, w, t, color);
    fill(x, y + t, t, h - 2 * t, color);
    fill(x + w - t, y + t, t, h - 2 * t, color);
}

void Canvas::line(float x0, float y0, float x1, float y1, int thickness, Color4B color) {
    // Square stamps along the line: plenty for the few straight marks a placeholder needs.
    float length = std::hypot(x1 - x0, y1 - y0);
    // Steps are at most a pixel long, so the stamps leave no gaps: (0, 0) to (99, 99) takes 141.
    // The minimum of 1 avoids dividing by zero for a single point.
    int steps = std::max(1, static_cast<int>(std::ceil(length)));
    int half = thickness / 2;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        fill(x - half, y - half, thickness, thickness, color);
    }
}

void Canvas::stampWhite(SDL_Surface* text, int x, int y) {
    if (!surface_ || !text) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    // Clips by hand because pixels are written directly: with x = -3 drawing starts at column 0
    // and reads the text from its column 3.
    int left = std::max(0, x), top = std::max(0, y);
    int right = std::min(width_, x + rgba->w), bottom = std::min(height_, y + rgba->h);
    for (int row = top; row < bottom; ++row) {
        auto* to = static_cast<uint8_t*>(surface_->pixels) + row * surface_->pitch;
        auto* from = static_cast<const uint8_t*>(rgba->pixels) + (row - y) * rgba->pitch;
        for (int col = left; col < right; ++col) {
            uint8_t* d = to + col * 4;
            uint8_t alpha = std::max(d[3], from[(col - x) * 4 + 3]);
            d[0] = d[1] = d[2] = 255;
            d[3] = alpha;
        }
    }
    SDL_FreeSurface(rgba);
}

void Canvas::blend(const TexturePixels& source, int x, int y, Color4B tint) {
    if (!surface_) return;
    SDL_Surface* from = source.surface;
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(from, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(from, tint.a);
    SDL_Rect target{x, y, from->w, from->h};
    SDL_BlitSurface(from, nullptr, surface_, &target);
    // SDL keeps the modulation on the source surface, so without this reset its next use would be
    // tinted too.
    SDL_SetSurfaceColorMod(from, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(from, 255);
}

std::unique_ptr<TexturePixels> Canvas::finish() {
    assert(surface_ && "Canvas::finish was called twice: draw into a new canvas instead");
    auto pixels = std::make_unique<TexturePixels>(surface_);
    // The surface now belongs to the returned pixels; clearing the pointer keeps the destructor
    // from freeing it.
    surface_ = nullptr;
    return pixels;
}

}  // namespace engine
