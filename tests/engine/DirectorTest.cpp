// The director: letter-boxing and window points, the order of a frame, redrawing only on change,
// replacing scenes (at once and with a fade: what is drawn, when the old scene goes, input meanwhile),
// stopping the loop and resetting, and how long a still scene lets a host sleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "support/ProbeNode.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::frames;
using testing_support::Journal;
using testing_support::ProbeNode;
using testing_support::ProbeScene;

namespace {

// Writes "render" for each frame handed to it.
class JournalRenderer : public Renderer {
public:
    // Shares the journal of the probe nodes, so that drawing takes its place in one sequence with
    // updates, timers and destruction.
    explicit JournalRenderer(Journal& journal) : journal_(journal) {}
    void render(const DrawList& list, const Rect& viewport, const Size&) override {
        journal_.push_back("render");
        // Copies of what the last call was given, for tests to look at after the frame; they keep
        // their old values while no frame is drawn.
        lastViewport = viewport;
        lastCommands = list.commands().size();
    }
    bool saveScreenshot(const std::string&) override { return false; }
    Size getOutputSize() const override { return {}; }
    Rect lastViewport;
    size_t lastCommands = 0;

private:
    Journal& journal_;
};

// The director is one object for the whole process, so the fixture resets the engine before a test
// and the director after it. The design size is set after the reset and is the basis of the
// viewport numbers below.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetEngine(scratch_.path());
        director().setDesignResolution(640, 1136);
    }
    void TearDown() override { director().reset(); }

    static Director& director() { return Director::instance(); }

    // A scene with two children, "NAME.1" drawn after "NAME.0", all journaled.
    ProbeScene* probeScene(const std::string& name) {
        ProbeScene* scene = ProbeScene::create(name, journal_);
        // Added in the reverse of their drawing order, so a journal that lists NAME.0 before
        // NAME.1 shows that the order by the second argument was followed and not the order of
        // adding.
        scene->addChild(ProbeNode::create(name + ".1", journal_), 1);
        scene->addChild(ProbeNode::create(name + ".0", journal_), 0);
        return scene;
    }

    // What the director would draw now: the first node drawn, and the alpha of the overlay (-1: none).
    std::pair<const Node*, int> picture() const {
        // Builds the list without running a frame, so looking at the picture moves neither the
        // clock nor a fade.
        DrawList list;
        director().buildDrawList(list);
        const Node* first = list.visitOrder().empty() ? nullptr : list.visitOrder().front();
        int overlay = -1;
        // A command that belongs to no node is taken for the fade's overlay. It is looked for at
        // the end of the list, since it must cover the scene drawn before it.
        if (!list.commands().empty() && list.commands().back().node == nullptr)
            overlay = list.commands().back().color.a;
        return {first, overlay};
    }

    testing_support::ScratchDir scratch_;
    Journal journal_;   // outlives the probes: TearDown ends the scene first
};

// One window size with the viewport expected for it, and one pixel to map back. Window points
// count y downwards and design points upwards, so the top-left corner of the viewport is design
// point (0, 1136).
struct ViewportCase {
    const char* name;
    int frameWidth, frameHeight;
    Rect viewport;
    Vec2 pixel, design;     // a window pixel (top-left origin) and the design point under it
};

class ViewportTest : public DirectorTest, public ::testing::WithParamInterface<ViewportCase> {};

// The scale is the smaller of width / 640 and height / 1136. For the 640 x 568 window that is
// min(1, 0.5) = 0.5, so the area is 320 x 568 with bars of (640 - 320) / 2 = 160. Pixel (160, 0)
// then maps to x = (160 - 160) / 0.5 = 0 and y = 1136 - 0 / 0.5 = 1136.
TEST_P(ViewportTest, TheDesignAreaIsCentredAtTheLargestScaleThatFits) {
    const ViewportCase& c = GetParam();
    director().setFrameSize(c.frameWidth, c.frameHeight);
    const Rect viewport = director().getViewport();
    EXPECT_NEAR(viewport.origin.x, c.viewport.origin.x, 1e-3);
    EXPECT_NEAR(viewport.origin.y, c.viewport.origin.y, 1e-3);
    EXPECT_NEAR(viewport.size.width, c.viewport.size.width, 1e-3);
    EXPECT_NEAR(viewport.size.height, c.viewport.size.height, 1e-3);
    const Vec2 design = director().frameToDesign(c.pixel);
    EXPECT_NEAR(design.x, c.design.x, 1e-3);
    EXPECT_NEAR(design.y, c.design.y, 1e-3);
    // The window's size changes the scale alone; scenes go on laying themselves out in design
    // units.
    EXPECT_EQ(director().getVisibleSize(), Size(640, 1136));
}

