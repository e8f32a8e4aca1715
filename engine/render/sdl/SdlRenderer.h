// SdlRenderer: the Renderer over SDL2's 2D renderer, either on a window or, for headless runs and
// screenshots, SDL's software renderer on an offscreen surface (no display needed; byte-identical
// output from run to run).
// Needs: SDL2, SDL2_image (PNG output), TextureUploads, DotPictures.
//
// Design points (origin lower left) map onto the viewport's pixels (origin top left); drawing is clipped
// to the viewport, the letter-box bars stay black. Textures are drawn as two triangles, so any rotation
// and scale works; segments have round ends; a dot that stays round on the frame is one copy of a
// soft-edged dot picture of its size. Each renderer keeps its own copy of every picture it drew until the
// picture goes away (it never keeps a picture alive). Offscreen, the pixels after the leading commands
// that were the same last frame are kept and copied back on the next frame that starts with them; when
// only part of a frame changed, just the rectangle around the change is put back from them and drawn
// again. An animated view then costs its moving parts, with the same bytes as a whole draw
// (bench_views --verify compares every frame of the busy views).
#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/TextureUploads.h"

struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // Draws with the renderer the window already has (a host that wants vsync makes it first), else with
    // a new accelerated or software one; null on failure.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    // A pixelWidth × pixelHeight frame in memory; null if SDL cannot allocate it. `uploadBudget`: bytes of
    // pictures its texture memory keeps (TextureUploads).
    static std::unique_ptr<SdlRenderer> createOffscreen(int pixelWidth, int pixelHeight,
                                                        size_t uploadBudget = TextureUploads::kDefaultBudget);
    ~SdlRenderer() override;
    void render(const DrawList& list, const Rect& viewport, const Size& designSize) override;
    bool saveScreenshot(const std::string& pngPath) override;
    Size getOutputSize() const override;

    // The last frame's pixel at (x, y), origin top left; offscreen frames only (a window's frame has been
    // presented: transparent black). Tests and shots.
    Color4B pixelAt(int x, int y) const;
    size_t getUploadedTextureCount() const;         // pictures held in this renderer's texture memory
    size_t getUploadedBytes() const;                // their pixels

private:
    SdlRenderer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
