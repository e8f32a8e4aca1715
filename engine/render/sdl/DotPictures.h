// DotPictures: one renderer's round dots, white with an anti-aliased edge, one picture per quarter pixel
// of radius, made on first use and kept as long as the renderer. On a window a dot is one copy of its
// picture, tinted to the dot's colour; on an offscreen frame it is blended straight into the frame's
// pixels, row by row over the circle only (SDL's software copy with a tint costs several divisions a
// pixel, and dots come by the hundred in a fire). Either way far cheaper than filling a polygon, and the
// edge is smooth instead of stepped.
// Needs: SDL2 renderer, textures and surfaces (forward-declared here).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class DotPictures {
public:
    static constexpr float kLargestRadius = 32;     // frame pixels; a larger dot is left to the caller

    // `frame`: the offscreen frame the renderer draws on (ARGB8888), blended into directly; null for a
    // window, where dots are copies of textures.
    DotPictures(SDL_Renderer* renderer, SDL_Surface* frame);
    ~DotPictures();                                 // frees every picture it made
    DotPictures(const DotPictures&) = delete;
    DotPictures& operator=(const DotPictures&) = delete;

    // Where the dot of this centre and radius (frame pixels) lands: the square of its picture, its centre
    // within half a pixel of the dot's. False when the radius is not in (0, kLargestRadius].
    static bool place(float centreX, float centreY, float radius, SDL_Rect& square);
    // Whether a dot of this radius can be drawn (its picture is made now if need be).
    bool canDraw(float radius);
    // Draws that dot with the colour and opacity given, blended, within `clip`; false when it cannot
    // (nothing drawn).
    bool draw(float centreX, float centreY, float radius, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
              const SDL_Rect& clip);

private:
    struct Picture {
        int side = 0;
        std::vector<uint8_t> coverage;              // side × side, 0 to 255
        std::vector<int> first, last;               // per row: the first and past-the-last covered column
        SDL_Texture* texture = nullptr;             // windows only
    };
    const Picture* picture(int quarters);
    void blend(const Picture& picture, const SDL_Rect& square, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
               const SDL_Rect& clip);
    SDL_Renderer* renderer_;
    SDL_Surface* frame_;
    std::map<int, Picture> pictures_;               // by radius in quarter pixels; side 0: could not be made
};

}  // namespace engine
