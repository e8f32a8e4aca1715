/*
 * Drives the frame loop and holds what it drives: the running scene, timers, actions, input
 * dispatchers and the fade between two scenes. Each mainLoop call runs callbacks, timers and
 * actions, advances a fade, and builds a draw list that is rendered only when it differs from the
 * last one or dirty_ is set; then it drains the autorelease pool. A scene change ends an
 * unfinished fade and passes the old scene to retire, at once or when its own fade ends. The
 * renderer is pointed at, not owned; without one the loop still updates the game.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/KeyDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

constexpr double kTimeTolerance = 1e-5;  // the same as the scheduler's and the actions'

// The outgoing scene leaves for good: it stops running, its actions and timers end, the director lets go.
void retire(RefPtr<Scene>& scene) {
    if (!scene) return;
    // The caller's pointer is null before onExit and cleanup run, so code they call no longer
    // finds this scene there, and a nested retire of the same pointer does nothing. The reference
    // drops when this local goes out of scope.
    RefPtr<Scene> leaving = std::move(scene);
    if (leaving->isRunning()) leaving->onExit();
    leaving->cleanup();
}

}  // namespace

struct Director::Impl {
    static constexpr Size kDefaultDesign{640, 1136};   // a portrait phone until the game says otherwise
    Size design = kDefaultDesign;
    Size frame;                         // frame pixels; meaningful once a host has set them
    Scheduler scheduler;
    ActionManager actions;
    TouchDispatcher touch;
    KeyDispatcher keys;
    RefPtr<Scene> running;
    struct Fade {
        bool active = false;
        RefPtr<Scene> outgoing;
        float duration = 0;
        double elapsed = 0;
        Color3B color;
        uint64_t startFrame = 0;        // the frame in which it began; it first advances in the next one
    } fade;
    std::vector<std::pair<int, std::function<void()>>> frameStart;   // handle, callback
    int lastHandle = 0;
    DrawList built;                     // this frame's list
    DrawList shown;                     // the list last handed to the renderer
};

Director& Director::instance() {
    // Never destroyed: nodes released during static teardown still reach the scheduler and the actions.
    static auto* director = new Director();
    return *director;
}

Director::Director() : impl_(std::make_unique<Impl>()) {}

Director::~Director() = default;

// ---- Resolution ----

void Director::setDesignResolution(float width, float height) {
    assert(width > 0 && height > 0 && "Director::setDesignResolution needs a positive width and height");
    if (width <= 0 || height <= 0) {
        log("Director: design resolution %gx%g ignored", width, height);
        return;
    }
    impl_->design = {width, height};
    dirty_ = true;
}

Size Director::getDesignSize() const { return impl_->design; }
Size Director::getVisibleSize() const { return impl_->design; }
Vec2 Director::getVisibleOrigin() const { return {0, 0}; }

void Director::setFrameSize(int pixelWidth, int pixelHeight) {
    // At least one pixel each way keeps the viewport scale above zero, which frameToDesign divides
    // by.
    impl_->frame = {static_cast<float>(std::max(pixelWidth, 1)), static_cast<float>(std::max(pixelHeight, 1))};
    hasView_ = true;
    dirty_ = true;
}

Size Director::getFrameSize() const { return hasView_ ? impl_->frame : impl_->design; }

// Fits the design into the frame at one scale and centres it, leaving bars where the shapes
// differ. A 640x1136 design in a 1080x1920 frame has the ratios 1.6875 and about 1.69; the smaller
// wins, giving 1080x1917 with 1.5 pixels free above and below.
Rect Director::getViewport() const {
    const Size frame = getFrameSize(), design = impl_->design;
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const float width = design.width * scale, height = design.height * scale;
    return {(frame.width - width) / 2, (frame.height - height) / 2, width, height};
}

// Undoes the viewport's offset and scale and flips y, since frame pixels count down from the top
// and design units up from the bottom. A pixel in the bars maps outside the design size.
Vec2 Director::frameToDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    const float scale = viewport.size.width / impl_->design.width;
    return {(pixel.x - viewport.origin.x) / scale, impl_->design.height - (pixel.y - viewport.origin.y) / scale};
}

// ---- Scenes ----

void Director::runWithScene(Scene* scene) {
    assert(scene && "Director::runWithScene was given a null scene: check the create() that made it");
    if (!scene) {
        log("Director: runWithScene without a scene; nothing runs");
        return;
    }
    if (impl_->running) {
        log("Director: runWithScene(%s) while a scene runs; replacing it", scene->getDescription().c_str());
        replaceScene(scene);
        return;
    }
    impl_->running = scene;
    scene->onEnter();
    dirty_ = true;
}

void Director::replaceScene(Scene* scene) {
    assert(scene && "Director::replaceScene was given a null scene: check the create() that made it");
    if (!scene) {
        log("Director: replaceScene without a scene; the running scene stays");
        return;
    }
    if (!impl_->running) return runWithScene(scene);
    // During a fade the running scene is the incoming one, so asking for it again lets the fade go
    // on.
    if (scene == impl_->running.get()) return;
    RefPtr<Scene> incoming(scene);  // the outgoing scene's teardown must not take the incoming one with it
    finishTransition();
    retire(impl_->running);
    impl_->running = incoming;
    scene->onEnter();
    dirty_ = true;
}

void Director::replaceSceneWithFade(Scene* scene, float duration, const Color3B& color) {
    assert(scene && "Director::replaceSceneWithFade was given a null scene: check the create() that made it");
    if (!scene) {
        log("Director: replaceSceneWithFade without a scene; the running scene stays");
        return;
    }
    if (!impl_->running) return runWithScene(scene);
    if (scene == impl_->running.get()) return;
    RefPtr<Scene> incoming(scene);
    finishTransition();
    impl_->touch.touchCancelled();  // input is off until the fade ends
    Impl::Fade& fade = impl_->fade;
    // The old scene is not exited here: it stays entered until finishTransition retires it, so
    // both scenes are live during the fade.
    fade.outgoing = std::move(impl_->running);
    fade.duration = std::max(duration, 0.0f);
    fade.elapsed = 0;
    fade.color = color;
    fade.startFrame = frames_;
    fade.active = true;
    impl_->running = incoming;
    scene->onEnter();
    dirty_ = true;
}

void Director::finishTransition() {
    Impl::Fade& fade = impl_->fade;
    if (!fade.active) return;
    // Cleared before the scene is retired, so a call back into the director from its onExit does
    // not end the same fade twice.
    fade.active = false;
    fade.elapsed = 0;
    retire(fade.outgoing);
    dirty_ = true;
}

Scene* Director::getRunningScene() const { return impl_->running.get(); }

bool Director::isInTransition() const { return impl_->fade.active; }

float Director::getTransitionProgress() const {
    const Impl::Fade& fade = impl_->fade;
    if (!fade.active) return 0;
    if (fade.duration <= 0) return 1;
    return static_cast<float>(std::min(1.0, fade.elapsed / fade.duration));
}

// ---- The loop ----

void Director::mainLoop(float dt) {
    if (!animating_) return;
    ++frames_;
    totalTime_ += dt;
    // A copy: a callback may add or remove callbacks (the changes count from the next frame).
    const auto frameStart = impl_->frameStart;
    for (const auto& [handle, callback] : frameStart) callback();
    impl_->scheduler.update(dt);
    impl_->actions.update(dt);
    Impl::Fade& fade = impl_->fade;
    // A fade begun by a callback or timer in this frame waits for the next one; otherwise it would
    // be charged time that passed before it started.
    if (fade.active && fade.startFrame != frames_) {
        fade.elapsed += dt;
        // The tolerance absorbs rounding in the summed steps: at 0.499995 of 0.5 seconds the fade
        // ends now and not a frame later.
        if (fade.elapsed + kTimeTolerance >= fade.duration) finishTransition();
    }
    if (renderer_) {
        buildDrawList(impl_->built);
        if (dirty_ || !impl_->built.sameAs(impl_->shown)) {
            std::swap(impl_->built, impl_->shown);
            renderer_->render(impl_->shown, getViewport(), impl_->design);
            dirty_ = false;
        }
    }
    // Last, so that objects autoreleased during the frame live through its updates and drawing.
    AutoreleasePool::current().drain();
}

double Director::secondsUntilWork() const {
    if (!animating_) return std::numeric_limits<double>::infinity();     // stopped: frames do nothing
    // Only rendering and nothing else in the loop clears dirty_, so without the renderer test a
    // host that draws nothing would get 0 on every call.
    if ((dirty_ && renderer_) || impl_->fade.active || impl_->touch.isTouchDown()) return 0;   // nothing draws without one
    if (impl_->actions.hasRunningActions()) return 0;
    return impl_->scheduler.secondsUntilDue();
}

int Director::addFrameStartCallback(std::function<void()> callback) {
    // Handles count from 1, so 0 names no callback and removing it does nothing.
    if (!callback) return 0;
    impl_->frameStart.emplace_back(++impl_->lastHandle, std::move(callback));
    return impl_->lastHandle;
}

void Director::removeFrameStartCallback(int handle) {
    auto& callbacks = impl_->frameStart;
    callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(),
                                   [handle](const auto& entry) { return entry.first == handle; }),
                    callbacks.end());
}

// ---- Services ----

Scheduler& Director::getScheduler() { return impl_->scheduler; }
ActionManager& Director::getActionManager() { return impl_->actions; }
TouchDispatcher& Director::getTouchDispatcher() { return impl_->touch; }
KeyDispatcher& Director::getKeyDispatcher() { return impl_->keys; }

void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    // Forgets the last list, as the new renderer has drawn nothing yet; dirty_ forces a first
    // frame even if the next list is empty too.
    impl_->shown.clear();
    dirty_ = true;
}

void Director::buildDrawList(DrawList& list) const {
    list.clear();
    const Impl::Fade& fade = impl_->fade;
    Scene* scene = impl_->running.get();
    uint8_t overlay = 0;
    if (fade.active) {
        // First half: the outgoing scene darkens to the colour; second half: the incoming one comes out of it.
        const float progress = getTransitionProgress();
        const bool firstHalf = progress < 0.5f;
        if (firstHalf) scene = fade.outgoing.get();
        // Opacity peaks where the scenes switch, hiding the change: progress 0.25 gives 127.5,
        // rounded to 128; 0.5 gives 255; 0.75 gives 128 again. Progress stays within 0 to 1, so
        // the result fits a byte.
        overlay = static_cast<uint8_t>(std::lround(255 * (firstHalf ? progress : 1 - progress) * 2));
    }
    if (scene) {
        scene->visitVisible([&list](Node& node, const Affine& world) {
            list.beginNode(&node, node.getGlobalZOrder());
            node.draw(list, world);
        });
    }
    list.sort();
    if (fade.active) {
        // After the sort, so that it covers everything whatever the global z-orders.
        list.beginNode(nullptr, std::numeric_limits<float>::max());
        const Size design = impl_->design;
        list.fill(Affine::identity(), {0, 0, design.width, design.height},
                  {fade.color.r, fade.color.g, fade.color.b, overlay});
    }
}

void Director::drawFrame() {
    if (!renderer_) return;
    // Built straight into the shown list, so the next mainLoop compares with what was drawn here.
    // No timer, action or fade advances.
    buildDrawList(impl_->shown);
    renderer_->render(impl_->shown, getViewport(), impl_->design);
    dirty_ = false;
}

void Director::reset() {
    // The fade's old scene goes first, then the running one, both before actions and timers are
    // swept, so that any their teardown starts are removed as well.
    finishTransition();
    impl_->touch.reset();
    impl_->keys.reset();
    retire(impl_->running);
    impl_->actions.removeAll();
    impl_->scheduler.removeAll();
    impl_->built.clear();
    impl_->shown.clear();
    AutoreleasePool::current().drain();
    renderer_ = nullptr;
    hasView_ = false;
    impl_->design = Impl::kDefaultDesign;
    totalTime_ = 0;
    frames_ = 0;
    animating_ = true;
    dirty_ = true;
}

}  // namespace engine
