// Tweens through real frames: each starts from the node's state when it starts, is halfway after half
// its time and ends on its target exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "support/ActionFixture.h"

using namespace engine;

namespace {

// What a tween changes, and how near halfway must be (opacity is whole numbers).
struct Probe {
    // Returns the values as a list, so that one test body can check both a single number, such as
    // opacity, and a pair, such as x and y.
    std::function<std::vector<float>(const Node*)> read;
    double within;
};

// The margin of 1 is needed because a fade from 100 to 255 is at 177.5 halfway, which a whole
// number cannot hold: 177 and 178 both pass.
const Probe kOpacity{[](const Node* n) { return std::vector<float>{float(n->getOpacity())}; }, 1.0};
const Probe kPosition{[](const Node* n) {
                          return std::vector<float>{n->getPositionX(), n->getPositionY()};
                      },
                      0.01};
const Probe kRotation{[](const Node* n) { return std::vector<float>{n->getRotation()}; }, 0.01};
const Probe kScale{[](const Node* n) { return std::vector<float>{n->getScaleX(), n->getScaleY()}; }, 0.01};

// The set-up and the tween are kept as functions, not as ready objects, because the table is built
// at program start; they are called only in the test body, once there is a node to act on.
struct TweenCase {
    const char* name;
    std::function<void(Node*)> before;  // the state the tween starts from
    std::function<Action*()> make;      // a tween of 0.1 s (6 frames)
    Probe probe;
    std::vector<float> halfway;  // after 3 frames, within the probe's margin
    std::vector<float> end;      // after 6 frames, exactly
};

class TweenTest : public testing_support::ActionFixture, public ::testing::WithParamInterface<TweenCase> {};

// The order matters: the start state must be set before the tween is run, because the tween reads
// its start from the node.
TEST_P(TweenTest, GoesFromTheStartStateToTheTargetExactly) {
    const TweenCase& c = GetParam();
    c.before(node_);
    node_->runAction(c.make());
    run(3);
    const std::vector<float> halfway = c.probe.read(node_);
    ASSERT_EQ(halfway.size(), c.halfway.size());
    for (size_t i = 0; i < halfway.size(); ++i) {
        EXPECT_NEAR(halfway[i], c.halfway[i], c.probe.within) << "value " << i;
    }
    run(3);
    // No margin here: the floats must match to the bit, so the last frame has to land on the
    // target itself and not on an interpolated value that is merely close to it.
    EXPECT_EQ(c.probe.read(node_), c.end);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    run(2);
    EXPECT_EQ(c.probe.read(node_), c.end) << "a finished tween leaves the node alone";
}

// The rotation rows pin down the direction of the turn. From 350 to 10 the short way is +20, so
// halfway reads 360, yet the end is 10 as asked, not 370. From 730 to 0, 730 is two turns plus 10,
// so the tween goes back 10 and passes 725. To 185 it goes back 175, passing -87.5. To -180 both
// ways are equally long and it goes up, passing 90. The rotate-by row is not shortened: 10 plus
// 720 passes 370 and ends on 730.
const TweenCase kTweenCases[] = {
    {"fade_in_from_current",
     [](Node* n) { n->setOpacity(100); },
     [] { return FadeIn::create(0.1f); },
     kOpacity,
     {177.5f},
     {255}},
    {"fade_out_from_current",
     [](Node* n) { n->setOpacity(200); },
     [] { return FadeOut::create(0.1f); },
     kOpacity,
     {100},
     {0}},
    {"fade_to_down",
     [](Node* n) { n->setOpacity(250); },
     [] { return FadeTo::create(0.1f, 50); },
     kOpacity,
     {150},
     {50}},
    {"fade_in_when_already_opaque",
     [](Node* n) { n->setOpacity(255); },
     [] { return FadeIn::create(0.1f); },
     kOpacity,
     {255},
     {255}},
    {"move_to",
     [](Node* n) { n->setPosition(10, 20); },
     [] { return MoveTo::create(0.1f, Vec2(110, -20)); },
     kPosition,
     {60, 0},
     {110, -20}},
    {"move_by_ends_on_start_plus_delta",
     [](Node* n) { n->setPosition(0.1f, -640); },
     [] { return MoveBy::create(0.1f, Vec2(0.7f, 640)); },
     kPosition,
     {0.45f, -320},
     {0.1f + 0.7f, 0}},
    {"rotate_to_the_short_way_up",
     [](Node* n) { n->setRotation(350); },
     [] { return RotateTo::create(0.1f, 10); },
     kRotation,
     {360},
     {10}},
    {"rotate_to_the_short_way_down",
     [](Node* n) { n->setRotation(10); },
     [] { return RotateTo::create(0.1f, 350); },
     kRotation,
     {0},
     {350}},
    {"rotate_to_three_quarters_goes_back_a_quarter",
     [](Node* n) { n->setRotation(0); },
     [] { return RotateTo::create(0.1f, 270); },
     kRotation,
     {-45},
     {270}},
    {"rotate_to_from_past_two_turns",
     [](Node* n) { n->setRotation(730); },
     [] { return RotateTo::create(0.1f, 0); },
     kRotation,
     {725},
     {0}},
    {"rotate_to_just_past_a_half_turn_goes_back",
     [](Node* n) { n->setRotation(0); },
     [] { return RotateTo::create(0.1f, 185); },
     kRotation,
     {-87.5f},
     {185}},
    {"rotate_to_a_half_turn_either_way_goes_clockwise",
     [](Node* n) { n->setRotation(0); },
     [] { return RotateTo::create(0.1f, -180); },
     kRotation,
     {90},
     {-180}},
    {"rotate_by_whole_turns",
     [](Node* n) { n->setRotation(10); },
     [] { return RotateBy::create(0.1f, 720); },
     kRotation,
     {370},
     {730}},
    {"scale_to",
     [](Node* n) { n->setScale(1); },
     [] { return ScaleTo::create(0.1f, 2); },
     kScale,
     {1.5f, 1.5f},
     {2, 2}},
    {"scale_to_per_axis",
     [](Node* n) { n->setScale(1, 3); },
     [] { return ScaleTo::create(0.1f, 2, 0.5f); },
     kScale,
     {1.5f, 1.75f},
     {2, 0.5f}},
};

// The row's name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenTest, ::testing::ValuesIn(kTweenCases),
                         [](const auto& info) { return std::string(info.param.name); });

