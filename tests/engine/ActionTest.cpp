// Timing of actions through real frames: when calls fire inside sequences, repeats, spawns and eases,
// leftover time, long frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "support/ActionFixture.h"

using namespace engine;

namespace {

using Mark = std::function<CallFunc*()>;

// One row of the timing table: an action to build, how long to run it, and the frames in which its
// calls must fire.
struct CallCase {
    const char* name;
    // The table is built before any test runs, so a row holds a builder and not an action. The
    // test passes in a Mark, and each call of it makes a new callback that records into that
    // test's own list.
    std::function<Action*(const Mark&)> build;
    int frames;                 // frames to run
    std::vector<int> expected;  // the frame of each call, in firing order
    bool endless = false;       // still running at the end
};

class CallFrameTest : public testing_support::ActionFixture,
                      public ::testing::WithParamInterface<CallCase> {};

// Runs one row on the fixture's node, frame by frame.
TEST_P(CallFrameTest, CallsFireInTheFirstFrameThatReachesTheirTime) {
    const CallCase& c = GetParam();
    std::vector<int> calls;
    node_->runAction(c.build([&] { return mark(calls); }));
    run(c.frames);
    // Comparing whole lists checks frames, order and number at once: a missing, late or repeated
    // call fails.
    EXPECT_EQ(calls, c.expected);
    // A finished action must also have left the node; only an endless one may remain.
    EXPECT_EQ(node_->getNumberOfRunningActions(), c.endless ? 1u : 0u);
}

// At 1/60 s a frame: 0.05 s is reached in frame 3, 0.1 s in frame 6.
const CallCase kCallCases[] = {
    {"delay_then_call", [](const Mark& m) { return Sequence::create(Delay::create(0.1f), m()); }, 10, {6}},
    {"two_halves",
     [](const Mark& m) { return Sequence::create(Delay::create(0.05f), m(), Delay::create(0.05f), m()); },
     10,
     {3, 6}},
    {"call_first_runs_in_the_first_frame",
     [](const Mark& m) { return Sequence::create(m(), Delay::create(0.1f), m()); },
     10,
     {1, 6}},
    {"zero_delay", [](const Mark& m) { return Sequence::create(Delay::create(0), m()); }, 3, {1}},
    {"mid_frame_time_waits_for_the_next_frame",
     [](const Mark& m) { return Sequence::create(Delay::create(0.04f), m()); },
     5,
     {3}},
    // Four 0.025 s waits end at 0.1 s only if each passes its leftover on (else each would take 2 frames).
    {"leftover_carries",
     [](const Mark& m) {
         // Each wait lasts 1.5 frames, so with the leftovers passed on they end at 1.5, 3, 4.5 and
         // 6 frames. Rounded up to 2 frames each, the call would come in frame 8.
         return Sequence::create(Delay::create(0.025f), Delay::create(0.025f), Delay::create(0.025f),
                                 Delay::create(0.025f), m());
     },
     10,
     {6}},
    {"nested_sequences",
     [](const Mark& m) {
         // The second inner sequence starts where the first ends, so its call comes at 0.05 + 0.05
         // = 0.1 s, frame 6.
         return Sequence::create(Sequence::create(Delay::create(0.05f), m()),
                                 Sequence::create(Delay::create(0.05f), m()));
     },
     10,
     {3, 6}},
    {"repeat_three",
     [](const Mark& m) { return Repeat::create(Sequence::create(Delay::create(0.05f), m()), 3); },
     15,
     {3, 6, 9}},
    {"repeat_of_a_call", [](const Mark& m) { return Repeat::create(m(), 3); }, 3, {1, 1, 1}},
    {"repeat_forever",
     [](const Mark& m) { return RepeatForever::create(Sequence::create(m(), Delay::create(0.05f))); },
     10,
     {1, 3, 6, 9},
     true},
    {"spawn_branches",
     [](const Mark& m) {
         // Both branches start together; one after the other, the second call would come at 0.15
         // s, frame 9.
         return Spawn::create(Sequence::create(Delay::create(0.05f), m()),
                              Sequence::create(Delay::create(0.1f), m()));
     },
     10,
     {3, 6}},
    {"spawn_call_fires_once", [](const Mark& m) { return Spawn::create(m(), Delay::create(0.05f)); }, 5, {1}},
    {"spawn_lasts_as_long_as_the_longest",
     [](const Mark& m) {
         // The call must wait for the 0.1 s branch: frame 3 would mean that the shorter one
         // decided, frame 9 that the two were added up.
         return Sequence::create(Spawn::create(Delay::create(0.05f), Delay::create(0.1f)), m());
     },
     10,
     {6}},
    // Eased time reaches 0.5 at t = sqrt(0.5) = 0.707 s (frame 43) with ease-in 2, at 0.293 s (frame 18)
    // with ease-out 2, and at 0.5 s with ease-in-out.
    {"ease_in_over_a_sequence",
     [](const Mark& m) {
         // The ease covers the whole 1 s sequence: t squared reaches 0.5 at 0.7071 s, which is
         // 42.4 frames, so the call fires in frame 43.
         return EaseIn::create(Sequence::create(Delay::create(0.5f), m(), Delay::create(0.5f)), 2);
     },
     70,
     {43}},
    {"ease_out_over_a_sequence",
     [](const Mark& m) {
         // Here 1 - (1 - t) squared reaches 0.5 at 0.2929 s, which is 17.6 frames, so the call
         // fires in frame 18.
         return EaseOut::create(Sequence::create(Delay::create(0.5f), m(), Delay::create(0.5f)), 2);
     },
     70,
     {18}},
    {"ease_in_out_calls_once_in_order",
     [](const Mark& m) {
         // The curve is symmetric, so the middle call stays at 0.5 s, frame 30. The ten frames
         // after the end at 60 would show a call that fired twice.
         return EaseInOut::create(Sequence::create(m(), Delay::create(0.5f), m(), Delay::create(0.5f), m()),
                                  2);
     },
     70,
     {1, 30, 60}},
    {"fade_out_then_call_under_an_ease",
     [](const Mark& m) { return EaseInOut::create(Sequence::create(FadeOut::create(0.5f), m()), 2); },
     40,
     {30}},
};

// The row's name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Timing, CallFrameTest, ::testing::ValuesIn(kCallCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ActionTiming = testing_support::ActionFixture;

// One frame of 1 s covers all 0.8 s of steps, so each must be finished exactly before the next
// begins.
TEST_F(ActionTiming, ALongFrameRunsEveryStepInOrderAndEndsExact) {
    node_->setPosition(1, 2);
    std::vector<std::string> seen;
    // Makes a callback that notes the position at the moment it fires. The label is captured by
    // value because the parameter is gone by then.
    auto at = [&](const char* label) {
        return CallFunc::create([&, label] {
            const Vec2 p = node_->getPosition();
            seen.push_back(std::string(label) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
        });
    };
    // From (1, 2) the first move ends at (11, 2) and the second at (11, 12); the fade leaves the
    // position alone, so "c" sees the same point as "b".
    node_->runAction(Sequence::create(MoveBy::create(0.3f, Vec2(10, 0)), at("a"),
                                      MoveBy::create(0.3f, Vec2(0, 10)), at("b"), FadeTo::create(0.2f, 7),
                                      at("c")));
    engine::Director::instance().mainLoop(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a 11.000000,2.000000", "b 11.000000,12.000000",
                                              "c 11.000000,12.000000"}));
    EXPECT_EQ(node_->getOpacity(), 7);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Frames that add up to within 1e-5 s of an end count as reaching it (6 frames of 1/60 s reach 0.1 s).
TEST_F(ActionTiming, TimeWithinTheToleranceOfItsEndCountsAsReached) {
    int fired = 0, rounds = 0;
    node_->setOpacity(0);
    node_->runAction(Sequence::create(Delay::create(0.3f), CallFunc::create([&] { ++fired; })));
    // Rounds end at 0.1, 0.2 and 0.3 s; the third counts only thanks to the tolerance.
    node_->runAction(
        RepeatForever::create(Sequence::create(Delay::create(0.1f), CallFunc::create([&] { ++rounds; }))));
    node_->runAction(FadeIn::create(0.3f));
    node_->runAction(MoveTo::create(0.3f, Vec2(100, 0)));
    // The frames add up to 0.299995 s, 5e-6 s short of 0.3 s and so within the tolerance.
    for (float dt : {0.1f, 0.1f, 0.099995f}) engine::Director::instance().mainLoop(dt);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(node_->getOpacity(), 255);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 0)) << "the last step lands on the end exactly";
    EXPECT_EQ(rounds, 3);
    // Four actions were started; only the endless repeat is left.
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

