/*
 * Draws round dots from small square tables of per-pixel circle coverage, cached by radius in
 * quarter pixels. draw() places the square, has picture() find or build the table, then either
 * blends it into the frame's own pixels or copies a tinted texture made from it, depending on
 * whether frame_ is set. The renderer and frame are borrowed and not freed here. Textures belong
 * to their renderer, so this object has to be destroyed before it.
 */
#include "engine/render/sdl/DotPictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSamples = 8;     // per pixel side: the edge's coverage in 64ths

// Radii share a picture to the nearest quarter: 3.1 gives 12.4, so 12, drawn as 3.0. The minimum
// of 1 keeps a tiny radius such as 0.05 from rounding to an empty circle.
int quartersOf(float radius) { return std::max(1, static_cast<int>(std::lround(radius * 4))); }

// The picture's side: the circle whole with a pixel to spare all round, centred on a pixel corner.
int sideOf(int quarters) { return 2 * ((quarters + 3) / 4) + 2; }

// The share of each pixel the circle covers, 0 to 255.
std::vector<uint8_t> coverage(int quarters) {
    // The side is even, so the middle is a whole number. For 12 quarters: radius 3, side 2 * 3 + 2
    // = 8, middle 4.
    const int side = sideOf(quarters);
    const float radius = static_cast<float>(quarters) / 4, middle = static_cast<float>(side) / 2;
    std::vector<uint8_t> shares(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                // The added half puts each sample at the centre of its cell in an 8 × 8 grid, from
                // 0.0625 to 0.9375 of the pixel.
                const float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples - middle;
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples - middle;
                    if (dx * dx + dy * dy <= radius * radius) ++inside;
                }
            }
            // Adding half the divisor rounds to nearest: 32 samples of 64 give (8160 + 32) / 64 =
            // 128, and all 64 give 255.
            shares[static_cast<size_t>(y * side + x)] =
                static_cast<uint8_t>((inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
        }
    }
    return shares;
}

