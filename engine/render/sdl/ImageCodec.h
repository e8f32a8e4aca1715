// ImageCodec: turns the bytes of a picture file (PNG, JPEG, BMP, ... recognised by content, whatever the
// name says) into RGBA32 pixels, and writes pixels out as PNG. Decoding is safe on any thread.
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
    static bool savePng(SDL_Surface* surface, const std::string& path);    // false (logged) on failure
};

}  // namespace engine
