// The item manager: pictures by item and state, records by position, the magic-hand rule, and the
// pickup path's vibration.
#include <memory>

#include "InventoryFixture.h"
#include "engine/base/Log.h"
#include "engine/bridge/InProcessBridge.h"
#include "game/host/NativeLauncher.h"

namespace Keys = CsvConstants::Keys::Item;

class ItemManagerTest : public InventoryFixture {};

TEST_F(ItemManagerTest, EachItemHasItsCloseUpPictureHuntFindsTheGingerbreadAndStrangersBread) {
    const std::pair<int, const char*> cases[] = {
        {Items::NONE, ""},
        {Items::BREAD, "Bread.png"},
        {Items::CANDY_BROKEN, "CandyBroken.png"},
        {Items::MAGIC_HAND, "MagicHand.png"},
        {Items::MAGIC_HAND_2, "MagicHand.png"},
        {Items::MATCH_BOX, "MatchBox.png"},
        {Items::PIZZA_CUTTER, "PizzaCutter.png"},
        {Items::MONEY_2, "Money.png"},
        {Items::CARROT_3, "Carrot.png"},
        {Items::BROOM_2, "Broom.png"},
        {Items::PHONE, "Phone.png"},
        {Items::MIXER, "Mixer_close.png"},
        {Items::WATER, "Water.png"},
        {Items::PIZZA_PEEL, "PizzaPeel.png"},
        {Items::CHOCOLATE, "Chocolate_close.png"},
        {1101, "Gingerbread.png"},
        {1109, "Gingerbread.png"},
        {1037, "Bread.png"},
    };
    for (const auto& [item, picture] : cases) {
        EXPECT_EQ(items()->getItemFileName(static_cast<Items::ItemType>(item)), picture) << item;
    }
}

// The four pictures that follow the state of play are chosen anew at every call.
TEST_F(ItemManagerTest, ChangingPicturesFollowTheStateAtEachCall) {
    markUsedInMemory(Items::STRAWBERRY);
    complete(ProgressManager::WATER_OPEN);
    complete(ProgressManager::FIREPLACE_PIZZA_PEEL);
    complete(ProgressManager::CHOCOLATE_OPEN);
    EXPECT_EQ(items()->getItemFileName(Items::MIXER), "Mixer_complate.png");
    EXPECT_EQ(items()->getItemFileName(Items::WATER), "Water_open.png");
    EXPECT_EQ(items()->getItemFileName(Items::PIZZA_PEEL), "PizzaPeel_onPizza.png");
    EXPECT_EQ(items()->getItemFileName(Items::CHOCOLATE), "Chocolate_open.png");
}

TEST_F(ItemManagerTest, RecordsAreFoundByPositionAndSeeTheTableAtOnce) {
    Item* key = items()->getItem(Items::KEY);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->getItemId(), Items::KEY);
    EXPECT_EQ(items()->getItem(1000), nullptr);
    EXPECT_EQ(items()->getItem(5000), nullptr);

    CsvManager::getInstance()->setValue(CsvConstants::FileName::ITEM, "1014", Keys::IS_GET, "1");
    EXPECT_TRUE(items()->isGet(Items::KEY));
}

// A saved table with a gap would make every later row answer for another item: it is damage, set aside,
// and the shipped rows are read instead, so every record still answers for its own item.
TEST_F(ItemManagerTest, ASavedTableWithAGapIsDamageAndTheRecordsKeepTheirItems) {
    data.write(CsvConstants::FileName::ITEM, "id,isGet,isUse,name\n1001,1,0,BREAD\n1003,1,0,CANDY");
    restartProcess();
    Item* broom = items()->getItem(Items::BROOM);
    EXPECT_TRUE(engine::LogBook::contains(data.file("Item.csv") + ": line 3 holds id \"1003\" where \"1002\" belongs"));
    ASSERT_NE(broom, nullptr);
    EXPECT_EQ(broom->getItemId(), Items::BROOM);
    EXPECT_FALSE(items()->isGet(Items::BROOM));
}

TEST_F(ItemManagerTest, OutsideThePlaySceneBarOperationsDoNothing) {
    run(SceneManager::TITLE);
    items()->addItem(Items::KEY);
    items()->removeItem(Items::KEY);
    items()->loadTexture();
    items()->showItemViewLayer(Items::KEY);
    EXPECT_EQ(items()->getItemListLayer(), nullptr);
    EXPECT_EQ(items()->getCurrentItemType(), Items::NONE);
    EXPECT_EQ(items()->getCurrentItemCount(), 0);
    EXPECT_EQ(ItemViewLayer::getOpenView(), nullptr);
}

// Once the photo, the fork and the match box are all got, the magic hand has done its work: the next
// pickup takes it out of the bar and records it as used.
TEST_F(ItemManagerTest, TheMagicHandIsSpentOnceItsThreeFindsAreGot) {
    startGame();
    give({Items::MAGIC_HAND, Items::PHOTOLER, Items::FORK});
    items()->addItem(Items::KEY);
    EXPECT_EQ(slots()[0], Items::MAGIC_HAND) << "the match box is still missing";
    EXPECT_FALSE(items()->isUse(Items::MAGIC_HAND));
    items()->closeItemViewLayer();
    testing_support::advance(0.5);

    items()->addItem(Items::MATCH_BOX);
    EXPECT_EQ(bar()->findSlot(Items::MAGIC_HAND), 0);
    EXPECT_TRUE(items()->isUse(Items::MAGIC_HAND));
    EXPECT_NE(bar()->findSlot(Items::MATCH_BOX), 0);
}

TEST_F(ItemManagerTest, APickupAsksTheHostToVibrateWhenTheSettingAllowsIt) {
    auto owned = std::make_unique<engine::InProcessBridge>();
    engine::InProcessBridge* host = owned.get();
    engine::NativeBridge::install(std::move(owned));
    host->registerMethod(NativeLauncher::HOST_CLASS, "vibration", "(F)V", nullptr);
    auto vibrations = [host] {
        int count = 0;
        for (const auto& call : host->takeCalls()) count += call.method == "vibration" ? 1 : 0;
        return count;
    };
    startGame();
    vibrations();

    items()->addItem(Items::KEY);
    EXPECT_EQ(vibrations(), 1);
    DataManager::getInstance()->saveVibFlg(false);
    items()->addItem(Items::COIN);
    EXPECT_EQ(vibrations(), 0);
    engine::NativeBridge::install(nullptr);
}