// Points in the bars are not clamped to the design area: in the last case pixel 0 lies 248 left of
// the viewport, at scale 1, and gives x = -248. A caller can tell from this that the point is
// outside.
INSTANTIATE_TEST_SUITE_P(
    Windows, ViewportTest,
    ::testing::Values(ViewportCase{"exact", 640, 1136, {0, 0, 640, 1136}, {0, 0}, {0, 1136}},
                      ViewportCase{"double", 1280, 2272, {0, 0, 1280, 2272}, {640, 2272}, {320, 0}},
                      // Bars left and right: the window is wider than the design area's shape.
                      ViewportCase{"square", 1136, 1136, {248, 0, 640, 1136}, {248 + 320, 568}, {320, 568}},
                      ViewportCase{"landscape", 640, 568, {160, 0, 320, 568}, {160, 0}, {0, 1136}},
                      // Bars above and below: narrower than the design area's shape.
                      ViewportCase{"tall", 320, 1136, {0, 284, 320, 568}, {320, 284 + 568}, {640, 0}},
                      ViewportCase{"a_bar_pixel_is_outside", 1136, 1136, {248, 0, 640, 1136}, {0, 0}, {-248, 1136}}),
    [](const auto& info) { return std::string(info.param.name); });

// Until a frame size is set, the design size stands in for it, so the viewport is the whole area
// at scale 1 and tests can run with no window.
TEST_F(DirectorTest, WithoutAWindowTheFrameIsTheDesignArea) {
    EXPECT_FALSE(director().hasView());
    EXPECT_EQ(director().getFrameSize(), Size(640, 1136));
    EXPECT_EQ(director().getViewport(), Rect(0, 0, 640, 1136));
    director().setFrameSize(100, 200);
    EXPECT_TRUE(director().hasView());
    EXPECT_EQ(director().getFrameSize(), Size(100, 200));
}

// Pins the order within a frame: callbacks, per-frame updates, timers, actions, drawing, and the
// pool last. What updates and actions change is therefore drawn in the same frame, and an object
// held by the pool alone lives until the drawing is done.
TEST_F(DirectorTest, AFrameRunsCallbacksTimersActionsDrawingThenDrainsThePool) {
    Scene* scene = testing_support::runNewScene();
    JournalRenderer renderer(journal_);
    director().setRenderer(&renderer);
    const int hook = director().addFrameStartCallback([this] { journal_.push_back("frame start"); });
    ProbeNode* node = ProbeNode::create("node", journal_);
    scene->addChild(node);
    node->scheduleUpdate();
    // With a delay of 0 the timer is due in the very next frame, so one frame is enough to show
    // every stage.
    node->scheduleOnce([this](float) { journal_.push_back("timer"); }, 0, "once");
    node->runAction(CallFunc::create([this] { journal_.push_back("action"); }));
    ProbeNode::create("loose", journal_);  // only the pool holds it
    // Drops what setting up the scene wrote, so the list below holds the frame's own entries.
    journal_.clear();
    frames(1);
    EXPECT_EQ(journal_,
              (Journal{"frame start", "update node", "timer", "action", "render", "~loose"}));
    EXPECT_EQ(director().getFrameCount(), 1u);
    EXPECT_NEAR(director().getTotalTime(), 1 / 60.0, 1e-6);
    director().removeFrameStartCallback(hook);
    journal_.clear();
    frames(1);
    // The callback is removed, the timer and the action are spent, and nothing on screen has
    // changed, so there is no drawing either. The update stays until it is unscheduled.
    EXPECT_EQ(journal_, (Journal{"update node"}));
}

