/*
 * Keeps a picture's size apart from its pixels, so that a picture can be measured before it is
 * decoded. A texture made from pixels has no decoder and holds them for life; a deferred one fills
 * them in pixels() and may drop them in releasePixels(), as often as renderers ask. Both factories
 * return an autoreleased object, which a caller must retain to keep.
 */
#include "engine/render/Texture.h"

#include <cassert>

#include "engine/render/sdl/TexturePixels.h"
#include "engine/render/sdl/TextureUploads.h"

namespace engine {

Texture* Texture::createFromPixels(std::unique_ptr<TexturePixels> pixels, const std::string& source,
                                   bool placeholder) {
    assert(pixels && "Texture::createFromPixels needs pixels: decode the picture or draw a placeholder first");
    auto* texture = new Texture();
    texture->width_ = pixels->width;
    texture->height_ = pixels->height;
    texture->pixels_ = std::move(pixels);
    texture->source_ = source;
    texture->placeholder_ = placeholder;
    texture->autorelease();
    return texture;
}

Texture* Texture::createDeferred(int width, int height, const std::string& source, Decoder decode,
                                 std::unique_ptr<TexturePixels> pixels) {
    assert(decode && width > 0 && height > 0 && "Texture::createDeferred needs a size and a way to decode");
    assert((!pixels || (pixels->width == width && pixels->height == height)) &&
           "Texture::createDeferred: the pixels handed over must have the texture's size");
    auto* texture = new Texture();
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(pixels);
    texture->decode_ = std::move(decode);
    texture->source_ = source;
    texture->autorelease();
    return texture;
}

Texture::~Texture() { TextureUploads::forgetEverywhere(this); }

Size Texture::getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

// Const to callers, yet the first call, and the first after a release, runs the decoder and fills
// the mutable members.
TexturePixels* Texture::pixels() const {
    if (!pixels_) {
        Decoded decoded = decode_();
        assert(decoded.pixels && (!decoded.again || (decoded.pixels->width == width_ && decoded.pixels->height == height_)) &&
               "a texture's decoder must give pixels of the texture's size (a stand-in when the file fails)");
        pixels_ = std::move(decoded.pixels);
        if (!decoded.again) {
            decode_ = nullptr;
            placeholder_ = true;
        }
    }
    return pixels_.get();
}

void Texture::releasePixels() const {
    if (decode_) pixels_.reset();
}

}  // namespace engine
