// SdlRenderer: the Renderer over SDL2's 2D renderer, either on a window or, for headless runs and
// screenshots, SDL's software renderer on an offscreen surface (no display needed; byte-identical
// output from run to run).
// Needs: SDL2, SDL2_image (PNG output).
#pragma once

#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

class SdlRenderer : public Renderer {
public:
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);       // null on failure
    static std::unique_ptr<SdlRenderer> createOffscreen(int pixelWidth, int pixelHeight);
    ~SdlRenderer() override;
    void render(const DrawList& list, const Rect& viewport, const Size& designSize) override;
    bool saveScreenshot(const std::string& pngPath) override;
    Size getOutputSize() const override;

private:
    SdlRenderer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
