// The magic hand's catches come with nothing spent for them: with the bar full they are refused with the
// full-bar notice and stay where they are, instead of being recorded and shown nowhere (a soft-lock: the
// fork, the spatula and the match box are each needed later).
#include "PlayFixture.h"
#include "game/constants/ObjectConstants.h"
#include "game/scenes/GameScene.h"

namespace {

struct Catch {
    const char* view;
    const char* widget;     // what the hand is used on
    int item;               // what it brings back
};

const Catch kCatches[] = {
    {"Giraffe", ObjectName::FACE, ItemManager::FORK},
    {"Branch", ObjectName::ITEM, ItemManager::PHOTOLER},
    {"ForkliftLookup", ObjectName::OBJ, ItemManager::MATCH_BOX},
};

// Five items that lie in the bar at some point of the game, none of them caught by the hand.
const int kFiveOthers[] = {ItemManager::BREAD, ItemManager::BROOM, ItemManager::CANDY, ItemManager::CUTTER,
                           ItemManager::DRIVER};

class FullBarGiftsTest : public PlayFixture {};

TEST_F(FullBarGiftsTest, TheHandsCatchWaitsForAFreeSlot) {
    for (const Catch& c : kCatches) {
        SCOPED_TRACE(c.view);
        restartFresh();
        GameScene* game = runReturningGame();
        for (int item : kFiveOthers) putInBar(item);
        hold(ItemManager::MAGIC_HAND);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 6);
        ObjectLayer* view = openAs<ObjectLayer>(game, c.view);

        tapNode(widget(view, c.widget));
        testing_support::advance(5.0);
        FrameLayer* notice = shownNotice();
        EXPECT_NE(notice, nullptr);
        EXPECT_FALSE(isGot(c.item));

        if (notice) notice->removeFromParent();
        game->getItemList()->removeItem(ItemManager::BREAD, true);
        testing_support::advance(0.5);
        tapNode(widget(view, c.widget));
        testing_support::advance(5.0);
        EXPECT_TRUE(isGot(c.item));
        EXPECT_GT(game->getItemList()->findSlot(c.item), 0) << "in the bar, where the player can take it";
    }
}

}  // namespace