// Frames go on running while drawing is left out: three frames with a still box draw once, and
// moving it adds one drawing over the next two frames. A redraw can also be asked for directly,
// and a new window size brings one by itself.
TEST_F(DirectorTest, AFrameIsRedrawnOnlyWhenSomethingOnScreenChanged) {
    Scene* scene = testing_support::runNewScene();
    JournalRenderer renderer(journal_);
    director().setRenderer(&renderer);
    Node* box = ColorLayer::create({255, 0, 0, 255}, 10, 10);
    scene->addChild(box);
    auto renders = [this] { return std::count(journal_.begin(), journal_.end(), "render"); };
    frames(3);
    EXPECT_EQ(renders(), 1);
    box->setPosition(5, 0);
    frames(2);
    EXPECT_EQ(renders(), 2);
    EXPECT_EQ(renderer.lastCommands, 1u);
    director().setNeedsRedraw();
    frames(1);
    EXPECT_EQ(renders(), 3);
    director().setFrameSize(1136, 1136);
    frames(1);
    EXPECT_EQ(renders(), 4);
    // The bars are (1136 - 640) / 2 = 248 wide, so the renderer was handed the viewport of the new
    // window size.
    EXPECT_EQ(renderer.lastViewport, Rect(248, 0, 640, 1136));
}

// A host may sleep while nothing needs frames: not while a redraw, an action, a per-frame update or a
// touch is pending; until the first timer is due; for ever with only a clock update, or when stopped.
TEST_F(DirectorTest, AStillSceneLetsTheHostSleepUntilItsFirstTimer) {
    Scene* scene = testing_support::runNewScene();
    JournalRenderer renderer(journal_);
    director().setRenderer(&renderer);
    const double forever = std::numeric_limits<double>::infinity();
    director().setNeedsRedraw();
    // Zero means that a frame is wanted now, and infinity that nothing will be due until something
    // from outside changes.
    EXPECT_EQ(director().secondsUntilWork(), 0);
    frames(1);
    EXPECT_EQ(director().secondsUntilWork(), forever);

    Node* clock = Node::create();
    scene->addChild(clock);
    clock->scheduleClockUpdate();
    EXPECT_EQ(director().secondsUntilWork(), forever);
    clock->schedule([](float) {}, 1.0f, "tick");
    frames(15);
    // 15 frames have used up 0.25 s of the timer's 1 s, which leaves 0.75 s to sleep.
    EXPECT_NEAR(director().secondsUntilWork(), 0.75, 1e-4);
    clock->unschedule("tick");

    clock->runAction(MoveBy::create(0.5f, {10, 0}));
    EXPECT_EQ(director().secondsUntilWork(), 0);
    // The move lasts 0.5 s, or 30 frames. The one more leaves room for the action to be gone and
    // the last redraw done before the host may sleep.
    frames(31);
    EXPECT_EQ(director().secondsUntilWork(), forever);
    RefPtr<Node> offstage(Node::create());
    offstage->runAction(MoveBy::create(0.5f, {10, 0}));
    EXPECT_EQ(director().secondsUntilWork(), forever) << "the actions of a node not in the scene wait, paused";

    Node* mover = Node::create();
    scene->addChild(mover);
    mover->scheduleUpdate();
    EXPECT_EQ(director().secondsUntilWork(), 0);
    mover->unscheduleUpdate();

    Node* pad = Node::create();
    pad->setContentSize({640, 1136});
    TouchListener* listener = TouchListener::create();
    // Returning true claims the touch, and a claimed touch keeps frames coming until it ends. The
    // pad covers the whole design area, so (10, 10) falls on it.
    listener->onTouchBegan = [](Touch*) { return true; };
    pad->addTouchListener(listener);
    scene->addChild(pad);
    director().getTouchDispatcher().touchBegan({10, 10});
    EXPECT_EQ(director().secondsUntilWork(), 0);
    director().getTouchDispatcher().touchEnded({10, 10});
    EXPECT_EQ(director().secondsUntilWork(), forever);

    // The update alone would ask for frames at once, as it did above, but a stopped loop outranks
    // it.
    mover->scheduleUpdate();
    director().stopAnimation();
    EXPECT_EQ(director().secondsUntilWork(), forever);
    director().setRenderer(nullptr);
}

// After a sleep the host steps the clock updates once with the whole time slept.
TEST_F(DirectorTest, AClockUpdateTakesTheWholeTimeSleptInOneFrame) {
    // Adds up the steps it is given, so any time clipped from a long one would show as a smaller
    // total than 12.5.
    struct Clock : Node {
        float counted = 0;
        void update(float dt) override { counted += dt; }
    };
    Scene* scene = testing_support::runNewScene();
    RefPtr<Clock> clock = RefPtr<Clock>::adopt(new Clock());
    scene->addChild(clock.get());
    clock->scheduleClockUpdate();
    director().mainLoop(12.5f);
    EXPECT_FLOAT_EQ(clock->counted, 12.5f);
}

