// The close-ups' common ground: the picture swap of a combination, and the tap wiring.
#include "InventoryFixture.h"
#include "game/framework/Chocolate.h"

using testing_support::advance;
using testing_support::frames;

class ItemLayerTest : public InventoryFixture {};

// Out over 0.5 s, the new picture, in over 0.5 s; at 1 s the callback and the success sound, and input
// and the navigation buttons come back.
TEST_F(ItemLayerTest, ChangeTextureSwapsThePictureThenCallsBack) {
    GameScene* game = startGame();
    give({Items::KEY});
    auto* widget = openCloseUp<ItemLayer>(Items::CHOCOLATE);
    ASSERT_NE(widget, nullptr);
    int calls = 0;
    widget->changeTexture("Key.png", [&calls] { ++calls; });
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_FALSE(game->getHeader()->isVisible());

    advance(0.25);
    EXPECT_GT(widget->getOpacity(), 0);
    EXPECT_LT(widget->getOpacity(), 255);
    EXPECT_EQ(widget->getPicture(), "Chocolate_close.png");
    advance(0.27);
    EXPECT_EQ(widget->getPicture(), "Key.png");
    EXPECT_LT(widget->getOpacity(), 30);
    EXPECT_EQ(calls, 0);
    advance(0.45);      // 0.97 s: everything still waits for the full second
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_FALSE(game->getHeader()->isVisible());
    frames(3);          // 1.02 s
    EXPECT_EQ(widget->getOpacity(), 255);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::GREATE, 1.0f}}));
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_TRUE(game->getHeader()->isVisible());
    advance(2);
    EXPECT_EQ(calls, 1);
}

// The nodes of a widget's scene file are drawn at the widget's opacity: hidden with the panel as the
// close-up starts, and fading with the picture during a swap.
TEST_F(ItemLayerTest, TheSceneFilesNodesFadeWithTheWidget) {
    startGame();
    give({Items::MIXER});
    items()->showItemViewLayer(Items::MIXER);
    ASSERT_NE(openView(), nullptr);
    auto* mixer = dynamic_cast<ItemLayer*>(openView()->getWidget());
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->getRoot()->getDisplayedOpacity(), 0);
    advance(0.35);
    EXPECT_EQ(mixer->getRoot()->getDisplayedOpacity(), 255);
    mixer->changeTexture("Mixer.png", nullptr);
    advance(0.25);
    ASSERT_LT(mixer->getDisplayedOpacity(), 200);
    EXPECT_NEAR(mixer->getRoot()->getDisplayedOpacity(), mixer->getDisplayedOpacity(), 1);
}

TEST_F(ItemLayerTest, TheTapWiringFiresOnATouchEndedOnTheWidgetOnly) {
    startGame();
    auto* widget = openCloseUp<ItemLayer>(Items::CHOCOLATE);
    int taps = 0;
    ItemLayer::setWidgetEvent(widget, [&taps] { ++taps; });
    const engine::Vec2 centre = widget->getWorldCentre();
    auto& touches = engine::Director::instance().getTouchDispatcher();
    touches.touchBegan(centre);
    touches.touchEnded({centre.x, 20});
    EXPECT_EQ(taps, 0);
    GameManager::isTouch = true;  // the memo pad does not silence a close-up
    tapNode(widget);
    EXPECT_EQ(taps, 1);
    GameManager::isTouch = false;
}
