/*
 * Wraps a finished pixel buffer and answers size questions straight from it, so a texture's size
 * cannot drift from its pixels.
 */
#include "engine/render/Texture.h"

#include <cassert>

#include "engine/render/sdl/TexturePixels.h"

namespace engine {

Texture* Texture::createFromPixels(std::unique_ptr<TexturePixels> pixels, const std::string& source,
                                   bool placeholder) {
    assert(pixels && "Texture::createFromPixels needs pixels: decode the picture or draw a placeholder first");
    auto* texture = new Texture();
    texture->pixels_ = std::move(pixels);
    texture->source_ = source;
    texture->placeholder_ = placeholder;
    texture->autorelease();
    return texture;
}

// Defined here because deleting through unique_ptr needs the complete TexturePixels type, which
// the header only forward-declares.
Texture::~Texture() = default;

int Texture::getPixelWidth() const { return pixels_->width; }

int Texture::getPixelHeight() const { return pixels_->height; }

Size Texture::getContentSize() const {
    return {static_cast<float>(pixels_->width), static_cast<float>(pixels_->height)};
}

}  // namespace engine
