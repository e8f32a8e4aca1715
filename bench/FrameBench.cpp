// The cost of one frame of the core on a scene the size of a busy view: the walk that builds the draw
// list (and tells whether anything changed), and the asking order of a touch.
#include <benchmark/benchmark.h>

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class NullRenderer : public Renderer {
public:
    void render(const DrawList&, const Rect&, const Size&) override {}
    bool saveScreenshot(const std::string&) override { return false; }
    Size getOutputSize() const override { return {640, 1136}; }
};

// `groups` layers of 20 boxes each; every fourth box listens for touches.
Scene* busyScene(int groups) {
    Director& director = Director::instance();
    director.reset();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    for (int g = 0; g < groups; ++g) {
        Node* group = Node::create();
        scene->addChild(group, g % 3 - 1);
        for (int i = 0; i < 20; ++i) {
            Node* box = ColorLayer::create({200, 100, 50, 255}, 30, 30);
            box->setPosition(i * 30.0f, g * 10.0f);
            group->addChild(box, i % 5);
            if (i % 4 == 0) {
                TouchListener* listener = TouchListener::create();
                listener->onTouchBegan = [](Touch*) { return false; };
                box->addTouchListener(listener);
            }
        }
    }
    AutoreleasePool::current().drain();
    return scene;
}

void BM_StillFrame(benchmark::State& state) {
    busyScene(static_cast<int>(state.range(0)));
    NullRenderer renderer;
    Director::instance().setRenderer(&renderer);
    for (auto _ : state) Director::instance().mainLoop(1.0f / 60);
    Director::instance().reset();
}
BENCHMARK(BM_StillFrame)->Arg(10)->Arg(50);

void BM_TouchDown(benchmark::State& state) {
    busyScene(static_cast<int>(state.range(0)));
    TouchDispatcher& touch = Director::instance().getTouchDispatcher();
    for (auto _ : state) {
        touch.touchBegan({320, 568});
        touch.touchEnded({320, 568});
    }
    Director::instance().reset();
}
BENCHMARK(BM_TouchDown)->Arg(10)->Arg(50);

}  // namespace
