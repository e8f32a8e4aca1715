/*
 * Answers what the player has got and used, and passes changes on to the inventory bar. The flags
 * come from item records built once from the item table, while the bar is looked up through the
 * current play scene on each call and never kept. Without a play scene, calls meant for the bar do
 * nothing and queries give an empty answer. getItemFileName joins both kinds of state, choosing a
 * picture by item flags and progress conditions.
 */
#include "game/framework/ItemManager.h"

#include <map>

#include "engine/base/Log.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvData.h"
#include "game/data/CsvManager.h"
#include "game/data/Item.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemListLayer.h"
#include "game/framework/PlayStage.h"
#include "game/host/NativeLauncher.h"

namespace {

ItemManager* instance = nullptr;

// The close-up pictures that never change with the state of play.
const std::map<int, const char*>& fixedPictures() {
    // Ids that stand for the same object at different points share a picture, as CARROT, CARROT_2
    // and CARROT_3 do. The bar derives its thumbnail names from these, so a new name here needs a
    // matching thumbnail.
    static const std::map<int, const char*> pictures = {
        {ItemManager::BREAD, "Bread.png"},
        {ItemManager::BROOM, "Broom.png"},
        {ItemManager::CANDY, "Candy.png"},
        {ItemManager::CANDY_BROKEN, "CandyBroken.png"},
        {ItemManager::CARD, "Card.png"},
        {ItemManager::CARROT, "Carrot.png"},
        {ItemManager::COIN, "Coin.png"},
        {ItemManager::CUTTER, "Cutter.png"},
        {ItemManager::DRIVER, "Driver.png"},
        {ItemManager::DUMBBELL, "Dumbbell.png"},
        {ItemManager::FORK, "Fork.png"},
        {ItemManager::HAMMER, "Hammer.png"},
        {ItemManager::HAND, "Hand.png"},
        {ItemManager::KEY, "Key.png"},
        {ItemManager::MAGIC, "Magic.png"},
        {ItemManager::MAGIC_HAND, "MagicHand.png"},
        {ItemManager::MATCH, "Match.png"},
        {ItemManager::MATCH_STICK, "MatchStick.png"},
        {ItemManager::MATCH_BOX, "MatchBox.png"},
        {ItemManager::OLEO, "Oleo.png"},
        {ItemManager::PHOTOLER, "Photoler.png"},
        {ItemManager::PIZZA_CUTTER, "PizzaCutter.png"},
        {ItemManager::ROLLER_RED, "RollerRed.png"},
        {ItemManager::ROLLER_WHITE, "RollerWhite.png"},
        {ItemManager::STRAWBERRY, "Strawberry.png"},
        {ItemManager::MAGIC_HAND_2, "MagicHand.png"},
        {ItemManager::MONEY, "Money.png"},
        {ItemManager::MONEY_2, "Money.png"},
        {ItemManager::CARROT_2, "Carrot.png"},
        {ItemManager::CARROT_3, "Carrot.png"},
        {ItemManager::BROOM_2, "Broom.png"},
        {ItemManager::PHONE, "Phone.png"},
    };
    return pictures;
}

// The hunt's finds show the gingerbread figure the counter counts; anything else without a picture of
// its own shows as bread.
constexpr const char* kGingerbreadPicture = "Gingerbread.png";
constexpr const char* kDefaultPicture = "Bread.png";

}  // namespace

ItemManager* ItemManager::getInstance() {
    if (!instance) instance = new ItemManager();
    return instance;
}

void ItemManager::resetForTests() {
    delete instance;
    instance = nullptr;
}

ItemManager::ItemManager() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        // A row that yields no record is skipped, which moves all later records one position down;
        // getItem checks for that.
        if (Item* item = Item::createWithId(id)) items_.emplace_back(item);
    }
}

// Finds the record by position, not by search: ITEM_FIRST is at 0, ITEM_FIRST + 4 at 4. The table
// therefore has to list its ids in order and without gaps. Null means an id outside the table, or
// a position held by another id.
Item* ItemManager::getItem(int item) const {
    const int position = item - CsvConstants::Ids::ITEM_FIRST;
    if (position < 0 || position >= static_cast<int>(items_.size())) return nullptr;
    Item* record = items_[position].get();
    if (record->getItemId() != item) {
        // A gap in the table would make every later row answer for another item: refuse rather than
        // write a flag into the wrong row.
        engine::log("%s: row %d holds id %s, not %d; the item is left alone", CsvConstants::FileName::ITEM,
                    position + 1, record->getId().c_str(), item);
        return nullptr;
    }
    return record;
}

