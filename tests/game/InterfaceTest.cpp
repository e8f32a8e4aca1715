// The touch forwarder: what reaches the scene's hooks, and that it never keeps a touch from the widgets.
#include "game/app/Interface.h"

#include <string>
#include <vector>

#include "tests/game/ShellFixture.h"

namespace {

// A content layer that writes down every hook call.
class RecordingScene : public Orlun::Scene {
public:
    // The hooks write into one list, so a test can compare the kind, the place and the order of
    // the calls in one go.
    void touch(float x, float y) override { calls.push_back("touch " + at(x, y)); }
    void touchMoved(float x, float y) override { calls.push_back("moved " + at(x, y)); }
    void touchEnded(float x, float y) override { calls.push_back("ended " + at(x, y)); }
    void touchCancelled(float x, float y) override { calls.push_back("cancelled " + at(x, y)); }
    std::vector<std::string> calls;

private:
    // Cuts the coordinates to whole numbers, so 620.0 reads "620" and not "620.000000".
    static std::string at(float x, float y) {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
};

// The forwarder sits in the scene as a child of the recording layer, but SetUp() does not call
// setScene(): each test that wants forwarding does so itself, which leaves the case without a
// target testable.
class InterfaceTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::Scene* scene = testing_support::runNewScene();
        target = engine::createAndInit<RecordingScene>();
        scene->addChild(target);
        forwarder = Interface::create();
        forwarder->setGlobalZOrder(255);
        target->addChild(forwarder);
    }
    RecordingScene* target = nullptr;
    Interface* forwarder = nullptr;
    // Bound when the fixture is constructed, before SetUp() runs, so it relies on the Director
    // keeping the same dispatcher.
    engine::TouchDispatcher& touch = engine::Director::instance().getTouchDispatcher();
};

// The second touch is cancelled and leaves just its "touch 10,20". RecordingScene logs
// cancellations too, so a forwarded one would appear as a fifth entry.
TEST_F(InterfaceTest, ForwardsBeganMovedAndEndedButNotCancelled) {
    forwarder->setScene(target);
    touch.touchBegan({620, 500});
    touch.touchMoved({570, 505});
    touch.touchEnded({560, 505});
    touch.touchBegan({10, 20});
    touch.touchCancelled();
    const std::vector<std::string> expected = {"touch 620,500", "moved 570,505", "ended 560,505", "touch 10,20"};
    EXPECT_EQ(target->calls, expected);
}

TEST_F(InterfaceTest, WithoutATargetItDeclinesAndForwardsNothing) {
    // The touch is null, so the refusal has to come from the missing target, before any
    // coordinates are read.
    EXPECT_FALSE(forwarder->getTouchListener()->onTouchBegan(nullptr));
    testing_support::tap(320, 568);
    EXPECT_TRUE(target->calls.empty());
}

TEST_F(InterfaceTest, TheWidgetsBelowStillGetTheTouchButBlockingLayersAboveKeepItAway) {
    forwarder->setScene(target);
    int taps = 0;
    engine::Button* button = engine::Button::create();
    button->setContentSize({200, 200});
    button->setPosition(320, 568);
    button->addTouchEventListener([&](engine::Widget*, engine::Widget::TouchEventType type) {
        // A tap reports more than one event type to the widget, so counting ENDED alone gives one
        // per tap.
        if (type == engine::Widget::TouchEventType::ENDED) ++taps;
    });
    target->addChild(button);
    testing_support::tap(320, 568);
    EXPECT_EQ(taps, 1);
    // One tap makes two hook calls, began and ended, since the finger does not move.
    EXPECT_EQ(target->calls.size(), 2u);

    // The layer is transparent but still takes the touch: both counts stay where the first tap
    // left them, 1 and 2.
    BaseLayer* blocker = GameManager::createBlockingLayer(engine::Color4B::TRANSPARENT_BLACK);
    target->addChild(blocker);
    testing_support::tap(320, 568);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(target->calls.size(), 2u);
}

}  // namespace