// The ends inside a composite allow the same 1e-5 s as the whole: two frames 5e-6 s short of 0.1 s reach a
// step, a round or a branch that ends there; 2e-5 s short do not.
TEST_F(ActionTiming, EndsInsideACompositeAreReachedWithin1e5Seconds) {
    // `reached` looks at an effect that appears only once the inner end has been passed: a number
    // of calls or a position.
    struct Case {
        const char* name;
        std::function<Action*(const Mark&)> build;
        std::function<bool(const Node*, const std::vector<int>&)> reached;
    };
    // Each composite lasts at least 0.2 s in all, so at about 0.1 s only an inner end can be
    // reached, not the end of the whole. The repeat calls at the start of each round, so a second
    // call proves that round two has begun.
    const Case cases[] = {
        {"a_sequence_step_then_a_call",
         [](const Mark& m) { return Sequence::create(Delay::create(0.1f), m(), Delay::create(0.1f)); },
         [](const Node*, const std::vector<int>& calls) { return calls.size() == 1; }},
        {"a_repeat_round_then_the_next_round_s_call",
         [](const Mark& m) { return Repeat::create(Sequence::create(m(), Delay::create(0.1f)), 3); },
         [](const Node*, const std::vector<int>& calls) { return calls.size() == 2; }},
        {"a_spawn_s_shorter_branch_on_its_end",
         [](const Mark&) { return Spawn::create(MoveBy::create(0.1f, Vec2(10, 0)), Delay::create(0.2f)); },
         [](const Node* n, const std::vector<int>&) { return n->getPositionX() == 10; }},
    };
    for (const Case& c : cases) {
        // The two frames add up to 0.099995 s in the first run and 0.09998 s in the second, on
        // either side of the 1e-5 s limit.
        for (const double shortBy : {5e-6, 2e-5}) {
            SCOPED_TRACE(testing::Message() << c.name << ", short by " << shortBy);
            Node* n = Node::create();
            scene_->addChild(n);
            std::vector<int> calls;
            n->runAction(c.build([&] { return mark(calls); }));
            Director::instance().mainLoop(0.05f);
            // The subtraction is done in double; the rounding to float afterwards is far smaller
            // than 5e-6.
            Director::instance().mainLoop(static_cast<float>(0.05 - shortBy));
            EXPECT_EQ(c.reached(n, calls), shortBy < 1e-5);
            // The composite is still unfinished, so its node leaves the scene before `calls` goes
            // out of scope.
            n->removeFromParent();
        }
    }
}

