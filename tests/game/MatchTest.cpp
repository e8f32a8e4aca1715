// The match stick and the match box: the box toggles open and shut, and the two become the match.
#include "InventoryFixture.h"
#include "game/framework/Match.h"

using testing_support::advance;

class MatchTest : public InventoryFixture {};

TEST_F(MatchTest, TheBoxOpensAndShutsWithAlternatingSoundsUntilTheMatchIsUsed) {
    startGame();
    give({Items::MATCH_BOX, Items::KEY});
    auto* box = openCloseUp<Match>(Items::MATCH_BOX);
    ASSERT_NE(box, nullptr);
    engine::Node* open = part(box, "open");
    // The opacity of "open" is the box's state as seen from here: 0 is shut, 255 is open.
    ASSERT_EQ(open->getOpacity(), 0);
    select(Items::KEY);  // any item but the stick leaves the box a box
    // Odd taps open and even ones shut: tap 1 gives 255 with the drawer sound, tap 2 gives 0 with
    // the door sound. Three taps show that the box can open again.
    for (int tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        tapNode(box);
        const bool nowOpen = tap % 2 == 1;
        EXPECT_EQ(open->getOpacity(), nowOpen ? 255 : 0);
        EXPECT_EQ(effects(), (Effects{{nowOpen ? SoundManager::fileName::DRAWER_OPEN
                                               : SoundManager::fileName::DOOR_CLOSE_LIGHT,
                                       0.3f}}));
    }
    closeCloseUp();

    markUsedInMemory(Items::MATCH);
    // The first widget went with its close-up, so the pointer must be fetched anew before the tap.
    box = openCloseUp<Match>(Items::MATCH_BOX);
    tapNode(box);
    EXPECT_EQ(part(box, "open")->getOpacity(), 0);
    EXPECT_TRUE(effects().empty());
}

TEST_F(MatchTest, TheStickAndTheBoxBecomeTheMatchEitherWayRound) {
    for (const auto& [shown, selected] : {std::pair{Items::MATCH_BOX, Items::MATCH_STICK},
                                          std::pair{Items::MATCH_STICK, Items::MATCH_BOX}}) {
        SCOPED_TRACE(shown);
        // The first pass spends both items, so the second needs a fresh disk to have them unused
        // again.
        restartFresh();
        startGame();
        give({Items::MATCH_STICK, Items::COIN, Items::MATCH_BOX});
        auto* widget = openCloseUp<Match>(shown);
        ASSERT_NE(widget, nullptr);
        select(selected);
        // The box starts open in this pass, so the opacity check after the tap shows that
        // combining shuts it.
        if (shown == Items::MATCH_BOX) part(widget, "open")->setOpacity(255);

        tapNode(widget);
        // Stick and box both leave before the match comes in, so it takes the first free slot, 1,
        // and slot 3 stays empty.
        EXPECT_EQ(slots(), (std::array<int, 6>{Items::MATCH, Items::COIN, 0, 0, 0, 0}));
        EXPECT_TRUE(items()->isUse(Items::MATCH_BOX));
        EXPECT_TRUE(items()->isUse(Items::MATCH_STICK));
        EXPECT_EQ(part(widget, "open")->getOpacity(), 0);
        EXPECT_TRUE(effects().empty()) << "no box sound when combining";
        // The bar and the records change at once, the widget only later: the picture by 0.55 s,
        // its item type by 1.05 s, with input held in between.
        EXPECT_EQ(widget->getItemType(), shown) << "the match comes with the new picture";
        EXPECT_FALSE(tapGetsThrough());

        advance(0.55);
        EXPECT_EQ(widget->getPicture(), "Match.png");
        advance(0.5);
        EXPECT_EQ(widget->getItemType(), Items::MATCH);
        EXPECT_EQ(effects(), (Effects{{SoundManager::fileName::GREATE, 1.0f}}));
        EXPECT_TRUE(tapGetsThrough());
    }
}

TEST_F(MatchTest, TheStickAloneDoesNothing) {
    startGame();
    give({Items::MATCH_STICK, Items::KEY});
    auto* stick = openCloseUp<Match>(Items::MATCH_STICK);
    for (int selected : {int(Items::NONE), int(Items::KEY), int(Items::MATCH_STICK)}) {
        // NONE counts as 0 and skips the select, so the first pass taps with nothing selected. The
        // last pass selects the stick itself, which must not combine with its own close-up.
        if (selected) select(selected);
        tapNode(stick);
        EXPECT_TRUE(effects().empty());
        EXPECT_EQ(stick->getItemType(), Items::MATCH_STICK);
        EXPECT_EQ(part(stick, "open")->getOpacity(), 0);
    }
}
