// TextureUploads: one renderer's copies of pictures in its own texture memory, made on first use and kept
// until the picture or the renderer goes. Every live set is registered, so a dying picture is dropped from
// all of them. Once uploaded into the only renderer there is, a picture that can be decoded again drops its
// own pixels (one copy held, not two). Main thread only (pictures die there; the loader thread only makes them).
// Needs: SDL2 renderer and textures (forward-declared here), Texture, TexturePixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class TextureUploads {
public:
    static constexpr size_t kDefaultBudget = size_t{64} << 20;     // bytes of pixels, about 20 full screens
    // `smooth`: filter when scaling (window renderers); off for byte-stable offscreen output.
    TextureUploads(SDL_Renderer* renderer, bool smooth, size_t budget = kDefaultBudget);
    ~TextureUploads();                                   // frees every upload of this renderer
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    SDL_Texture* get(const Texture& texture);            // the renderer's copy, uploaded on first use; null on failure
    void startFrame() { ++frame_; }                     // a new frame: what it draws is in use
    size_t size() const { return textures_.size(); }     // pictures currently uploaded
    size_t bytes() const { return bytes_; }              // their pixels
    // How many pictures have gone since this set was made: while it stands still, every picture drawn since
    // is alive, so a picture's address still names that picture.
    uint64_t forgotten() const { return forgotten_; }

    static void forgetEverywhere(const Texture* texture);   // a picture is going away

private:
    struct Upload {
        SDL_Texture* texture;
        size_t bytes;
        uint64_t drawn;                                  // the frame it was last drawn in
    };
    void forget(const Texture* texture);
    void keepWithinBudget();
    SDL_Renderer* renderer_;
    bool smooth_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    uint64_t forgotten_ = 0;
    std::unordered_map<const Texture*, Upload> textures_;
};

}  // namespace engine