// The journal is split at the return of the replacing call, because the two ways differ in which
// side of it the old scene leaves on.
struct ReplaceCase {
    const char* name;
    float fade;                 // 0: replaceScene
    Journal atOnce;             // journaled by the call itself
    int framesToEnd;
    Journal afterwards;         // journaled by the frames that follow
};

class ReplaceTest : public DirectorTest, public ::testing::WithParamInterface<ReplaceCase> {};

// A plain replacement ends the old scene and frees its tree before the new one enters. With a fade
// the new scene enters first, and both are alive until the fade is over.
TEST_P(ReplaceTest, TheOutgoingSceneExitsAndItsTreeIsReleasedInChildOrder) {
    const ReplaceCase& c = GetParam();
    director().runWithScene(probeScene("old"));
    // Without this frame the pool would still hold the old scene, and its destruction would be
    // missing from the entries written during the call.
    frames(1);  // the pool lets go: the director alone holds the scene
    ProbeScene* incoming = probeScene("new");
    journal_.clear();
    if (c.fade > 0)
        director().replaceSceneWithFade(incoming, c.fade, Color3B::WHITE);
    else
        director().replaceScene(incoming);
    EXPECT_EQ(journal_, c.atOnce);
    // The incoming scene counts as the running one as soon as the call returns, even though a fade
    // still draws the old one at first.
    EXPECT_EQ(director().getRunningScene(), incoming);
    journal_.clear();
    frames(c.framesToEnd);
    EXPECT_EQ(journal_, c.afterwards);
}

