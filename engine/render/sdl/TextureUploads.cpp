#include "engine/render/sdl/TextureUploads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/sdl/TexturePixels.h"

namespace engine {
namespace {

// Never destroyed: pictures held by static caches die during exit, after ordinary statics may be gone.
std::vector<TextureUploads*>& liveSets() {
    static auto* sets = new std::vector<TextureUploads*>;
    return *sets;
}

}  // namespace

TextureUploads::TextureUploads(SDL_Renderer* renderer, bool smooth) : renderer_(renderer), smooth_(smooth) {
    liveSets().push_back(this);
}

TextureUploads::~TextureUploads() {
    for (auto& [pixels, texture] : textures_) SDL_DestroyTexture(texture);
    auto& sets = liveSets();
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

SDL_Texture* TextureUploads::get(const TexturePixels& pixels) {
    auto found = textures_.find(&pixels);
    if (found != textures_.end()) return found->second;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels.surface);
    if (!texture) {
        log("renderer: cannot upload a %dx%d picture: %s", pixels.width, pixels.height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    textures_.emplace(&pixels, texture);
    return texture;
}

void TextureUploads::forget(const TexturePixels* pixels) {
    auto found = textures_.find(pixels);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

void TextureUploads::forgetEverywhere(const TexturePixels* pixels) {
    for (TextureUploads* set : liveSets()) set->forget(pixels);
}

}  // namespace engine