// x / 255 to the nearest whole number, exactly for 0 <= x <= 255 * 255, without a division.
inline uint32_t div255(uint32_t x) {
    // For example 128 * 255 = 32640 becomes 32768, then (32768 + 128) >> 8 = 128.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

SDL_Texture* upload(SDL_Renderer* renderer, const std::vector<uint8_t>& shares, int side) {
    std::vector<uint32_t> pixels(shares.size());
    // White with the coverage as alpha, so that the colour modulation in draw() yields the dot's
    // colour itself; a share of 128 becomes 0x80FFFFFF.
    for (size_t i = 0; i < shares.size(); ++i) pixels[i] = static_cast<uint32_t>(shares[i]) << 24 | 0xFFFFFFu;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Copied one pixel to one pixel, so either filter gives the same; the pictures' own (linear) spares a
    // GL driver one more shader variant to compile.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

DotPictures::DotPictures(SDL_Renderer* renderer, SDL_Surface* frame) : renderer_(renderer), frame_(frame) {
    SDL_assert(!frame || frame->format->format == SDL_PIXELFORMAT_ARGB8888);    // the blend below reads ARGB8888
}

DotPictures::~DotPictures() {
    for (auto& [quarters, made] : pictures_)
        if (made.texture) SDL_DestroyTexture(made.texture);
}

bool DotPictures::place(float centreX, float centreY, float radius, SDL_Rect& square) {
    // Written as negated ranges so that NaN, which fails every comparison, is refused too. The
    // limit on the centre keeps the rounded position well within an int.
    if (!(radius > 0 && radius <= kLargestRadius) || !(std::fabs(centreX) < 1e6f && std::fabs(centreY) < 1e6f))
        return false;
    const int side = sideOf(quartersOf(radius));
    const float half = static_cast<float>(side) / 2;
    // With centre 10.3 and radius 3 the side is 8, so the corner is 6.3 rounded to 6 and the
    // picture's centre lands on 10.
    square = {static_cast<int>(std::lround(centreX - half)), static_cast<int>(std::lround(centreY - half)), side, side};
    return true;
}

bool DotPictures::canDraw(float radius) {
    // The range is tested first because quartersOf() cannot convert NaN or a huge radius
    // meaningfully.
    return radius > 0 && radius <= kLargestRadius && picture(quartersOf(radius)) != nullptr;
}

bool DotPictures::draw(float centreX, float centreY, float radius, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                       const SDL_Rect& clip) {
    SDL_Rect square;
    if (!place(centreX, centreY, radius, square)) return false;
    const Picture* made = picture(quartersOf(radius));
    if (!made) return false;
    if (frame_) {
        blend(*made, square, r, g, b, a, clip);
        return true;
    }
    // Dots of one radius share this texture, so tint and opacity are set anew for each draw;
    // otherwise the previous dot's would remain.
    SDL_SetTextureColorMod(made->texture, r, g, b);
    SDL_SetTextureAlphaMod(made->texture, a);
    SDL_RenderCopy(renderer_, made->texture, nullptr, &square);
    return true;
}

// SDL's blend, in whole numbers: colour = dot × share + frame × (1 - share), alpha likewise towards opaque.
void DotPictures::blend(const Picture& made, const SDL_Rect& square, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                        const SDL_Rect& clip) {
    SDL_RenderFlush(renderer_);     // what the renderer queued lands first
    // The overlap of square and clip; when they do not meet, the loops run zero times. Nothing
    // else bounds the writes, so clip must lie inside the frame.
    const int top = std::max(square.y, clip.y), bottom = std::min(square.y + square.h, clip.y + clip.h);
    const int left = std::max(square.x, clip.x), right = std::min(square.x + square.w, clip.x + clip.w);
    // SDL gives the pitch in bytes and rows may be padded, so the step between lines comes from it
    // and not from the width.
    const int pitch = frame_->pitch / 4;
    auto* pixels = static_cast<uint32_t*>(frame_->pixels);
    for (int y = top; y < bottom; ++y) {
        const int row = y - square.y;
        const int from = std::max(left, square.x + made.first[static_cast<size_t>(row)]);
        const int to = std::min(right, square.x + made.last[static_cast<size_t>(row)]);
        const uint8_t* shares = made.coverage.data() + static_cast<size_t>(row * made.side);
        uint32_t* line = pixels + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = from; x < to; ++x) {
            // Coverage scaled by opacity: 128 with a = 128 gives 16384 / 255, so share is 64 and
            // keep 191.
            const uint32_t share = div255(shares[x - square.x] * uint32_t{a}), keep = 255u - share;
            if (share == 0) continue;
            const uint32_t dst = line[x];
            const uint32_t da = dst >> 24, dr = dst >> 16 & 0xFFu, dg = dst >> 8 & 0xFFu, db = dst & 0xFFu;
            const uint32_t oa = share + div255(da * keep);
            // share and keep add up to 255, so each sum stays within 255 * 255, the range div255()
            // is exact for, and no channel spills into its neighbour when packed.
            const uint32_t orr = div255(r * share + dr * keep);
            const uint32_t og = div255(g * share + dg * keep);
            const uint32_t ob = div255(b * share + db * keep);
            line[x] = oa << 24 | orr << 16 | og << 8 | ob;
        }
    }
}

const DotPictures::Picture* DotPictures::picture(int quarters) {
    auto found = pictures_.find(quarters);
    if (found != pictures_.end()) return found->second.side > 0 ? &found->second : nullptr;
    Picture made;
    const int side = sideOf(quarters);
    made.coverage = coverage(quarters);
    // With a frame no texture is needed, since blend() reads the coverage table directly.
    if (!frame_ && !(made.texture = upload(renderer_, made.coverage, side))) {
        log("renderer: cannot make a dot picture of %dx%d: %s", side, side, SDL_GetError());
        pictures_.emplace(quarters, Picture{});     // asked once: such dots are drawn some other way
        return nullptr;
    }
    // Set only once the upload has worked, because a side above 0 marks the entry as usable in
    // later lookups.
    made.side = side;
    for (int y = 0; y < side; ++y) {
        const uint8_t* row = made.coverage.data() + static_cast<size_t>(y * side);
        // Narrows the row to its covered columns. At radius 1 the side is 4: row 1 gives first 1
        // and last 3, while the uncovered row 0 gives 4 and 4, an empty span.
        int first = 0, last = side;
        while (first < side && row[first] == 0) ++first;
        while (last > first && row[last - 1] == 0) --last;
        made.first.push_back(first);
        made.last.push_back(last);
    }
    // Map entries do not move when others are added, so the returned pointer holds for as long as
    // this object lives.
    return &pictures_.emplace(quarters, std::move(made)).first->second;
}

}  // namespace engine
