// The chocolate bar: one tap unwraps it, for good.
#include "InventoryFixture.h"
#include "game/framework/Chocolate.h"

// Follows one tap on the wrapped chocolate from its close-up to the progress record and the bar,
// then shows that a second tap is silent and a new close-up opens unwrapped.
class ChocolateTest : public InventoryFixture {};

TEST_F(ChocolateTest, ATapUnwrapsTheChocolateOnceAndTheBarShowsIt) {
    startGame();
    give({Items::KEY, Items::CHOCOLATE});
    auto* chocolate = openCloseUp<Chocolate>(Items::CHOCOLATE);
    ASSERT_NE(chocolate, nullptr);
    EXPECT_EQ(chocolate->getPicture(), "Chocolate_close.png");

    tapNode(chocolate);
    EXPECT_TRUE(ItemManager::isComplate(ProgressManager::CHOCOLATE_OPEN));
    EXPECT_EQ(chocolate->getPicture(), "Chocolate_open.png");
    // The chocolate was given after the key, so it sits in slot 2; the bar's picture name is the
    // close-up's with one more ".png" added.
    EXPECT_EQ(bar()->getSlotImage(2)->getPicture(), "Chocolate_open.png.png");
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::TRASH, 1.0f}}));

    tapNode(chocolate);
    EXPECT_TRUE(effects().empty());
    closeCloseUp();
    EXPECT_EQ(openCloseUp<Chocolate>(Items::CHOCOLATE)->getPicture(), "Chocolate_open.png");
}
