// Eases: the progress they hand to the inner action at chosen points, and eased tweens through frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "support/ActionFixture.h"

using namespace engine;

namespace {

// An inner action that only writes down the progress it is given.
class Recorder : public FiniteTimeAction {
public:
    // The inherited duration_ is set directly, so an ease wrapped around this action has a known
    // length to report.
    explicit Recorder(float duration) { duration_ = duration; }
    void step(float) override {}
    bool isDone() const override { return false; }
    void update(float progress) override { last = progress; }
    // Starts outside the 0 to 1 range used by the cases, so an ease that never passes progress on
    // fails the check instead of matching by luck.
    float last = -1;
};

enum class Kind { In, Out, InOut };

Ease* makeEase(Kind kind, FiniteTimeAction* inner, float rate) {
    switch (kind) {
        case Kind::In:
            return EaseIn::create(inner, rate);
        case Kind::Out:
            return EaseOut::create(inner, rate);
        case Kind::InOut:
            return EaseInOut::create(inner, rate);
    }
    // Reached only by a value outside the enumerators; every named kind returns from the switch.
    return nullptr;
}

TEST(EaseShape, HandsTheShapedProgressToTheInnerAction) {
    struct Case {
        Kind kind;
        float rate;
        float t;
        float expected;
    };
    // In raises t to the rate: 0.25 at rate 2 gives 0.0625. Out is its mirror: 1 - 0.75^2 =
    // 0.4375. InOut squeezes In into the first half and Out into the second: at rate 3, t 0.1
    // gives 0.2^3 / 2 = 0.004 and t 0.75 gives 1 - 0.5^3 / 2 = 0.9375. Rate 1 leaves t unchanged
    // in all three.
    const Case cases[] = {
        {Kind::In, 2, 0.25f, 0.0625f},    {Kind::In, 2, 0.5f, 0.25f},       {Kind::In, 3, 0.5f, 0.125f},
        {Kind::Out, 2, 0.25f, 0.4375f},   {Kind::Out, 2, 0.5f, 0.75f},      {Kind::Out, 3, 0.5f, 0.875f},
        {Kind::InOut, 2, 0.25f, 0.125f},  {Kind::InOut, 2, 0.5f, 0.5f},     {Kind::InOut, 2, 0.75f, 0.875f},
        {Kind::InOut, 3, 0.25f, 0.0625f}, {Kind::InOut, 3, 0.75f, 0.9375f}, {Kind::InOut, 3, 0.1f, 0.004f},
        {Kind::In, 1, 0.3f, 0.3f},        {Kind::Out, 1, 0.3f, 0.3f},       {Kind::InOut, 1, 0.3f, 0.3f},
        // Either side of the halves' meeting at 0.5.
        {Kind::InOut, 2, 0.45f, 0.405f},  {Kind::InOut, 2, 0.55f, 0.595f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " rate " << c.rate << " t " << c.t);
        // The test holds its own reference because it reads inner->last after the ease has run.
        auto inner = RefPtr<Recorder>::adopt(new Recorder(2));
        Ease* ease = makeEase(c.kind, inner.get(), c.rate);
        EXPECT_FLOAT_EQ(ease->getDuration(), 2) << "an ease lasts as long as what it wraps";
        ease->startWithTarget(nullptr);
        ease->update(c.t);
        EXPECT_NEAR(inner->last, c.expected, 1e-6);
    }
    AutoreleasePool::current().drain();
}

TEST(EaseShape, EndsAreExactForEveryRate) {
    for (Kind kind : {Kind::In, Kind::Out, Kind::InOut}) {
        for (float rate : {0.5f, 1.0f, 2.0f, 3.0f, 7.5f}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " rate " << rate);
            auto inner = RefPtr<Recorder>::adopt(new Recorder(1));
            Ease* ease = makeEase(kind, inner.get(), rate);
            ease->startWithTarget(nullptr);
            ease->update(0);
            // Compared exactly, unlike the curve points above: a rounding error at either end
            // would leave a finished tween just off its target.
            EXPECT_EQ(inner->last, 0.0f);
            ease->update(1);
            EXPECT_EQ(inner->last, 1.0f);
        }
    }
    AutoreleasePool::current().drain();
}

using EasedTween = testing_support::ActionFixture;

TEST_F(EasedTween, MovesAlongTheCurveAndEndsOnTheTarget) {
    struct Case {
        Kind kind;
        float rate;
        int frames;  // of a 1 s move from x 0 to 100
        float x;
    };
    // The expected x is 100 times the shaped progress at frames / 60. For InOut at rate 3, 15
    // frames is t 0.25, so 0.5^3 / 2 = 0.0625 and x is 6.25.
    const Case cases[] = {
        {Kind::In, 2, 30, 25},        {Kind::Out, 2, 30, 75}, {Kind::InOut, 3, 15, 6.25f},
        {Kind::InOut, 3, 45, 93.75f}, {Kind::In, 3, 60, 100}, {Kind::InOut, 2, 60, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << int(c.kind) << " rate " << c.rate << " frames " << c.frames);
        Node* mover = Node::create();
        scene_->addChild(mover);
        mover->runAction(makeEase(c.kind, MoveTo::create(1, Vec2(100, 0)), c.rate));
        run(c.frames);
        // Sixty frames complete the 1 s move, so the position must be exact and the action gone
        // from the node. Earlier stops allow for the rounding of summed frame times.
        if (c.frames == 60) {
            EXPECT_EQ(mover->getPositionX(), 100);
            EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
        } else {
            EXPECT_NEAR(mover->getPositionX(), c.x, 0.01);
        }
    }
}

}  // namespace