// A round takes 3 frames, so the end comes in frame 3 times the number of rounds. Zero rounds
// still take one frame, in which the empty action ends.
TEST_F(ActionTiming, RepeatRunsTheGivenNumberOfRoundsFromWhereEachEnded) {
    struct Case {
        unsigned times;
        int framesToEnd;
    };
    for (const Case c : {Case{0, 1}, Case{1, 3}, Case{2, 6}, Case{3, 9}}) {
        SCOPED_TRACE(c.times);
        Node* mover = Node::create();
        scene_->addChild(mover);
        // MoveBy is relative: each round adds 10 to where the last one stopped, so three rounds
        // end at 30.
        auto* repeat = Repeat::create(MoveBy::create(0.05f, Vec2(10, 0)), c.times);
        EXPECT_FLOAT_EQ(repeat->getDuration(), 0.05f * c.times);
        mover->runAction(repeat);
        run(c.framesToEnd - 1);
        // With zero rounds no frame has run yet, so there is nothing to check here.
        if (c.times > 0) {
            EXPECT_EQ(mover->getNumberOfRunningActions(), 1u);
        }
        run(1);
        EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
        // Three more frames are enough for one extra round, which would show in the position.
        run(3);
        EXPECT_EQ(mover->getPositionX(), 10.0f * c.times);
    }
}

// After 3 frames, 0.05 s, the fade is complete and the move is halfway, at 30 of 60.
TEST_F(ActionTiming, SpawnRunsBranchesTogetherForTheLongestOne) {
    node_->setOpacity(255);
    auto* spawn = Spawn::create(MoveBy::create(0.1f, Vec2(60, 0)), FadeOut::create(0.05f));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.1f);
    node_->runAction(spawn);
    run(3);
    EXPECT_EQ(node_->getOpacity(), 0);
    // The halfway point comes from summed frame times, so it gets a margin; the end below must be
    // exact.
    EXPECT_NEAR(node_->getPositionX(), 30, 0.01);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    run(3);
    EXPECT_EQ(node_->getPositionX(), 60);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Each step takes 3 frames. The two equal moves show where a step starts: had both taken their
// start when the sequence began, the node would end at (5, 5) and not at (10, 10).
TEST_F(ActionTiming, StepsOfASequenceStartFromTheStateTheStepBeforeLeft) {
    node_->setOpacity(255);
    node_->runAction(Sequence::create(FadeOut::create(0.05f), FadeTo::create(0.05f, 100),
                                      MoveBy::create(0.05f, Vec2(5, 5)), MoveBy::create(0.05f, Vec2(5, 5))));
    run(3);
    EXPECT_EQ(node_->getOpacity(), 0);
    run(3);
    EXPECT_EQ(node_->getOpacity(), 100);
    run(6);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 10));
}

}  // namespace
