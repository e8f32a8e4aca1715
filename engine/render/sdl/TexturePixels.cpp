/*
 * Adopts an SDL surface: the constructor checks its format and copies its size, the destructor
 * frees it.
 */
#include "engine/render/sdl/TexturePixels.h"

#include <SDL.h>

#include <cassert>

namespace engine {

// The initialisers run before the asserts, so null must be tested here; with asserts compiled out
// it yields size 0 × 0.
TexturePixels::TexturePixels(SDL_Surface* rgbaSurface)
    : surface(rgbaSurface), width(rgbaSurface ? rgbaSurface->w : 0), height(rgbaSurface ? rgbaSurface->h : 0) {
    assert(rgbaSurface && "TexturePixels needs a surface: make a Canvas or decode an image first");
    assert(rgbaSurface->format->format == SDL_PIXELFORMAT_RGBA32 &&
           "TexturePixels holds RGBA32 only: convert the surface with SDL_ConvertSurfaceFormat first");
}

TexturePixels::~TexturePixels() { SDL_FreeSurface(surface); }

}  // namespace engine
