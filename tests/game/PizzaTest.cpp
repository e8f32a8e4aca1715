// The pizza peel: the baked pizza taken off, cut with the pizza cutter, and its slices lit in turn.
#include "InventoryFixture.h"
#include "game/framework/Pizza.h"

using testing_support::advance;

class PizzaTest : public InventoryFixture {
protected:
    // Which of the slices "1" to "8" show, as their numbers.
    static std::vector<int> litSlices(const Pizza* pizza) {
        std::vector<int> lit;
        for (int k = 1; k <= 8; ++k) {
            if (part(pizza, "pizza/" + std::to_string(k))->isVisible()) lit.push_back(k);
        }
        return lit;
    }
};

TEST_F(PizzaTest, AnUncutPizzaLightsNoSlice) {
    startGame();
    give({Items::PIZZA_PEEL, Items::KEY});
    complete(ProgressManager::FIREPLACE_PIZZA_PEEL);
    auto* pizza = openCloseUp<Pizza>(Items::PIZZA_PEEL);
    ASSERT_NE(pizza, nullptr);
    tapNode(pizza);     // off the peel
    for (int selected : {int(Items::NONE), int(Items::KEY)}) {
        if (selected) select(selected);
        tapNode(pizza);
        EXPECT_TRUE(litSlices(pizza).empty());
        EXPECT_TRUE(effects().empty());
    }
}

TEST_F(PizzaTest, AnEmptyPeelDoesNothing) {
    startGame();
    give({Items::PIZZA_PEEL, Items::PIZZA_CUTTER});
    auto* peel = openCloseUp<Pizza>(Items::PIZZA_PEEL);
    ASSERT_NE(peel, nullptr);
    EXPECT_EQ(peel->getPicture(), "PizzaPeel.png");
    EXPECT_FALSE(part(peel, "peel/pizza")->isVisible());
    EXPECT_FALSE(part(peel, "peel/cut")->isVisible());
    select(Items::PIZZA_CUTTER);
    tapNode(peel);
    EXPECT_EQ(peel->getPicture(), "PizzaPeel.png");
    EXPECT_FALSE(items()->isUse(Items::PIZZA_CUTTER));
    EXPECT_TRUE(effects().empty());
}

