// bench_views: the per-frame cost of a busy view with the software renderer, beside its floor.
//
//     bench_views [--verify] --res-dir DIR [--shots DIR] SCRIPT.scn
//
// Runs the game headless as `candy-forest --script` does; the script walks to a view (bench/views/*.scn)
// and ends with `bench-frames LABEL N`, which times N frames of update + draw into a 640 × 1136 offscreen
// frame (every frame drawn, changed or not; processor time) and, in the same process, N full-frame copies of an opaque
// 640 × 1136 picture through SDL's software renderer: the least any frame can cost. It prints one line:
//
//     view LABEL frame_ms F draw_ms D copy_ms C ratio F/C
//
// With --shots the last frame is written as LABEL.png, to compare pictures before and after a change.
// With --verify (first), every frame is also drawn by a fresh renderer and the two compared pixel by pixel
// (slow; no figures): the renderer's kept and repaired frames must be the frames it would draw afresh.
#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/HeadlessHost.h"
#include "desktop/HostMethods.h"
#include "desktop/HostPaths.h"
#include "engine/core/Director.h"
#include "engine/platform/Inspector.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "game/app/AppDelegate.h"
#include "game/app/GameInspector.h"

namespace {

constexpr int kWidth = 640, kHeight = 1136;

// The main thread's processor time, not the wall clock: on a shared machine a busy neighbour must not
// count, nor the loader thread decoding pictures meanwhile.
double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Milliseconds per full-frame copy of an opaque picture onto a software-rendered frame.
double fullFrameCopyMs(int copies) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 180, 200, 220, 255));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    double start = now();
    for (int i = 0; i < copies; ++i) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    double ms = (now() - start) * 1000 / copies;
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    return ms;
}

bool samePixels(const engine::SdlRenderer& a, const engine::SdlRenderer& b) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!(a.pixelAt(x, y) == b.pixelAt(x, y))) {
                std::fprintf(stderr, "bench-frames: pixel (%d, %d) differs\n", x, y);
                return false;
            }
    return true;
}

// Each of `frames` frames drawn by `renderer` against the same frame drawn by a fresh renderer.
std::string verifyFrames(const std::string& label, int frames) {
    auto& director = engine::Director::instance();
    auto renderer = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
    for (int i = 0; i < frames; ++i) {
        director.setRenderer(renderer.get());
        director.mainLoop(1.0f / 60);
        auto fresh = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
        director.setRenderer(fresh.get());
        director.drawFrame();
        if (!samePixels(*renderer, *fresh)) return "bench-frames: " + label + ": frame " + std::to_string(i) + " differs";
    }
    director.setRenderer(nullptr);
    std::printf("verified %s %d frames\n", label.c_str(), frames);
    std::fflush(stdout);
    return "";
}

// bench-frames LABEL N
std::string benchFrames(const std::vector<std::string>& args, const std::string& shotsDir, bool verify) {
    if (args.size() != 2) return "bench-frames: expected LABEL N";
    const std::string& label = args[0];
    const int frames = std::max(1, std::atoi(args[1].c_str()));
    if (verify) return verifyFrames(label, frames);
    auto& director = engine::Director::instance();
    auto renderer = engine::SdlRenderer::createOffscreen(kWidth, kHeight);
    if (!renderer) return "bench-frames: no offscreen renderer";
    engine::Renderer* previous = director.getRenderer();
    director.setRenderer(renderer.get());
    director.mainLoop(1.0f / 60);       // the pictures uploaded once, as in a window

    double start = now();
    for (int i = 0; i < frames; ++i) {
        director.setNeedsRedraw();
        director.mainLoop(1.0f / 60);
    }
    double frameMs = (now() - start) * 1000 / frames;

    // The same last frame drawn again and again: the renderer's share alone.
    start = now();
    for (int i = 0; i < frames; ++i) director.drawFrame();
    double drawMs = (now() - start) * 1000 / frames;

    if (!shotsDir.empty()) renderer->saveScreenshot((std::filesystem::path(shotsDir) / (label + ".png")).string());
    director.setRenderer(previous);
    double copyMs = fullFrameCopyMs(frames);
    std::printf("view %s frame_ms %.3f draw_ms %.3f copy_ms %.3f ratio %.2f\n", label.c_str(), frameMs, drawMs,
                copyMs, frameMs / copyMs);
    std::fflush(stdout);
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool verify = !args.empty() && args[0] == "--verify";
    if (verify) args.erase(args.begin());
    if (args.empty()) {
        std::fprintf(stderr, "usage: bench_views [--verify] --res-dir DIR [--shots DIR] SCRIPT.scn\n");
        return 2;
    }
    std::string scriptFile = args.back();
    args.back() = "--script";
    args.push_back(scriptFile);
    std::string error;
    auto options = desktop::CommandLine::parse(args, &error);
    if (!options) {
        std::fprintf(stderr, "bench_views: %s\n", error.c_str());
        return 2;
    }
    FILE* file = std::fopen(scriptFile.c_str(), "rb");
    if (!file) {
        std::fprintf(stderr, "bench_views: cannot read %s\n", scriptFile.c_str());
        return 2;
    }
    std::string script;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) script.append(buffer, n);
    std::fclose(file);

    GameInspector::install();
    const std::string shotsDir = options->shotsDir;
    engine::Inspector::addCommand("bench-frames", "bench-frames LABEL N: time N frames of update + draw",
                                  [shotsDir, verify](const std::vector<std::string>& words) {
                                      return benchFrames(words, shotsDir, verify);
                                  });
    desktop::HostMethods app(std::make_unique<AppDelegate>(), desktop::HostMethods::Pages::Logged);
    std::string dataDir = desktop::HostPaths::freshTempDir("cf-bench-views");
    int code = desktop::HeadlessHost::run(app, *options, dataDir, script);
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return code;
}
