#include "engine/render/sdl/TextureUploads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/TexturePixels.h"

namespace engine {
namespace {

// Never destroyed: pictures held by static caches die during exit, after ordinary statics may be gone.
std::vector<TextureUploads*>& liveSets() {
    static auto* sets = new std::vector<TextureUploads*>;
    return *sets;
}

// SDL's software triangle filler samples a picture two pixels wide or high wrongly (every texel reads as
// the first). Uploading such a tiny picture enlarged by whole factors keeps every texel over the same share
// of the texture coordinates, so drawing is unchanged.
constexpr int kSmallestSide = 4;

SDL_Surface* enlargedCopy(SDL_Surface* source) {
    int fx = (kSmallestSide + source->w - 1) / source->w, fy = (kSmallestSide + source->h - 1) / source->h;
    SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(0, source->w * fx, source->h * fy, 32, SDL_PIXELFORMAT_RGBA32);
    if (!large) return nullptr;
    for (int y = 0; y < large->h; ++y) {
        const auto* from = static_cast<const Uint32*>(source->pixels) + (y / fy) * (source->pitch / 4);
        auto* to = static_cast<Uint32*>(large->pixels) + y * (large->pitch / 4);
        for (int x = 0; x < large->w; ++x) to[x] = from[x / fx];
    }
    return large;
}

SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface->w >= kSmallestSide && surface->h >= kSmallestSide) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* large = enlargedCopy(surface);
    if (!large) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, large);
    SDL_FreeSurface(large);
    return texture;
}

}  // namespace

TextureUploads::TextureUploads(SDL_Renderer* renderer, bool smooth, size_t budget)
    : renderer_(renderer), smooth_(smooth), budget_(budget) {
    liveSets().push_back(this);
}

TextureUploads::~TextureUploads() {
    for (auto& [picture, upload] : textures_) SDL_DestroyTexture(upload.texture);
    auto& sets = liveSets();
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

SDL_Texture* TextureUploads::get(const Texture& picture) {
    auto found = textures_.find(&picture);
    if (found != textures_.end()) {
        found->second.drawn = frame_;
        return found->second.texture;
    }
    SDL_Texture* texture = upload(renderer_, picture.pixels()->surface);
    if (!texture) {
        log("renderer: cannot upload a %dx%d picture: %s", picture.getPixelWidth(), picture.getPixelHeight(),
            SDL_GetError());
        return nullptr;
    }
    // With other renderers standing, one of them may want the pixels next: kept for it, not decoded again.
    if (liveSets().size() == 1) picture.releasePixels();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const size_t bytes = static_cast<size_t>(picture.getPixelWidth()) * static_cast<size_t>(picture.getPixelHeight()) * 4;
    textures_.emplace(&picture, Upload{texture, bytes, frame_});
    bytes_ += bytes;
    keepWithinBudget();
    return texture;
}

void TextureUploads::keepWithinBudget() {
    while (bytes_ > budget_) {
        auto oldest = textures_.end();
        for (auto it = textures_.begin(); it != textures_.end(); ++it) {
            if (it->second.drawn < frame_ && (oldest == textures_.end() || it->second.drawn < oldest->second.drawn)) oldest = it;
        }
        if (oldest == textures_.end()) return;     // everything uploaded is drawn this frame
        SDL_DestroyTexture(oldest->second.texture);
        bytes_ -= oldest->second.bytes;
        textures_.erase(oldest);
    }
}

void TextureUploads::forget(const Texture* texture) {
    ++forgotten_;   // counted even when never uploaded here (an upload that failed drew nothing either)
    auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second.texture);
    bytes_ -= found->second.bytes;
    textures_.erase(found);
}

void TextureUploads::forgetEverywhere(const Texture* texture) {
    for (TextureUploads* set : liveSets()) set->forget(texture);
}

}  // namespace engine
