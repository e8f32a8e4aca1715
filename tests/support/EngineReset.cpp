/*
 * Brings the engine singletons back to a known state and drives the director by hand, so tests
 * depend on virtual frames instead of real time. A test resets first, starts a scene, then steps
 * frames or sends touches.
 */
#include "support/TestSupport.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"

namespace testing_support {

void resetEngine(const std::string& writableDir, const std::string& resourceRoot) {
    engine::Director::instance().reset();
    engine::AutoreleasePool::current().drain();
    auto& files = engine::FileSystem::instance();
    files.setFaultHook(nullptr);
    files.setSearchPaths({});
    // An empty root skips the call, so nothing here changes the root already set.
    if (!resourceRoot.empty()) files.setResourceRoot(resourceRoot);
    files.setWritableDir(writableDir);
    engine::Settings::instance().load();
    engine::LogBook::clear();
}

void frames(int n) {
    for (int i = 0; i < n; ++i) engine::Director::instance().mainLoop(1.0f / 60);
}

void advance(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

engine::Scene* runNewScene() {
    auto& director = engine::Director::instance();
    director.reset();
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    return scene;
}

void tap(float x, float y) {
    auto& touch = engine::Director::instance().getTouchDispatcher();
    touch.touchBegan({x, y});
    touch.touchEnded({x, y});
}

}  // namespace testing_support
