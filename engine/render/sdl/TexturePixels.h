// TexturePixels: the storage behind a Texture in the SDL backend: one RGBA32 surface, owned. Renderers'
// uploads belong to the Texture, not to these pixels, so they outlive a dropped decoding.
// Needs: SDL2 (surfaces; only forward-declared here).
#pragma once

struct SDL_Surface;

namespace engine {

struct TexturePixels {
    explicit TexturePixels(SDL_Surface* rgbaSurface);   // takes ownership; the surface must be RGBA32
    ~TexturePixels();
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;

    SDL_Surface* surface;                                // RGBA32, never changed after creation
    int width;                                           // pixels
    int height;                                          // pixels
};

}  // namespace engine
