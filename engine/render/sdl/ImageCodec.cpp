#include "engine/render/sdl/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>

#include "engine/base/Log.h"
#include "engine/render/sdl/TexturePixels.h"

namespace engine {

void ImageCodec::init() {
    // SDL_image may load its codec libraries lazily; doing it once up front keeps that off the loader thread.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

std::unique_ptr<TexturePixels> ImageCodec::decode(std::string_view bytes) {
    if (bytes.empty()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return nullptr;
    // A PNG with alpha decodes as RGBA32 already: kept as it is, not copied into a second surface.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(decoded))
        return std::make_unique<TexturePixels>(decoded);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return nullptr;
    return std::make_unique<TexturePixels>(rgba);
}

bool ImageCodec::savePng(SDL_Surface* surface, const std::string& path) {
    if (surface && IMG_SavePNG(surface, path.c_str()) == 0) return true;
    log("renderer: cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
