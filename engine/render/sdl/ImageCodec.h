// ImageCodec: turns the bytes of a picture file (PNG, JPEG, BMP, ... recognised by content, whatever the
// name says) into RGBA32 pixels, reads a PNG's size from its header alone, and writes pixels out as PNG.
// Decoding is safe on any thread.
// Needs: SDL2_image.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

struct TexturePixels;

class ImageCodec {
public:
    static void init();                                                 // main thread, before any decoding
    static std::unique_ptr<TexturePixels> decode(std::string_view bytes);   // null when undecodable
    // The width and height a PNG's header gives (its first kHeadBytes suffice); false when `head` is not
    // the start of a PNG of 1 to kMaxSide pixels a side (other formats: decode them to learn their size).
    static constexpr size_t kHeadBytes = 24;
    static constexpr int kMaxSide = 16384;
    static bool pngSize(std::string_view head, int* width, int* height);
    static bool savePng(SDL_Surface* surface, const std::string& path);    // false (logged) on failure
};

}  // namespace engine
