// The action manager under load: a frame of many moving nodes, and the per-node look-ups a state dump makes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// A running scene with n nodes, each bobbing forever under an ease (a sequence inside a repeat).
Scene* sceneOfMovers(int n) {
    Director::instance().reset();
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(RepeatForever::create(
            EaseInOut::create(Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), CallFunc::create([] {}),
                                               MoveBy::create(0.5f, Vec2(0, -10))),
                              2)));
    }
    return scene;
}

void BM_FrameOfMovers(benchmark::State& state) {
    sceneOfMovers(static_cast<int>(state.range(0)));
    for (auto _ : state) Director::instance().mainLoop(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Director::instance().reset();
}
BENCHMARK(BM_FrameOfMovers)->Arg(100)->Arg(1000);

void BM_CountEveryNodesActions(benchmark::State& state) {
    Scene* scene = sceneOfMovers(static_cast<int>(state.range(0)));
    Director::instance().mainLoop(1.0f / 60);
    for (auto _ : state) {
        size_t running = 0;
        for (Node* node : scene->getChildren()) running += node->getNumberOfRunningActions();
        benchmark::DoNotOptimize(running);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Director::instance().reset();
}
BENCHMARK(BM_CountEveryNodesActions)->Arg(100)->Arg(1000);

}  // namespace
