// make_aids_pictures: draws the pictures of the player aids with the engine's own text and fills, so
// their words come out in the game's font: the three host-page buttons of the menu ("res/yszc.png",
// "res/cxx.png", "res/kfqq.png") and the ten digits of the gingerbread counter
// ("res/GameScene/Images/number/number_<n>.png"). The output is committed; run it again after a change:
//     cmake --build build/<yours> --target make_aids_pictures      (built with the game, outside all)
//     SDL_VIDEODRIVER=offscreen build/<yours>/tools/aids_pictures/make_aids_pictures [RES_DIR]
// RES_DIR defaults to CF_RES_DIR, else ./res. Needs: the engine (Director, Panel, Text, the SDL renderer
// offscreen), a CJK font through fontconfig (fonts-wqy-microhei).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Fonts.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace {

struct Picture {
    std::string path;           // under the resource folder
    int width, height;
    engine::Color4B border, fill, ink;
    std::string words;
    float fontSize;
};

constexpr engine::Color4B kRose{214, 120, 156, 255}, kCream{255, 244, 248, 255}, kWhite{255, 255, 255, 255};
constexpr engine::Color4B kCocoa{110, 60, 40, 255}, kHeaderBar{236, 190, 206, 255};

std::vector<Picture> pictures() {
    std::vector<Picture> all = {
        {"yszc.png", 240, 72, kCocoa, kRose, kWhite, "隐私政策", 30},
        {"cxx.png", 240, 72, kCocoa, kRose, kWhite, "关于", 30},
        {"kfqq.png", 96, 40, kRose, kCream, kCocoa, "客服", 24},
    };
    for (int n = 0; n <= 9; ++n) {
        all.push_back({"GameScene/Images/number/number_" + std::to_string(n) + ".png", 48, 64, kHeaderBar,
                       kHeaderBar, kCocoa, std::to_string(n), 52});
    }
    return all;
}

// A framed box with the words centred in it, filling the whole design area.
engine::Scene* compose(const Picture& picture) {
    const float w = picture.width, h = picture.height;
    auto* scene = engine::Scene::create();
    auto* border = engine::Panel::create();
    border->setContentSize({w, h});
    border->setFillColor(picture.border);
    scene->addChild(border);
    auto* inner = engine::Panel::create();
    inner->setContentSize({w - 6, h - 6});
    inner->setPosition(3, 3);
    inner->setFillColor(picture.fill);
    scene->addChild(inner);
    auto* words = engine::Text::create(picture.words, picture.fontSize);
    words->setTextColor(picture.ink);
    words->setPosition(w / 2, h / 2);
    scene->addChild(words);
    return scene;
}

// The resource folder: the argument, else CF_RES_DIR (as the Python generators take it), else ./res.
std::string resourceFolder(int argc, char** argv) {
    if (argc > 1) return argv[1];
    const char* fromEnvironment = std::getenv("CF_RES_DIR");
    return fromEnvironment && *fromEnvironment ? fromEnvironment : "res";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string res = resourceFolder(argc, argv);
    if (!engine::Fonts::instance().hasRealFont()) {
        std::fprintf(stderr, "make_aids_pictures: no CJK font found (install fonts-wqy-microhei)\n");
        return 1;
    }
    engine::Director& director = engine::Director::instance();
    int failures = 0;
    for (const Picture& picture : pictures()) {
        auto renderer = engine::SdlRenderer::createOffscreen(picture.width, picture.height);
        if (!renderer) {
            std::fprintf(stderr, "make_aids_pictures: no offscreen frame for %s\n", picture.path.c_str());
            return 1;
        }
        director.reset();
        director.setDesignResolution(picture.width, picture.height);
        director.setFrameSize(picture.width, picture.height);
        director.setRenderer(renderer.get());
        director.runWithScene(compose(picture));
        director.mainLoop(1.0f / 60);
        director.drawFrame();
        const std::string path = res + "/" + picture.path;
        std::error_code ignored;  // a folder that cannot be made shows as the write failing below
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        if (!renderer->saveScreenshot(path)) {
            std::fprintf(stderr, "make_aids_pictures: could not write %s\n", path.c_str());
            ++failures;
        } else {
            std::printf("%s\n", path.c_str());
        }
        director.reset();
        director.setRenderer(nullptr);
    }
    return failures == 0 ? 0 : 1;
}
