// The hand, the magic and the magic hand: the glow while held, and the one combination.
#include "InventoryFixture.h"
#include "game/framework/MagicHand.h"

using testing_support::advance;
using testing_support::frames;

// Puts items in the bar, opens one in a MagicHand close-up, selects another and taps the widget. A
// valid pair changes the bar, the records and the widget's item within the tap itself, while the
// new picture and the sound are looked for a second later. The glow case sends separate touch
// phases instead of whole taps, since the glow lives between press and release.
class MagicHandTest : public InventoryFixture {};

// The two freed slots: the magic hand takes the first; the close-up then shows it and flies to it.
TEST_F(MagicHandTest, TheHandAndTheMagicBecomeTheMagicHandInTheFirstFreeSlot) {
    startGame();
    // The bar starts as key, hand, coin, magic. Combining frees the second and fourth slots, and
    // the new item goes into the second.
    give({Items::KEY, Items::HAND, Items::COIN, Items::MAGIC});
    auto* hand = openCloseUp<MagicHand>(Items::HAND);
    ASSERT_NE(hand, nullptr);
    select(Items::MAGIC);
    EXPECT_TRUE(hand->canAdd());

    tapNode(hand);
    EXPECT_EQ(slots(), (std::array<int, 6>{Items::KEY, Items::MAGIC_HAND, Items::COIN, 0, 0, 0}));
    EXPECT_TRUE(items()->isUse(Items::HAND));
    EXPECT_TRUE(items()->isUse(Items::MAGIC));
    EXPECT_TRUE(items()->isGet(Items::MAGIC_HAND));
    EXPECT_EQ(hand->getItemType(), Items::MAGIC_HAND);
    int closeUps = 0;
    // Close-ups are direct children of the current scene, so counting them there shows whether the
    // pickup opened another.
    for (engine::Node* child : SceneManager::getInstance()->getCurrentScene()->getChildren()) {
        closeUps += dynamic_cast<ItemViewLayer*>(child) ? 1 : 0;
    }
    EXPECT_EQ(closeUps, 1) << "no second close-up opens for the new item";
    EXPECT_EQ(items()->getCurrentItemType(), Items::NONE);
    EXPECT_TRUE(effects().empty()) << "no pickup sound inside a close-up";

    advance(1.0);
    EXPECT_EQ(hand->getPicture(), "MagicHand.png");
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::GREATE, 1.0f}}));

    engine::RefPtr<engine::Node> panel(openView()->getPanel());
    closeCloseUp();
    // Button 2 is the slot where the hand was: the flight follows the item now shown, not the one
    // the close-up was opened with.
    EXPECT_FLOAT_EQ(panel->getPositionX(), bar()->getSlotButton(2)->getPositionX());
}

TEST_F(MagicHandTest, OnlyTheHandWithTheMagicCombine) {
    startGame();
    give({Items::HAND, Items::MAGIC, Items::KEY, Items::MAGIC_HAND_2});
    struct Case {
        int shown;
        int selected;
        bool combines;
    };
    // The combining pair has to come last, because it uses up the hand and the magic that the
    // earlier cases need.
    const Case cases[] = {
        {Items::HAND, Items::NONE, false},       {Items::HAND, Items::KEY, false},
        {Items::MAGIC, Items::MAGIC, false},     {Items::MAGIC_HAND_2, Items::MAGIC, false},
        {Items::MAGIC, Items::HAND, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << ", selected " << c.selected);
        auto* widget = openCloseUp<MagicHand>(c.shown);
        ASSERT_NE(widget, nullptr);
        if (c.selected) select(c.selected);
        tapNode(widget);
        // findSlot gives 0 for an item that is not in the bar, so a result other than 0 means the
        // magic hand was made.
        EXPECT_EQ(bar()->findSlot(Items::MAGIC_HAND) != 0, c.combines);
        EXPECT_EQ(widget->getItemType(), c.combines ? Items::MAGIC_HAND : c.shown);
        // Lets the roughly one-second change of picture run out before the close-up is closed.
        advance(1.1);
        closeCloseUp();
    }
}

TEST_F(MagicHandTest, TheMagicHandGlowsWhileHeld) {
    startGame();
    give({Items::MAGIC_HAND, Items::HAND});
    auto& touches = engine::Director::instance().getTouchDispatcher();
    for (int item : {int(Items::MAGIC_HAND), int(Items::HAND)}) {
        SCOPED_TRACE(item);
        auto* widget = openCloseUp<MagicHand>(item);
        ASSERT_NE(widget, nullptr);
        engine::Node* glow = part(widget, "action");
        const engine::Vec2 centre = widget->getWorldCentre();
        touches.touchBegan(centre);
        EXPECT_EQ(glow->getOpacity(), item == Items::MAGIC_HAND ? 255 : 0);
        touches.touchEnded({centre.x, 30});  // released outside: cancelled
        EXPECT_EQ(glow->getOpacity(), 0);
        // A release inside the widget must put the glow out just as the cancelled touch did.
        touches.touchBegan(centre);
        touches.touchEnded(centre);
        EXPECT_EQ(glow->getOpacity(), 0);
        closeCloseUp();
    }
}
