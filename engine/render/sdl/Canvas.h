// Canvas: an RGBA picture being drawn in memory (placeholders, text), handed over as TexturePixels when
// done. Coordinates are pixels from the top-left corner; everything is clipped to the canvas.
// Needs: SDL2 surfaces (forward-declared here), TexturePixels.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"

struct SDL_Surface;

namespace engine {

struct TexturePixels;

class Canvas {
public:
    static constexpr int kMaxSide = 4096;               // larger requests are cut to this
    Canvas(int width, int height);                      // transparent; 1 × 1 to kMaxSide × kMaxSide
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void fill(int x, int y, int w, int h, Color4B color);                 // replaces the pixels
    void frame(int x, int y, int w, int h, int thickness, Color4B color); // a border inside the box
    void line(float x0, float y0, float x1, float y1, int thickness, Color4B color);
    // Merges white text (any surface format): every pixel keeps the stronger alpha, so touching lines
    // never cut into each other and edges stay white.
    void stampWhite(SDL_Surface* text, int x, int y);
    void blend(const TexturePixels& source, int x, int y, Color4B tint);  // alpha-blended, colour-modulated
    std::unique_ptr<TexturePixels> finish();            // the picture; the canvas is empty afterwards

private:
    SDL_Surface* surface_;
    int width_;
    int height_;
};

}  // namespace engine