// The cutter's run, timed from the tap: it fades in over 1 s, waits 0.5 s, strokes to (123, 318) and on
// to (318, 167) a second each, waits 0.5 s and fades out; the cut lines fade in from 5 s; input and
// buttons come back at 6 s.
TEST_F(PizzaTest, TheBakedPizzaComesOffThePeelAndIsCutWithTheCutter) {
    GameScene* game = startGame();
    give({Items::PIZZA_PEEL, Items::PIZZA_CUTTER});
    complete(ProgressManager::FIREPLACE_PIZZA_PEEL);
    auto* pizza = openCloseUp<Pizza>(Items::PIZZA_PEEL);
    ASSERT_NE(pizza, nullptr);
    EXPECT_TRUE(part(pizza, "peel/pizza")->isVisible());
    select(Items::PIZZA_CUTTER);

    tapNode(pizza);  // the first tap only takes the pizza off, whatever is selected
    EXPECT_EQ(pizza->getPicture(), "Pizza.png");
    EXPECT_FALSE(part(pizza, "peel/pizza")->isVisible());
    EXPECT_FALSE(part(pizza, "peel/cut")->isVisible());
    EXPECT_EQ(part(pizza, "pizza/cut")->getOpacity(), 0);
    EXPECT_FALSE(items()->isUse(Items::PIZZA_CUTTER));

    engine::Node* cutter = part(pizza, "pizza/action");
    engine::Node* cut = part(pizza, "pizza/cut");
    const engine::Vec2 start = cutter->getPosition();
    // A quarter into a fade (ease-in-out at rate 2) or a stroke (at rate 3), as far as those rates put it.
    const float fadeQuarter = static_cast<float>(testing_support::easeInOut(0.25, 2));
    const float strokeQuarter = static_cast<float>(testing_support::easeInOut(0.25, 3));
    auto expectNear = [](const engine::Vec2& at, const engine::Vec2& expected) {
        EXPECT_NEAR(at.x, expected.x, 1);
        EXPECT_NEAR(at.y, expected.y, 1);
    };
    tapNode(pizza);
    EXPECT_TRUE(items()->isUse(Items::PIZZA_CUTTER));
    EXPECT_EQ(bar()->findSlot(Items::PIZZA_CUTTER), 0);
    EXPECT_FALSE(game->getFooter()->isVisible());
    advance(0.25);
    EXPECT_NEAR(cutter->getOpacity(), 255 * fadeQuarter, 2);
    advance(0.75);      // 1 s
    EXPECT_EQ(cutter->getOpacity(), 255);
    advance(0.75);      // 1.75 s
    expectNear(cutter->getPosition(), start + (engine::Vec2{123, 318} - start) * strokeQuarter);
    advance(0.75);      // 2.5 s
    EXPECT_EQ(cutter->getPosition(), (engine::Vec2{123, 318}));
    advance(0.25);      // 2.75 s
    expectNear(cutter->getPosition(), engine::Vec2{123, 318} + engine::Vec2{318 - 123, 167 - 318} * strokeQuarter);
    advance(0.75);      // 3.5 s
    EXPECT_EQ(cutter->getPosition(), (engine::Vec2{318, 167}));
    advance(0.75);      // 4.25 s
    EXPECT_NEAR(cutter->getOpacity(), 255 * (1 - fadeQuarter), 2);
    advance(0.75);      // 5 s
    EXPECT_EQ(cutter->getOpacity(), 0);
    EXPECT_EQ(cut->getOpacity(), 0);
    advance(0.25);      // 5.25 s: the cut lines fade in the same way
    EXPECT_NEAR(cut->getOpacity(), 255 * fadeQuarter, 2);
    EXPECT_FALSE(tapGetsThrough());
    advance(0.7);       // 5.95 s: input and buttons are away for the whole 6 s
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_FALSE(game->getFooter()->isVisible());
    testing_support::frames(3);     // 6 s
    EXPECT_EQ(cut->getOpacity(), 255);
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_TRUE(game->getFooter()->isVisible());
    EXPECT_TRUE(litSlices(pizza).empty());
}

// Each tap on the cut pizza lights the next slice with a soft blink: the eighth shows "8", the ninth "1".
TEST_F(PizzaTest, TheSlicesLightOneAfterAnotherAndComeRound) {
    startGame();
    give({Items::PIZZA_PEEL});
    complete(ProgressManager::FIREPLACE_PIZZA_PEEL);
    markUsedInMemory(Items::PIZZA_CUTTER);
    auto* pizza = openCloseUp<Pizza>(Items::PIZZA_PEEL);
    ASSERT_NE(pizza, nullptr);
    EXPECT_TRUE(part(pizza, "peel/cut")->isVisible()) << "the peel shows the cut pizza";
    tapNode(pizza);
    EXPECT_EQ(part(pizza, "pizza/cut")->getOpacity(), 255);
    EXPECT_TRUE(effects().empty());

    for (int tap = 1; tap <= 9; ++tap) {
        SCOPED_TRACE(tap);
        tapNode(pizza);
        EXPECT_EQ(litSlices(pizza), (std::vector<int>{(tap - 1) % 8 + 1}));
        EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::BTN_CUTE, 0.2f}}));
    }
    closeCloseUp();

    pizza = openCloseUp<Pizza>(Items::PIZZA_PEEL);
    tapNode(pizza);
    tapNode(pizza);
    EXPECT_EQ(litSlices(pizza), (std::vector<int>{1})) << "a reopened close-up counts from the first slice";
}
