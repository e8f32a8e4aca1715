#include "engine/render/sdl/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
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

bool ImageCodec::pngSize(std::string_view head, int* width, int* height) {
    // The signature, then the first chunk, which must be IHDR: length 13, type, width and height big-endian.
    static constexpr unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (head.size() < kHeadBytes) return false;
    for (size_t i = 0; i < sizeof kStart; ++i) {
        if (static_cast<unsigned char>(head[i]) != kStart[i]) return false;
    }
    auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(head[at + i]);
        return value;
    };
    uint32_t w = bigEndian(16), h = bigEndian(20);
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(kMaxSide) || h > static_cast<uint32_t>(kMaxSide)) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

bool ImageCodec::savePng(SDL_Surface* surface, const std::string& path) {
    if (surface && IMG_SavePNG(surface, path.c_str()) == 0) return true;
    log("renderer: cannot write %s: %s", path.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