// The fade of 0.5 s takes 30 frames at 1/60 s, and the old scene's exit falls within them.
INSTANTIATE_TEST_SUITE_P(
    Ways, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"at_once",
                    0,
                    {"exit old", "exit old.0", "exit old.1", "~old", "~old.0", "~old.1", "enter new", "enter new.0",
                     "enter new.1"},
                    1,
                    {}},
        // The incoming scene enters as the fade starts; the outgoing one leaves when it ends.
        ReplaceCase{"fade",
                    0.5f,
                    {"enter new", "enter new.0", "enter new.1"},
                    30,
                    {"exit old", "exit old.0", "exit old.1", "~old", "~old.0", "~old.1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The timer that makes the call belongs to the scene being replaced, so freeing that scene inside
// the call would pull the timer's owner from under it. The exit still happens at once; the
// destruction waits.
TEST_F(DirectorTest, ASceneMayReplaceItselfFromItsOwnTimerAndGoesWhenTheCallReturns) {
    ProbeScene* old = probeScene("old");
    director().runWithScene(old);
    frames(1);
    // Created after the last frame drained the pool, so the pool still holds it when the timer
    // fires. From then on the director does.
    ProbeScene* incoming = probeScene("new");
    old->scheduleOnce(
        [this, incoming](float) {
            director().replaceScene(incoming);
            journal_.push_back("replaced");
        },
        0, "leave");
    journal_.clear();
    frames(1);
    // The scheduler holds the scene through its own call: the tree goes, whole, when the call returns.
    EXPECT_EQ(journal_, (Journal{"exit old", "exit old.0", "exit old.1", "enter new", "enter new.0", "enter new.1",
                                 "replaced", "~old", "~old.0", "~old.1"}));
}

// At most two scenes take part in a fade. Starting another finishes the first on the spot: a exits
// and is freed, b turns from incoming to outgoing without exiting, and c enters with the progress
// back at 0.
TEST_F(DirectorTest, ASecondFadeEndsTheFirstAtOnce) {
    director().runWithScene(probeScene("a"));
    frames(1);
    director().replaceSceneWithFade(probeScene("b"), 1, Color3B::WHITE);
    // Leaves the first fade at 10 of its 60 frames, so it is cut short well before its own end.
    frames(10);
    journal_.clear();
    director().replaceSceneWithFade(probeScene("c"), 1, Color3B::WHITE);
    EXPECT_EQ(journal_, (Journal{"exit a", "exit a.0", "exit a.1", "~a", "~a.0", "~a.1", "enter c", "enter c.0",
                                 "enter c.1"}));
    EXPECT_EQ(director().getTransitionProgress(), 0);
    EXPECT_EQ(picture().first->getName(), "b");  // now the outgoing scene
}

struct FadeStep {
    int frames;                 // frames run since the fade began
    float progress;
    bool outgoingDrawn;
    int overlay;                // the overlay's alpha, -1 when there is none
};

// The overlay's alpha is 255 * 2p in the first half and 255 * 2(1 - p) in the second, for progress
// p. At frame 12, p is 0.2 and alpha 102; at frame 54, p is 0.9 and alpha 51. The scenes change
// places at p = 0.5, where the overlay is opaque and hides the switch.
TEST_F(DirectorTest, TheFadeDrawsTheOldSceneIntoTheColourThenTheNewOneOutOfIt) {
    ProbeScene* outgoing = probeScene("old");
    director().runWithScene(outgoing);
    ProbeScene* incoming = probeScene("new");
    Node* mover = incoming->getChildByName("new.0");
    // Started before the scene is on stage, the action waits, paused, until the scene enters at
    // the start of the fade.
    mover->runAction(MoveBy::create(1, {60, 0}));
    director().replaceSceneWithFade(incoming, 1, {10, 20, 30});
    ASSERT_TRUE(director().isInTransition());

    // One second is 60 frames: the middle is frame 30.
    const FadeStep steps[] = {{0, 0, true, 0},     {12, 0.2f, true, 102}, {28, 28 / 60.0f, true, 238},
                              {30, 0.5f, false, 255}, {40, 2 / 3.0f, false, 170}, {54, 0.9f, false, 51}};
    int run = 0;
    for (const FadeStep& step : steps) {
        // Steps count from the start of the fade, so just the difference is run: from 12 to 28 is
        // 16 frames.
        frames(step.frames - run);
        run = step.frames;
        SCOPED_TRACE("after " + std::to_string(run) + " frames");
        EXPECT_NEAR(director().getTransitionProgress(), step.progress, 1e-4);
        const auto [first, overlay] = picture();
        EXPECT_EQ(first, step.outgoingDrawn ? static_cast<Node*>(outgoing) : incoming);
        EXPECT_EQ(overlay, step.overlay);
        // The outgoing scene keeps running to the end of the fade, even in the second half when it
        // is no longer drawn.
        EXPECT_TRUE(outgoing->isRunning());
    }
    // The incoming scene's actions run from the start of the fade.
    EXPECT_NEAR(mover->getPositionX(), 54, 1e-3);
    DrawList list;
    director().buildDrawList(list);
    EXPECT_EQ(list.commands().back().color, Color4B({10, 20, 30, 51}));
    // The overlay fills the design area, not just the parts the nodes cover.
    EXPECT_EQ(list.commands().back().dest, Rect(0, 0, 640, 1136));

    // 54 + 6 makes the 60 frames of the fade. Progress then goes back to 0 rather than staying at
    // 1, so isInTransition() is what tells a finished fade from a new one.
    frames(6);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getTransitionProgress(), 0);
    EXPECT_EQ(picture(), std::make_pair(static_cast<const Node*>(incoming), -1));
}

// The time of the frame in which the fade begins is not counted, as that time passed before the
// call. A fade of 0.1 s is 6 frames, so five later ones give 5/6 and the sixth ends it, seven
// frames in all.
TEST_F(DirectorTest, AFadeBegunDuringAFrameFirstAdvancesInTheNext) {
    Scene* scene = testing_support::runNewScene();
    RefPtr<Scene> incoming(Scene::create());
    scene->runAction(CallFunc::create([&incoming] {
        Director::instance().replaceSceneWithFade(incoming.get(), 0.1f, Color3B::BLACK);
    }));
    frames(1);
    EXPECT_EQ(director().getTransitionProgress(), 0);
    frames(5);
    EXPECT_NEAR(director().getTransitionProgress(), 5 / 6.0f, 1e-4);
    frames(1);
    EXPECT_FALSE(director().isInTransition());
}

// Frames 5e-6 s short of the fade's 0.1 s end it; 2e-5 s short do not.
TEST_F(DirectorTest, AFadeEndsWithin1e5SecondsOfItsLength) {
    // Float steps can add up to slightly less than the length, and the tolerance keeps such a sum
    // from costing one more frame. The two cases reach 0.099995 s and 0.09998 s, one on each side
    // of it.
    for (const double shortBy : {5e-6, 2e-5}) {
        SCOPED_TRACE(shortBy);
        testing_support::runNewScene();
        director().replaceSceneWithFade(Scene::create(), 0.1f, Color3B::BLACK);
        director().mainLoop(0.05f);
        director().mainLoop(static_cast<float>(0.05 - shortBy));
        EXPECT_EQ(director().isInTransition(), shortBy > 1e-5);
        // Ends the run, so that the second round does not start with the first one's scenes.
        director().reset();
    }
}

// A touch that is down when a fade starts gets a cancel in place of its end, so a listener that
// saw the beginning always hears how it finished. Touches during the fade reach neither scene.
TEST_F(DirectorTest, TouchesAreIgnoredWhileTheFadeRunsAndATouchDownIsCancelled) {
    Scene* outgoing = testing_support::runNewScene();
    auto listen = [this](Scene* scene, const std::string& name) {
        TouchListener* listener = TouchListener::create();
        // The name is captured by value, because the listener is called long after listen() has
        // returned and its parameter is gone.
        listener->onTouchBegan = [this, name](Touch*) {
            journal_.push_back("began " + name);
            return true;
        };
        listener->onTouchEnded = [this, name](Touch*) { journal_.push_back("ended " + name); };
        listener->onTouchCancelled = [this, name](Touch*) { journal_.push_back("cancelled " + name); };
        Node* node = Node::create();
        scene->addChild(node);
        node->addTouchListener(listener);
    };
    listen(outgoing, "old");
    Scene* incoming = Scene::create();
    listen(incoming, "new");
    TouchDispatcher& touch = director().getTouchDispatcher();

    touch.touchBegan({1, 1});
    director().replaceSceneWithFade(incoming, 0.5f, Color3B::WHITE);
    EXPECT_FALSE(touch.isTouchDown());
    touch.touchEnded({1, 1});       // the finger lifts: nothing is down any more
    frames(10);
    testing_support::tap(1, 1);     // during the fade
    EXPECT_EQ(touch.topmostNodeAt({1, 1}), nullptr);
    // With the 10 frames before, this makes the 30 of the 0.5 s fade, after which the new scene
    // takes touches.
    frames(20);
    ASSERT_FALSE(director().isInTransition());
    testing_support::tap(1, 1);
    EXPECT_EQ(journal_, (Journal{"began old", "cancelled old", "began new", "ended new"}));
}

// Stopped frames are lost, not saved up: after five of them the frame count, the clock and the
// timer stand where they stood, and starting again adds a single tick for a single frame.
TEST_F(DirectorTest, AStoppedLoopDoesNothingUntilStartedAgain) {
    Scene* scene = testing_support::runNewScene();
    int ticks = 0;
    // An interval of 0 makes the timer fire in each running frame, so ticks and frames can be
    // compared directly.
    scene->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    frames(2);
    director().stopAnimation();
    frames(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(director().getFrameCount(), 2u);
    EXPECT_NEAR(director().getTotalTime(), 2 / 60.0, 1e-6);
    director().startAnimation();
    frames(1);
    EXPECT_EQ(ticks, 3);
}

TEST_F(DirectorTest, ResetEndsTheRunAndStartsTheClockAgain) {
    director().runWithScene(probeScene("old"));
    JournalRenderer renderer(journal_);
    director().setRenderer(&renderer);
    // Held here and never added to the scene, so it outlives the reset. That shows that actions
    // and timers are cleared for nodes outside the scene too, not just as a result of freeing its
    // tree.
    RefPtr<Node> loose(ProbeNode::create("loose", journal_));
    loose->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    loose->schedule([](float) {}, 0, "tick");
    frames(3);
    // Stopped on purpose, so that isAnimating() being true afterwards can come from the reset
    // alone.
    director().stopAnimation();
    journal_.clear();
    director().reset();
    EXPECT_EQ(journal_, (Journal{"exit old", "exit old.0", "exit old.1", "~old", "~old.0", "~old.1"}));
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(loose->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(loose->isScheduled("tick"));
    EXPECT_EQ(director().getFrameCount(), 0u);
    EXPECT_EQ(director().getTotalTime(), 0);
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(director().getRenderer(), nullptr);
    EXPECT_FALSE(director().hasView());
}

}  // namespace
