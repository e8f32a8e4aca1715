// The inventory bar: slots filled and emptied, their looks, the restore from the table, the slot taps
// with their four cases, positions, and the menu button.
#include <algorithm>
#include <array>

#include "InventoryFixture.h"
#include "engine/base/Log.h"
#include "game/aids/MenuLayer.h"

using testing_support::advance;
using testing_support::frames;
namespace Keys = CsvConstants::Keys::Item;

namespace {

using Slots = std::array<int, ItemListLayer::SLOT_COUNT>;

// Slots are numbered from 1 here, as in the loops and taps below. Both marks must hold together: a
// white button over a dimmed picture is neither selected nor idle, so a slot changed only halfway
// fails this check and looksIdle alike.
bool looksSelected(int slot) {
    ItemListLayer* bar = ItemManager::getInstance()->getItemListLayer();
    return bar->getSlotButton(slot)->getColor() == engine::Color3B::WHITE &&
           bar->getSlotImage(slot)->getOpacity() == 255;
}

// Grey at half strength with the picture at 64 of 255, about a quarter. Visibility is not part of
// it, so an empty, hidden slot passes as well as a filled one that is not selected.
bool looksIdle(int slot) {
    ItemListLayer* bar = ItemManager::getInstance()->getItemListLayer();
    return bar->getSlotButton(slot)->getColor() == engine::Color3B{128, 128, 128} &&
           bar->getSlotImage(slot)->getOpacity() == 64;
}

// The input blockers on the current scene (their global z-order is 1000), for telling one from another.
void collectBlockers(engine::Node* node, std::vector<engine::Node*>* found) {
    // The node itself is tested before its children, so the scene root counts too. Finds are
    // appended to the list, which the caller must hand over empty.
    if (node->getGlobalZOrder() == 1000) found->push_back(node);
    for (engine::Node* child : node->getChildren()) collectBlockers(child, found);
}

// The pointers are a snapshot and do not keep the nodes alive. Compare their addresses with a
// later snapshot, and hold a RefPtr before asking a node anything after frames have run.
std::vector<engine::Node*> blockers() {
    std::vector<engine::Node*> found;
    collectBlockers(SceneManager::getInstance()->getCurrentScene(), &found);
    return found;
}

}  // namespace

class ItemListLayerTest : public InventoryFixture {};

