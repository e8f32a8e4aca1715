// Pictures and text under load: a full play-scene frame drawn offscreen (what every `shot` and every
// window frame costs), measuring wrapped text with the installed face, and decoding a picture.
// Goal: a frame well under 16 ms, so the window host keeps 60 frames a second on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/Canvas.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TexturePixels.h"

using namespace engine;

namespace {

RefPtr<Texture> solidPicture(int w, int h, Color4B colour) {
    Canvas canvas(w, h);
    canvas.fill(0, 0, w, h, colour);
    return Texture::createFromPixels(canvas.finish(), "bench", false);
}

// Roughly a busy view: a background, a header and footer, thirty props (some turned), the inventory
// slots, a hint text and a few strokes.
DrawList playSceneFrame(Texture* background, Texture* prop, Texture* text) {
    DrawList list;
    list.fill(Affine::identity(), {0, 0, 640, 1136}, {250, 240, 230, 255});
    list.texture(Affine::translation(0, 200), background, {0, 0, 640, 736}, {0, 0, 640, 736}, Color4B::WHITE);
    list.fill(Affine::identity(), {0, 936, 640, 200}, {120, 80, 60, 255});
    list.fill(Affine::identity(), {0, 0, 640, 200}, {120, 80, 60, 255});
    for (int i = 0; i < 30; ++i) {
        Affine at = Affine::translation(40.0f + (i % 6) * 100, 260.0f + (i / 6) * 130) *
                    Affine::rotationClockwise(i % 3 == 0 ? 15.0f * i : 0);
        list.texture(at, prop, {0, 0, 96, 96}, {-48, -48, 96, 96}, {255, 255, 255, 220});
    }
    for (int i = 0; i < 6; ++i) list.texture(Affine::identity(), prop, {0, 0, 96, 96}, {20.0f + i * 102, 1000, 90, 90}, Color4B::WHITE);
    Rect textBox(0, 0, static_cast<float>(text->getPixelWidth()), static_cast<float>(text->getPixelHeight()));
    list.texture(Affine::translation(40, 600), text, textBox, textBox, Color4B::BLACK);
    for (int i = 0; i < 5; ++i) list.segment(Affine::identity(), {100.0f, 300.0f + i * 40}, {540, 320.0f + i * 40}, 4, {200, 0, 0, 255});
    return list;
}

void BM_RenderPlaySceneFrame(benchmark::State& state) {
    auto renderer = SdlRenderer::createOffscreen(640, 1136);
    RefPtr<Texture> background = solidPicture(640, 736, {180, 220, 200, 255});
    RefPtr<Texture> prop = solidPicture(96, 96, {200, 120, 200, 255});
    Texture* text = Fonts::instance().render("ヒント：棚の上の箱を開けてみよう。 Look above the shelf.", 30, 560, TextAlign::Left);
    DrawList list = playSceneFrame(background.get(), prop.get(), text);
    for (auto _ : state) renderer->render(list, {0, 0, 640, 1136}, {640, 1136});
}
BENCHMARK(BM_RenderPlaySceneFrame)->Unit(benchmark::kMillisecond);

void BM_MeasureWrappedText(benchmark::State& state) {
    const std::string paragraph =
        "お菓子の家の扉には鍵がかかっている。魔女の机の引き出しを調べてみよう。 The witch keeps the key "
        "somewhere in her sweet room, behind the candy jars.";
    for (auto _ : state) benchmark::DoNotOptimize(Fonts::instance().measure(paragraph, 28, 520));
}
BENCHMARK(BM_MeasureWrappedText)->Unit(benchmark::kMicrosecond);

// The same paragraph with a different ending each time: never measured before, so laid out afresh.
void BM_MeasureNewWrappedText(benchmark::State& state) {
    const std::string paragraph =
        "お菓子の家の扉には鍵がかかっている。魔女の机の引き出しを調べてみよう。 The witch keeps the key "
        "somewhere in her sweet room, behind the candy jars. ";
    long n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Fonts::instance().measure(paragraph + std::to_string(++n), 28, 520));
}
BENCHMARK(BM_MeasureNewWrappedText)->Unit(benchmark::kMicrosecond);

}  // namespace
