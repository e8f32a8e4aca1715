// The water bottle: one tap pulls the cork, for good; from then on the bottle is drawn without it and the
// cork lies beside it.
#include "InventoryFixture.h"
#include "game/framework/Water.h"

// Follows one tap on the close-up through the saved progress flag, the visible "open" part, the
// picture in the inventory bar and the sounds played.
class WaterTest : public InventoryFixture {};

TEST_F(WaterTest, ATapUncorksTheBottleOnceAndTheBarShowsIt) {
    startGame();
    give({Items::WATER});
    auto* water = openCloseUp<Water>(Items::WATER);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getPicture(), Water::PICTURE);
    EXPECT_EQ(part(water, "open")->getOpacity(), 0);

    tapNode(water);
    EXPECT_TRUE(ItemManager::isComplate(ProgressManager::WATER_OPEN));
    EXPECT_EQ(part(water, "open")->getOpacity(), 255);
    EXPECT_EQ(water->getPicture(), "Water_open.png") << "the cork is not drawn in the bottle and beside it";
    EXPECT_EQ(bar()->getSlotImage(1)->getPicture(), "Water_open.png.png");
    EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::CORK, 1.0f}}));

    tapNode(water);
    EXPECT_TRUE(effects().empty());
    closeCloseUp();

    water = openCloseUp<Water>(Items::WATER);
    EXPECT_EQ(water->getPicture(), "Water_open.png");
    EXPECT_EQ(part(water, "open")->getOpacity(), 255);
}