TEST_F(ItemListLayerTest, ANewBarIsEmptyWithEverySlotGreyAndDim) {
    startGame();
    EXPECT_EQ(slots(), (Slots{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bar()->getSelectedItem(), 0);
    // Slot numbers run from 1 to SLOT_COUNT, while the array from slots() counts from 0: slot 2 is
    // slots()[1].
    for (int slot = 1; slot <= ItemListLayer::SLOT_COUNT; ++slot) {
        EXPECT_TRUE(looksIdle(slot)) << "slot " << slot;
        EXPECT_FALSE(bar()->getSlotButton(slot)->isVisible()) << "slot " << slot;
    }
}

// Items do not move up when one before them goes. The coin leaves a hole in slot 2, the card stays
// in slot 3, and the hammer then takes the first free slot, which is 2 and not 4.
TEST_F(ItemListLayerTest, ASpentItemFreesItsSlotForTheNextPickup) {
    startGame();
    give({Items::KEY, Items::COIN, Items::CARD});
    EXPECT_EQ(slots(), (Slots{Items::KEY, Items::COIN, Items::CARD, 0, 0, 0}));
    // A thumbnail's name is the close-up picture's name with a second ".png" after it, so the
    // doubled ending is what the bar is expected to ask for.
    EXPECT_EQ(bar()->getSlotImage(2)->getPicture(), "Coin.png.png");

    items()->removeItem(Items::COIN);
    EXPECT_EQ(slots(), (Slots{Items::KEY, 0, Items::CARD, 0, 0, 0}));
    EXPECT_FALSE(bar()->getSlotButton(2)->isVisible());
    EXPECT_EQ(bar()->getSlotImage(2)->getPicture(), ItemListLayer::CLEAR_PICTURE);
    EXPECT_TRUE(items()->isUse(Items::COIN));
    // The count is of items held, not of the last slot filled: the key in 1 and the card in 3 make
    // 2.
    EXPECT_EQ(bar()->getCurrentItemCount(), 2);

    give({Items::HAMMER});
    EXPECT_EQ(slots(), (Slots{Items::KEY, Items::HAMMER, Items::CARD, 0, 0, 0}));
    EXPECT_TRUE(bar()->getSlotButton(2)->isVisible());
    EXPECT_TRUE(looksIdle(2));
    EXPECT_EQ(bar()->getSlotImage(2)->getPicture(), "Hammer.png.png");
}

TEST_F(ItemListLayerTest, AddingRecordsTheItemAsGotOnDiskAndNeverTwiceInTheBar) {
    startGame();
    give({Items::KEY, Items::KEY});
    EXPECT_EQ(slots(), (Slots{Items::KEY, 0, 0, 0, 0, 0}));
    // The restart makes the answers below come from the saved table, so a pickup noted only in
    // memory would fail here.
    restartProcess();
    EXPECT_TRUE(items()->isGet(Items::KEY));
    EXPECT_FALSE(items()->isUse(Items::KEY));
}

TEST_F(ItemListLayerTest, RemovingOnlyForTheBarRecordsNothingAndAnAbsentItemIsNotRecorded) {
    startGame();
    give({Items::KEY});
    // This empties the slot but leaves the used mark alone, unlike removeItem, which does both for
    // an item that is in the bar.
    items()->removeForItemListLayer(Items::KEY);
    EXPECT_EQ(slots(), (Slots{0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(items()->isUse(Items::KEY));

    // The coin was never picked up, so no slot holds it, and removeItem must then leave its used
    // mark unset.
    items()->removeItem(Items::COIN);
    EXPECT_FALSE(items()->isUse(Items::COIN));
}

TEST_F(ItemListLayerTest, AFullBarRecordsAPickupButShowsItNowhere) {
    startGame();
    give({Items::BREAD, Items::BROOM, Items::CANDY, Items::CARD, Items::COIN, Items::KEY});
    EXPECT_EQ(items()->getCurrentItemCount(), 6);
    // The seventh item finds all six slots taken. None of the six gives way, yet the got mark is
    // still set.
    give({Items::HAMMER});
    EXPECT_EQ(slots(), (Slots{Items::BREAD, Items::BROOM, Items::CANDY, Items::CARD, Items::COIN, Items::KEY}));
    EXPECT_TRUE(items()->isGet(Items::HAMMER));
}

TEST_F(ItemListLayerTest, ANewSceneRestoresTheGotUnusedItemsInTableOrderWithoutCloseUpsOrSounds) {
    startGame();
    // The marks are set out of table order on purpose: the strawberry comes first here but last in
    // the bar. The casts give the list a single type, since 1101 is a plain int and the others are
    // enumerators.
    for (int item : {int(Items::STRAWBERRY), int(Items::BROOM), int(Items::KEY), int(Items::HAND), 1101}) markGotInMemory(item);
    markUsedInMemory(Items::KEY);
    // The marks live in memory until saved, and the restart that follows would lose them.
    CsvManager::getInstance()->saveAll();
    restartProcess();

    startGame();
    // A gingerbread figure (above 1100) never enters the bar, even one got and not used; the spent key
    // stays out.
    EXPECT_EQ(slots(), (Slots{Items::BROOM, Items::HAND, Items::STRAWBERRY, 0, 0, 0}));
    EXPECT_EQ(openView(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewOpen);
    EXPECT_EQ(bar()->getSelectedItem(), 0);
    // Only the pickup sound is ruled out, as the scene may play others while it starts.
    for (const auto& [file, volume] : effects()) EXPECT_NE(file, SoundManager::fileName::ITEM_GET);
}

TEST_F(ItemListLayerTest, APickupOpensItsCloseUpWithTheSoundUnlessAnotherIsOpen) {
    startGame();
    items()->addItem(Items::KEY);
    ASSERT_NE(openView(), nullptr);
    EXPECT_EQ(openView()->getItemType(), Items::KEY);
    EXPECT_EQ(effects(), (std::vector<std::pair<std::string, float>>{{SoundManager::fileName::ITEM_GET, 1.0f}}));

    ItemViewLayer* first = openView();
    // The same pointer afterwards shows that the key's close-up was left open and not replaced by
    // one of the same kind. The empty effects list covers the coin alone, because the check above
    // already took the key's sound.
    items()->addItem(Items::COIN);
    EXPECT_EQ(openView(), first);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(slots(), (Slots{Items::KEY, Items::COIN, 0, 0, 0, 0}));
}

// First tap selects with the switch-on sound; a second opens the close-up; a tap on another slot while a
// close-up is open only moves the selection; a second tap there replaces the close-up 0.2 s later, with
// input blocked meanwhile; a tap on the slot whose close-up is open does nothing.
TEST_F(ItemListLayerTest, SlotTapsSelectThenOpenThenSwitchCloseUps) {
    startGame();
    give({Items::KEY, Items::COIN});

    tapSlot(1);
    EXPECT_EQ(bar()->getSelectedItem(), Items::KEY);
    EXPECT_TRUE(looksSelected(1));
    EXPECT_TRUE(looksIdle(2));
    // The whole list is compared, so a second sound or another volume fails too.
    EXPECT_EQ(effects(), (std::vector<std::pair<std::string, float>>{{SoundManager::fileName::YES_BTN, 0.5f}}));
    EXPECT_EQ(openView(), nullptr);

    tapSlot(1);
    ASSERT_NE(openView(), nullptr);
    EXPECT_EQ(openView()->getItemType(), Items::KEY);
    EXPECT_TRUE(effects().empty());
    // A new close-up holds input for 0.3 s, so without this wait the tap on slot 2 would be
    // swallowed.
    advance(0.5);

    tapSlot(2);
    EXPECT_EQ(bar()->getSelectedItem(), Items::COIN);
    EXPECT_TRUE(looksSelected(2));
    EXPECT_TRUE(looksIdle(1));
    ASSERT_NE(openView(), nullptr);
    EXPECT_EQ(openView()->getItemType(), Items::KEY);

    // The reference keeps the old close-up alive once it has left the scene, so its parent can
    // still be asked for. It also keeps its address from being used again, which the comparison
    // with the new view below relies on.
    engine::RefPtr<ItemViewLayer> keyView(openView());
    const std::vector<engine::Node*> before = blockers();
    tapSlot(2);
    std::vector<engine::Node*> added = blockers();
    // What was there before the tap and the closing view's own blocker are dropped, so one blocker
    // must be left: the one that covers the whole switch.
    std::erase_if(added, [&](engine::Node* node) {
        return std::find(before.begin(), before.end(), node) != before.end() ||
               node == GameManager::getInstance()->getTouchBlockLayer();   // the closing view's own
    });
    ASSERT_EQ(added.size(), 1u) << "the switch block";
    engine::RefPtr<engine::Node> switchBlock(added[0]);
    EXPECT_TRUE(keyView->isClosing());
    EXPECT_FALSE(tapGetsThrough());
    // Eleven frames at 60 a second are 0.183 s, just short of the 0.2 s flight; the single frame
    // after them completes it.
    frames(11);
    EXPECT_NE(keyView->getParent(), nullptr) << "the old close-up is still on its way";
    EXPECT_EQ(openView(), keyView.get());
    frames(1);
    EXPECT_EQ(keyView->getParent(), nullptr) << "the old close-up has flown off";
    ASSERT_NE(openView(), nullptr);
    EXPECT_EQ(openView()->getItemType(), Items::COIN);
    EXPECT_NE(openView(), keyView.get());
    EXPECT_EQ(bar()->getSelectedItem(), Items::COIN);
    // Counted from the tap, 12 + 15 = 27 frames are 0.45 s, and the 6 below make 33, or 0.55 s.
    // The block thus outlasts the old close-up and covers the new one's opening.
    frames(15);
    EXPECT_NE(switchBlock->getParent(), nullptr) << "the switch block is still on 0.45 s after the tap";
    frames(6);
    EXPECT_EQ(switchBlock->getParent(), nullptr) << "the switch block is over 0.55 s after the tap";
    EXPECT_TRUE(tapGetsThrough());

    ItemViewLayer* coinView = openView();
    tapSlot(2);
    // Half a second is well beyond the 0.2 s a switch takes, so a replacement that was merely
    // delayed would show up here.
    frames(30);
    EXPECT_EQ(openView(), coinView);
    EXPECT_FALSE(coinView->isClosing());
}

TEST_F(ItemListLayerTest, ATouchReleasedOutsideASlotStillCountsAsATap) {
    startGame();
    give({Items::KEY});
    const engine::Vec2 centre = bar()->getSlotButton(1)->getWorldCentre();
    auto& touches = engine::Director::instance().getTouchDispatcher();
    touches.touchBegan(centre);
    // The release is 300 below the slot's centre, and the selection must be made all the same.
    touches.touchEnded({centre.x, centre.y - 300});
    EXPECT_EQ(bar()->getSelectedItem(), Items::KEY);
}

TEST_F(ItemListLayerTest, SpendingOrHidingTheSelectedItemLeavesNothingSelected) {
    startGame();
    give({Items::KEY, Items::COIN});
    tapSlot(2);
    ASSERT_EQ(items()->getCurrentItemType(), Items::COIN);
    items()->removeItem(Items::COIN);
    EXPECT_EQ(items()->getCurrentItemType(), Items::NONE);

    tapSlot(1);
    ASSERT_EQ(items()->getCurrentItemType(), Items::KEY);
    // Hiding drops the selection and the selected look but not the item: its slot still holds the
    // key once it is shown again.
    items()->setVisible(Items::KEY, false);
    EXPECT_EQ(items()->getCurrentItemType(), Items::NONE);
    EXPECT_FALSE(bar()->getSlotButton(1)->isVisible());
    EXPECT_TRUE(looksIdle(1));
    items()->setVisible(Items::KEY, true);
    EXPECT_TRUE(bar()->getSlotButton(1)->isVisible());
    EXPECT_EQ(slots()[0], Items::KEY);
}

TEST_F(ItemListLayerTest, ThePositionOfAnItemIsItsSlotOrElseTheMenuButton) {
    startGame();
    give({Items::KEY, Items::COIN});
    EXPECT_EQ(items()->getItemPosition(Items::COIN), bar()->getSlotButton(2)->getPosition());
    // The hammer was never in the bar and the coin below has left it; both fall back to the menu
    // button, which is also where a close-up flies when its item has no slot.
    EXPECT_EQ(items()->getItemPosition(Items::HAMMER), bar()->getMenuButton()->getPosition());
    items()->removeItem(Items::COIN);
    EXPECT_EQ(items()->getItemPosition(Items::COIN), bar()->getMenuButton()->getPosition());
}

// Once the oleo is spent the menu button shows turned a quarter, until the game is cleared.
TEST_F(ItemListLayerTest, TheMenuButtonTurnsWithinASecondOnceTheOleoIsSpent) {
    struct Case {
        bool oleoUsed;
        bool cleared;
        float rotation;
    };
    for (const Case& c : {Case{true, false, -90}, Case{false, false, 0}, Case{true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "oleo used " << c.oleoUsed << ", cleared " << c.cleared);
        // Each case needs its own fresh disk, or the spent oleo and the cleared game would carry
        // over into the next one.
        restartFresh();
        if (c.oleoUsed) markUsedInMemory(Items::OLEO);
        if (c.cleared) complete(ProgressManager::GAME_CLEAR);
        CsvManager::getInstance()->saveAll();
        runGameAfterOpening();
        EXPECT_EQ(bar()->getMenuButton()->getRotation(), 0);
        advance(0.9);       // the bar looks once a second
        EXPECT_EQ(bar()->getMenuButton()->getRotation(), 0);
        // That makes 1.05 s in all, just past the first look. The two cases that expect 0 are
        // therefore checked after the bar has looked, not before.
        advance(0.15);
        EXPECT_EQ(bar()->getMenuButton()->getRotation(), c.rotation);
    }
}

TEST_F(ItemListLayerTest, TheMenuButtonOpensTheMenu) {
    startGame();
    tapNode(bar()->getMenuButton());
    bool found = false;
    // Only direct children of the scene are searched, so a menu placed deeper would count as not
    // found.
    for (engine::Node* child : SceneManager::getInstance()->getCurrentScene()->getChildren()) {
        found = found || dynamic_cast<MenuLayer*>(child) != nullptr;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(GameManager::getInstance()->isMenuOpen);
}

TEST_F(ItemListLayerTest, TheBarsSceneFileHasEveryNodeTheCodeNeeds) {
    startGame();
    // The bar has to be built first, since its nodes are looked up then. Any log entry with the
    // scene file's name in it fails the test.
    EXPECT_FALSE(engine::LogBook::contains(Constants::ItemListLayer::NAME));
}
