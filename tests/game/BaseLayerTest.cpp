// The base layer: which touches it claims and swallows, and the tap wiring of widgets.
#include "game/framework/BaseLayer.h"

#include "tests/game/ShellFixture.h"

namespace {

using engine::Vec2;

// Runs touches through the Director's dispatcher on a title scene that SetUp has emptied, so a
// layer's claim, its swallowing and the order between layers are tested together. The node left
// after the emptying is kept in content, and what a test adds to it is what lies under the finger.
// A press is given as a point down and a point up, which lets a test release somewhere else than
// it pressed.
class BaseLayerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        run(SceneManager::TITLE);
        content = clearContent();
    }
    static void press(Vec2 down, Vec2 up) {
        auto& touch = engine::Director::instance().getTouchDispatcher();
        touch.touchBegan(down);
        touch.touchEnded(up);
    }
    Orlun::Scene* content = nullptr;
};

TEST_F(BaseLayerTest, ClaimsAndSwallowsExactlyTheTouchesInsideItsBox) {
    int below = 0;
    addProbeButton(&below);
    BaseLayer* layer = BaseLayer::create();
    layer->setContentSize({640, 400});
    layer->setPosition(0, 200);
    content->addChild(layer);
    struct Case {
        Vec2 point;
        bool claimed;
    };
    // The box spans x 0 to 640 and y 200 to 600 with its edges included: {640, 600} is claimed,
    // {320, 601} is not.
    const Case cases[] = {
        {{320, 300}, true}, {{320, 100}, false}, {{0, 200}, true}, {{640, 600}, true}, {{320, 601}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        engine::Touch touch(1, c.point);
        EXPECT_EQ(layer->onTouchBegan(&touch), c.claimed);
        const int before = below;
        testing_support::tap(c.point.x, c.point.y);
        EXPECT_EQ(below - before, c.claimed ? 0 : 1) << "a declined touch reaches the layers below";
    }
    layer->setSwallowTouches(false);
    testing_support::tap(320, 300);
    // Two of the five cases were declined and reached the probe, so this tap makes three.
    EXPECT_EQ(below, 3) << "a claimed touch that is not swallowed goes on";
}

TEST_F(BaseLayerTest, AWiredTapFiresOnlyOnReleaseOverTheWidgetAndNotWhileTheMemoPadIsShown) {
    engine::Button* button = engine::Button::create();
    button->setContentSize({100, 100});
    button->setPosition(320, 568);
    content->addChild(button);
    int taps = 0;
    BaseLayer::setWidgetEvent(button, [&] { ++taps; });

    press({320, 568}, {330, 560});
    EXPECT_EQ(taps, 1);
    press({320, 568}, {500, 900});
    EXPECT_EQ(taps, 1) << "released outside: no tap";
    GameManager::isTouch = true;
    press({320, 568}, {320, 568});
    EXPECT_EQ(taps, 1) << "the memo pad is shown";
    // The flag is static; left true, it would mute the press that checks the new wiring too.
    GameManager::isTouch = false;

    int replaced = 0;
    BaseLayer::setWidgetEvent(button, [&] { ++replaced; });
    press({320, 568}, {320, 568});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(replaced, 1) << "the new wiring replaces the old";
}

}  // namespace
