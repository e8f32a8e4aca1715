// Per-frame updates and keyed timers: when they fire, what they are told, pausing with their node, and
// changes made from inside a callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "support/ProbeNode.h"
#include "support/TestSupport.h"

using namespace engine;
using testing_support::frames;
using testing_support::Journal;
using testing_support::ProbeNode;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetEngine(scratch_.path());
        scene_ = testing_support::runNewScene();
        node_ = Node::create();
        scene_->addChild(node_);
    }
    void TearDown() override { Director::instance().reset(); }

    static uint64_t frame() { return Director::instance().getFrameCount(); }

    testing_support::ScratchDir scratch_;
    Journal journal_;   // outlives the probes: TearDown ends the scene first
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

struct TimerCase {
    const char* name;
    float interval;
    bool once;
    int frames;
    std::vector<uint64_t> firingFrames;
    float firstDt;      // what the first call is told: the time since the timer started
};

class TimerTimingTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

// At 1/60 s a frame: 0.05 s is reached in frame 3, 0.1 s in frame 6 (within the tolerance).
TEST_P(TimerTimingTest, FiresInTheFirstFrameThatReachesTheIntervalAndAtMostOncePerFrame) {
    const TimerCase& c = GetParam();
    std::vector<uint64_t> fired;
    std::vector<float> told;
    auto callback = [&](float dt) {
        fired.push_back(frame());
        told.push_back(dt);
    };
    if (c.once)
        node_->scheduleOnce(callback, c.interval, "t");
    else
        node_->schedule(callback, c.interval, "t");
    frames(c.frames);
    EXPECT_EQ(fired, c.firingFrames);
    ASSERT_FALSE(told.empty());
    EXPECT_NEAR(told[0], c.firstDt, 1e-4);
    EXPECT_EQ(node_->isScheduled("t"), !c.once);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, TimerTimingTest,
    ::testing::Values(TimerCase{"every_frame", 0, false, 3, {1, 2, 3}, 1 / 60.0f},
                      TimerCase{"tenth", 0.1f, false, 13, {6, 12}, 0.1f},
                      TimerCase{"twentieth", 0.05f, false, 7, {3, 6}, 0.05f},
                      // The count starts again at each firing: 0.04 s needs 3 frames every time.
                      TimerCase{"between_frames", 0.04f, false, 9, {3, 6, 9}, 0.05f},
                      TimerCase{"shorter_than_a_frame", 0.001f, false, 3, {1, 2, 3}, 1 / 60.0f},
                      TimerCase{"once", 0.1f, true, 20, {6}, 0.1f},
                      TimerCase{"once_at_once", 0, true, 5, {1}, 1 / 60.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Frames 5e-6 s short of a timer's 0.1 s fire it; 2e-5 s short do not.
TEST_F(SchedulerTest, ATimerFiresWithin1e5SecondsOfItsInterval) {
    for (const double shortBy : {5e-6, 2e-5}) {
        SCOPED_TRACE(shortBy);
        std::vector<float> told;
        node_->scheduleOnce([&told](float since) { told.push_back(since); }, 0.1f, "t");
        Director::instance().mainLoop(0.05f);
        Director::instance().mainLoop(static_cast<float>(0.05 - shortBy));
        if (shortBy < 1e-5) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NEAR(told[0], 0.1 - shortBy, 1e-6) << "told the time that passed, not the interval";
        } else {
            EXPECT_TRUE(told.empty());
        }
        node_->unschedule("t");
    }
}

TEST_F(SchedulerTest, UpdatesRunEveryFrameBeforeTheTimersInOrderOfScheduling) {
    ProbeNode* first = ProbeNode::create("first", journal_);
    ProbeNode* second = ProbeNode::create("second", journal_);
    scene_->addChild(first);
    scene_->addChild(second);
    journal_.clear();
    first->schedule([this](float) { journal_.push_back("timer first"); }, 0, "t");
    second->scheduleUpdate();
    first->scheduleUpdate();
    first->scheduleUpdate();  // twice is still once a frame
    frames(2);
    EXPECT_EQ(journal_, (Journal{"update second", "update first", "timer first", "update second", "update first",
                                "timer first"}));
    first->unscheduleUpdate();
    journal_.clear();
    frames(1);
    EXPECT_EQ(journal_, (Journal{"update second", "timer first"}));
}

TEST_F(SchedulerTest, TimersWaitWhileTheirNodeIsNotRunningAndEndWithCleanup) {
    RefPtr<Node> node(ProbeNode::create("node", journal_));
    int ticks = 0;
    node->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    node->scheduleUpdate();
    frames(3);
    EXPECT_EQ(ticks, 0);
    scene_->addChild(node.get());
    frames(2);
    EXPECT_EQ(ticks, 2);

    // A scene that is not running yet does not start its nodes' timers either.
    RefPtr<Scene> other(Scene::create());
    node->removeFromParentAndCleanup(false);
    other->addChild(node.get());
    frames(2);
    EXPECT_EQ(ticks, 2);

    node->removeFromParent();  // cleanup: no timers are left to come back
    scene_->addChild(node.get());
    frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "update node"), 2);
}

TEST_F(SchedulerTest, ASecondTimerWithTheSameKeyReplacesTheFirst) {
    std::vector<std::string> calls;
    node_->schedule([&calls](float) { calls.push_back("old"); }, 0, "k");
    node_->schedule([&calls](float) { calls.push_back("new"); }, 0.05f, "k");
    node_->schedule([&calls](float) { calls.push_back("other"); }, 0.05f, "j");
    frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "other"}));
    node_->unschedule("k");
    EXPECT_FALSE(node_->isScheduled("k"));
    EXPECT_TRUE(node_->isScheduled("j"));
    node_->unscheduleAll();
    EXPECT_FALSE(node_->isScheduled("j"));
}

TEST_F(SchedulerTest, CallbacksMayChangeTimersAndTheTree) {
    std::vector<std::string> calls;
    // Replacing itself from inside its own call: the new one starts in the next frame.
    node_->schedule(
        [this, &calls](float) {
            calls.push_back("first " + std::to_string(frame()));
            node_->schedule([&calls](float) { calls.push_back("again " + std::to_string(frame())); }, 0, "self");
        },
        0, "self");
    // A timer that removes a node whose timer comes later in the same frame: that one does not fire.
    Node* victim = Node::create();
    scene_->addChild(victim);
    node_->scheduleOnce([victim](float) { victim->removeFromParent(); }, 0, "remover");
    victim->schedule([&calls](float) { calls.push_back("victim"); }, 0, "late");
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "again 2"}));
}

TEST_F(SchedulerTest, ANodeMayRemoveAndDestroyItselfFromItsOwnTimer) {
    Node* node = ProbeNode::create("node", journal_);
    scene_->addChild(node);
    frames(1);  // the pool lets go: the scene alone keeps it
    node->scheduleOnce([node](float) { node->removeFromParent(); }, 0.05f, "bye");
    frames(5);
    EXPECT_EQ(journal_, (Journal{"enter node", "exit node", "~node"}));
}

}  // namespace