// Stays true after the item is used, since removal sets the used flag and leaves this one.
bool ItemManager::isGet(int item) const {
    Item* record = getItem(item);
    return record && record->isGet();
}

bool ItemManager::isUse(int item) const {
    Item* record = getItem(item);
    return record && record->isUse();
}

bool ItemManager::isComplate(int condition) {
    Condition* record =
        ProgressManager::getInstance()->getCondition(static_cast<ProgressManager::ConditionType>(condition));
    // A condition without a record counts as not completed.
    return record && record->isComplate();
}

ItemListLayer* ItemManager::getItemListLayer() const {
    PlayStage* game = PlayStage::current();
    return game ? game->getItemList() : nullptr;
}

// The bar comes first because it sets the got flag that applyMagicHandRule reads. Without a play
// scene nothing is recorded, but the rule and the vibration still run.
void ItemManager::addItem(ItemType item) {
    if (ItemListLayer* bar = getItemListLayer()) bar->addItem(item, true);
    applyMagicHandRule();
    NativeLauncher::vibration();
}

void ItemManager::applyMagicHandRule() {
    // Whichever of the three is got last sets this off, in any order. The removal marks the magic
    // hand as used if it was in the bar, and the last test then keeps later pickups from repeating
    // it.
    if (isGet(PHOTOLER) && isGet(FORK) && isGet(MATCH_BOX) && !isUse(MAGIC_HAND)) removeItem(MAGIC_HAND);
}

void ItemManager::removeItem(ItemType item) {
    if (ItemListLayer* bar = getItemListLayer()) bar->removeItem(item, true);
}

// Takes the item off the bar without marking it used, so the next build of the bar brings it back
// if it is one that setItems restores.
void ItemManager::removeForItemListLayer(ItemType item) {
    if (ItemListLayer* bar = getItemListLayer()) bar->removeItem(item, false);
}

void ItemManager::setVisible(ItemType item, bool visible) {
    if (ItemListLayer* bar = getItemListLayer()) bar->setVisible(item, visible);
}

ItemManager::ItemType ItemManager::getCurrentItemType() const {
    ItemListLayer* bar = getItemListLayer();
    // NONE covers both an empty selection and the lack of a bar; callers cannot tell them apart.
    return bar ? static_cast<ItemType>(bar->getSelectedItem()) : NONE;
}

int ItemManager::getCurrentItemCount() const {
    ItemListLayer* bar = getItemListLayer();
    return bar ? bar->getCurrentItemCount() : 0;
}

engine::Vec2 ItemManager::getItemPosition(ItemType item) const {
    ItemListLayer* bar = getItemListLayer();
    return bar ? bar->getItemPosition(item) : engine::Vec2();
}

void ItemManager::loadTexture() {
    if (ItemListLayer* bar = getItemListLayer()) bar->loadTexture();
}

void ItemManager::showItemViewLayer(ItemType item) {
    if (ItemListLayer* bar = getItemListLayer()) bar->showItemViewLayer(item);
}

void ItemManager::closeItemViewLayer() {
    if (ItemListLayer* bar = getItemListLayer()) bar->closeItemViewLayer();
}

// Pictures that depend on the state of play are settled in the switch, before the fixed table is
// asked, so a table entry for one of those items would have no effect. The answer is worked out
// afresh on each call; pictures already on the bar change only through loadTexture.
std::string ItemManager::getItemFileName(ItemType item) const {
    switch (item) {
        case NONE:
            return "";
        case MIXER:
            // The mixer goes by the strawberry's used flag, where the other three cases ask a
            // progress condition.
            return isUse(STRAWBERRY) ? "Mixer_complate.png" : "Mixer_close.png";
        case WATER:
            return isComplate(ProgressManager::WATER_OPEN) ? "Water_open.png" : "Water.png";
        case PIZZA_PEEL:
            return isComplate(ProgressManager::FIREPLACE_PIZZA_PEEL) ? "PizzaPeel_onPizza.png" : "PizzaPeel.png";
        case CHOCOLATE:
            return isComplate(ProgressManager::CHOCOLATE_OPEN) ? "Chocolate_open.png" : "Chocolate_close.png";
        default:
            break;
    }
    auto found = fixedPictures().find(item);
    if (found != fixedPictures().end()) return found->second;
    // The comparison is strict: BONUS_AFTER + 1 shows the gingerbread, while BONUS_AFTER itself
    // falls to the default.
    return item > CsvConstants::Ids::BONUS_AFTER ? kGingerbreadPicture : kDefaultPicture;
}
