// Director: runs the frame loop of the game: the running scene, scene replacement with a fade through a
// colour, the design resolution with letter-boxing, the scheduler, the actions, touch dispatch, drawing
// and the autorelease pool.
// Needs: Scene, Scheduler, ActionManager, TouchDispatcher, DrawList, Renderer (optional: headless runs
// that take no screenshots draw nothing).
//
// A frame (mainLoop(dt)): frame-start callbacks, updates and timers, then actions, then the transition;
// then the frame is drawn when a renderer is set and the picture changed (or a redraw was asked for);
// last, the autorelease pool is drained.
//
// The fade transition: the outgoing scene goes to the colour in the first half of the duration, the
// incoming scene comes from it in the second half. The incoming scene enters (its actions start) when the
// transition starts; the outgoing scene exits and is released when it ends. Touches are ignored meanwhile.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class TouchDispatcher;
class KeyDispatcher;
class Renderer;
class DrawList;

class Director {
public:
    static Director& instance();

    // Resolution: the design area is shown whole, centred and letter-boxed inside the frame.
    void setDesignResolution(float width, float height);
    Size getDesignSize() const;
    Size getVisibleSize() const;                // the design size (the whole design area is shown)
    Vec2 getVisibleOrigin() const;              // (0, 0)
    Size getWinSize() const { return getDesignSize(); }
    void setFrameSize(int pixelWidth, int pixelHeight);     // the window or surface size in pixels
    Size getFrameSize() const;
    Rect getViewport() const;                   // where the design area lands, in frame pixels
    Vec2 frameToDesign(Vec2 pixel) const;       // a pixel (origin top left) to design points
    bool hasView() const { return hasView_; }   // a host has set a frame size
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    // Scenes
    void runWithScene(Scene* scene);            // the first scene, no transition
    void replaceScene(Scene* scene);            // at once
    void replaceSceneWithFade(Scene* scene, float duration, const Color3B& color);
    Scene* getRunningScene() const;             // the incoming scene during a transition
    bool isInTransition() const;
    float getTransitionProgress() const;        // 0 to 1 during a transition, 0 otherwise

    // The loop
    void mainLoop(float dt);                    // one frame; does nothing while stopped
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    double getTotalTime() const { return totalTime_; }      // seconds of frames run
    uint64_t getFrameCount() const { return frames_; }
    bool needsRedraw() const { return dirty_; } // something may have changed since the last draw
    // How long a host may wait before the next frame: 0 while a redraw, a transition, a touch, a running
    // action or a per-frame update needs frames; else until the first timer is due (infinity: none, or
    // the loop is stopped).
    // After waiting, the next mainLoop(dt) may take the whole time waited: only clock updates count it.
    double secondsUntilWork() const;
    void setNeedsRedraw() { dirty_ = true; }

    // Work done at the start of every frame, before timers (the texture cache delivers async loads here,
    // so the director need not know it). Returns a handle for removing it; kept across reset().
    int addFrameStartCallback(std::function<void()> callback);
    void removeFrameStartCallback(int handle);

    // Services
    Scheduler& getScheduler();
    ActionManager& getActionManager();
    TouchDispatcher& getTouchDispatcher();
    KeyDispatcher& getKeyDispatcher();           // the host's keys; its handler is dropped by reset()
    void setRenderer(Renderer* renderer);       // not owned; null: draw nothing
    Renderer* getRenderer() const { return renderer_; }
    void buildDrawList(DrawList& list) const;   // the current frame's commands, sorted
    void drawFrame();                           // draws now (shots); no-op without a renderer

    // Ends the run (hosts at the end, tests between cases): the running scene exits and is released, every
    // action, timer, pending touch and key handler is dropped, the pool drained; time and frames start again from 0, the
    // loop runs, and the resolution is the default again with no window and no renderer (a host that goes on
    // sets them again). Frame-start callbacks stay: they are the services' hooks, not the run's.
    void reset();

private:
    Director();
    ~Director();
    void finishTransition();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Renderer* renderer_ = nullptr;
    bool hasView_ = false;
    bool animating_ = true;
    bool dirty_ = true;
    double interval_ = 1.0 / 60;
    double totalTime_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace engine