using TweenStart = testing_support::ActionFixture;

// A tween captures its start when it is run; in a sequence, when its step is reached.
TEST_F(TweenStart, ATweenInASequenceStartsFromTheStateWhenItsStepBegins) {
    // Starting opaque makes a wrong capture visible: a fade in that took 255 as its start when the
    // sequence was run would never show a value below 255.
    node_->setOpacity(255);
    node_->runAction(Sequence::create(Delay::create(0.05f), FadeIn::create(0.05f)));
    run(1);
    node_->setOpacity(55);  // changed while the delay runs: the fade must start from here
    // At 60 frames a second the 0.05 s delay takes three frames, so it ends in frame 3 and the
    // fade has not yet moved the opacity.
    run(2);
    EXPECT_EQ(node_->getOpacity(), 55);
    run(2);  // 1/3 of the 0.05 s fade has passed after frame 4, 2/3 after frame 5
    // 55 plus two thirds of 200 is 188.33; the margin allows for the whole-number opacity.
    EXPECT_NEAR(node_->getOpacity(), 55 + 200 * 2 / 3.0, 1.0);
    run(1);
    EXPECT_EQ(node_->getOpacity(), 255);
}

TEST_F(TweenStart, AFadeShowsTheNearestWholeOpacity) {
    node_->setOpacity(0);
    // Both checked values have a fraction of .67, so cutting off the fraction would give 16 and 66
    // and fail.
    node_->runAction(FadeTo::create(0.1f, 100));
    run(1);
    EXPECT_EQ(node_->getOpacity(), 17) << "100 / 6 = 16.67";
    run(3);
    EXPECT_EQ(node_->getOpacity(), 67) << "400 / 6 = 66.67";
}

TEST_F(TweenStart, ShowAndHideActInTheFrameTheyAreReached) {
    node_->setVisible(true);
    // Hide takes no frame of its own: the three frames of delay count from frame 1, the one that
    // hides the node, and Show acts in frame 3, where the delay ends.
    node_->runAction(Sequence::create(Hide::create(), Delay::create(0.05f), Show::create()));
    run(1);
    EXPECT_FALSE(node_->isVisible());
    run(1);
    EXPECT_FALSE(node_->isVisible());
    run(1);
    EXPECT_TRUE(node_->isVisible());
}

}  // namespace
