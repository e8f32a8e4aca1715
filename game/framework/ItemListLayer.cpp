/*
 * Runs the inventory bar: fills the slots from the saved item flags and turns taps into a
 * selection first and a close-up second. A slot's button tag says what it holds, so searching,
 * counting and tapping all read the tag, while selected_ and the thumbnail's opacity carry the
 * selection between them. init wires the nodes, then builds the item records, then restores the
 * slots from those. Later changes come through addItem and removeItem, which write the flags to
 * ItemManager's records and save, and a timer looks once a second whether the menu button has to
 * turn.
 */
#include "game/framework/ItemListLayer.h"

#include <cassert>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvData.h"
#include "game/data/CsvManager.h"
#include "game/data/Item.h"
#include "game/data/ProgressManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemViewLayer.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/PlayStage.h"
#include "game/framework/SoundManager.h"

namespace Names = Constants::ItemListLayer;
namespace Keys = CsvConstants::Keys::Item;

namespace {

constexpr const char* kTurnTimer = "menuTurn";
constexpr float kTurnInterval = 1.0f;
constexpr float kSelectVolume = 0.5f;
constexpr float kPickupVolume = 1.0f;
// The menu button as the scene file has it, for a file that lacks it.
const engine::Vec2 kMenuPlace{596, 150};
constexpr engine::Size kMenuSize{76, 76};
constexpr const char* kMenuPicture = "item_menu.png";
constexpr const char* kMenuPressed = "item_menu_pressed.png";
constexpr float kSwitchBlock = 0.5f;            // input blocked while one close-up makes way for another
constexpr float kSwitchDelay = 0.2f;            // the next close-up opens once the last one has flown off
constexpr const char* kThumbnailSuffix = ".png";

}  // namespace

ItemListLayer* ItemListLayer::create() { return engine::createAndInit<ItemListLayer>(); }

// Defined here because the header only forward-declares Item, and destroying items_ needs the full
// type.
ItemListLayer::~ItemListLayer() = default;

bool ItemListLayer::init() {
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;
    engine::Node* root = engine::SceneReader::load(Names::NAME);
    engine::Node* list = NodeLookup::require<engine::Node>(root, Names::NAME, Names::LIST);
    setContentSize(list->getContentSize());
    // The layer takes the list's place in the header, so that its own box is the list's box there. That
    // box lies above the top of the screen (the header stands over it), so the layer's listener, which
    // compares screen points with it unconverted, claims nothing: the slots and the menu take their own
    // taps, and nothing below the bar is shadowed.
    setPosition(list->getPosition());
    // The layer now carries the list's offset; left on the list as well, it would count twice. The
    // position has to be read before this line clears it.
    list->setPosition(0, 0);
    addChild(root);

    for (int slot = 1; slot <= slotCount_; ++slot) {
        engine::Button* button = NodeLookup::require<engine::Button>(list, Names::NAME, Names::ITEM(slot));
        engine::ImageView* image = NodeLookup::require<engine::ImageView>(button, Names::NAME, Names::IMAGE);
        // Marked empty before setItems runs, since firstFreeSlot and findSlot go by the tag alone.
        button->setTag(ItemManager::NONE);
        image->setOpacity(IDLE_OPACITY);
        button->setColor(engine::Color3B::GRAY);
        slots_[slot - 1] = button;
        images_[slot - 1] = image;
    }

    // The way to the menu (and from there to the title) stays, whatever the file lacks.
    menu_ = NodeLookup::requireButton(list, Names::NAME, Names::MENU,
                                      {"", kMenuPlace, kMenuSize, 0, kMenuPicture, kMenuPressed});
    setWidgetEvent(menu_, [] {
        if (PlayStage* game = PlayStage::current()) game->openMenu();
    });

    // Order matters: setItems walks the records that setupItemObjects creates.
    setupItemObjects();
    setItems();
    schedule([this](float dt) { update(dt); }, kTurnInterval, kTurnTimer);
    return true;
}

void ItemListLayer::setupItemObjects() {
    items_.clear();
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        if (Item* item = Item::createWithId(id)) items_.emplace_back(item);
    }
}

void ItemListLayer::setItems() {
    for (const engine::RefPtr<Item>& item : items_) {
        const int id = item->getItemId();
        // Both flags count: a used item keeps its got flag and must not come back. Ids from
        // BONUS_AFTER up are not restored to the bar. Passing false keeps close-ups and the pickup
        // sound out of a scene build.
        if (item->isGet() && !item->isUse() && id < CsvConstants::Ids::BONUS_AFTER) addItem(id, false);
    }
}

engine::Button* ItemListLayer::getSlotButton(int slot) const {
    assert(slot >= 1 && slot <= SLOT_COUNT && "ItemListLayer: slots are numbered 1 to 6");
    return slots_[slot - 1];
}

engine::ImageView* ItemListLayer::getSlotImage(int slot) const {
    assert(slot >= 1 && slot <= SLOT_COUNT && "ItemListLayer: slots are numbered 1 to 6");
    return images_[slot - 1];
}

int ItemListLayer::findSlot(int item) const {
    // Empty slots are tagged NONE, so without this test a search for NONE would return the first
    // empty slot as a match.
    if (item == ItemManager::NONE) return 0;
    for (int slot = 1; slot <= slotCount_; ++slot) {
        if (slots_[slot - 1]->getTag() == item) return slot;
    }
    return 0;
}

int ItemListLayer::firstFreeSlot() const {
    for (int slot = 1; slot <= slotCount_; ++slot) {
        if (slots_[slot - 1]->getTag() == ItemManager::NONE) return slot;
    }
    return 0;
}

std::array<int, ItemListLayer::SLOT_COUNT> ItemListLayer::getSlotItems() const {
    std::array<int, SLOT_COUNT> items{};
    for (int slot = 1; slot <= slotCount_; ++slot) items[slot - 1] = slots_[slot - 1]->getTag();
    return items;
}

int ItemListLayer::getCurrentItemCount() const {
    int count = 0;
    for (engine::Button* slot : slots_) count += slot->getTag() != ItemManager::NONE ? 1 : 0;
    return count;
}

// The got flag is set and saved before the bar is searched, so a duplicate, or an item that finds
// the bar full, still counts as got. An item without a table row is logged and can still take a
// slot.
void ItemListLayer::addItem(int item, bool show) {
    if (Item* record = ItemManager::getInstance()->getItem(item)) {
        record->setValue(Keys::IS_GET, CsvConstants::Format::TRUE_FLAG);
    } else {
        engine::log("%s: no row for item %d; it is not recorded", CsvConstants::FileName::ITEM, item);
    }
    CsvManager::getInstance()->saveAll();
    if (findSlot(item)) return;
    const int free = firstFreeSlot();
    if (!free) return;  // a full bar: recorded as got, shown nowhere

    engine::Button* button = slots_[free - 1];
    // Set before showThumbnail, which reads the item from the tag.
    button->setTag(item);
    button->setVisible(true);
    // removeItem leaves the look alone, so a slot emptied while selected would otherwise show its
    // next item as selected.
    showSlotLook(free, false);
    showThumbnail(free);
    // With a close-up already open, the item goes into its slot without a second close-up and
    // without the sound.
    if (show && !GameManager::getInstance()->isItemViewOpen) {
        showItemViewLayer(item);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, kPickupVolume);
    }
    setupItemBtn(free);
}

// The other slots do not move up. With items in slots 1, 2 and 3, removing the second leaves a gap
// at 2, which the next addItem fills; a rebuilt bar closes such gaps, because setItems fills it in
// table order.
void ItemListLayer::removeItem(int item, bool record) {
    if (const int slot = findSlot(item)) {
        engine::Button* button = slots_[slot - 1];
        button->setVisible(false);
        button->setTag(ItemManager::NONE);
        images_[slot - 1]->loadTexture(CLEAR_PICTURE);
        // Reached only when the item was in a slot: one that the bar does not hold is not recorded
        // as used.
        if (record) {
            if (Item* used = ItemManager::getInstance()->getItem(item)) {
                used->setValue(Keys::IS_USE, CsvConstants::Format::TRUE_FLAG);
            }
            CsvManager::getInstance()->saveAll();
        }
    }
    if (selected_ == item) selected_ = ItemManager::NONE;
}

// A hidden item keeps its tag, so its slot stays occupied, is still counted and is not given to
// another item. The selection is cleared when the selected item is shown as well as when it is
// hidden.
void ItemListLayer::setVisible(int item, bool visible) {
    if (const int slot = findSlot(item)) {
        engine::Button* button = slots_[slot - 1];
        if (button->isVisible() != visible) button->setVisible(visible);
    }
    if (selected_ == item && item != ItemManager::NONE) {
        for (int slot = 1; slot <= slotCount_; ++slot) showSlotLook(slot, false);
        selected_ = ItemManager::NONE;
    }
}

// The opacity is more than looks: showButton compares it with SELECTED_OPACITY to tell a first tap
// from a second, so the two opacities must stay different.
void ItemListLayer::showSlotLook(int slot, bool selected) {
    slots_[slot - 1]->setColor(selected ? engine::Color3B::WHITE : engine::Color3B::GRAY);
    images_[slot - 1]->setOpacity(selected ? SELECTED_OPACITY : IDLE_OPACITY);
}

void ItemListLayer::showThumbnail(int slot) {
    const auto item = static_cast<ItemManager::ItemType>(slots_[slot - 1]->getTag());
    // The suffix is added to the full close-up file name: "Coin.png" gives "Coin.png.png".
    images_[slot - 1]->loadTexture(ItemManager::getInstance()->getItemFileName(item) + kThumbnailSuffix);
}

// Needed after a change in play that alters a picture, such as the mixer's once the strawberry is
// used; the file name is chosen only at loading.
void ItemListLayer::loadTexture() {
    for (int slot = 1; slot <= slotCount_; ++slot) {
        if (slots_[slot - 1]->getTag() != ItemManager::NONE) showThumbnail(slot);
    }
}

void ItemListLayer::setupItemBtn(int slot) {
    engine::Button* button = getSlotButton(slot);
    button->addTouchEventListener([this, slot](engine::Widget* sender, engine::Widget::TouchEventType type) {
        // The tag is read at tap time, so the handler serves whatever item the slot holds then and
        // ignores taps while it is empty.
        if (sender->getTag() == ItemManager::NONE) return;
        if (type == engine::Widget::TouchEventType::ENDED || type == engine::Widget::TouchEventType::CANCELED) {
            showButton(slot);
        }
    });
}

// Say A's close-up is open and B's slot is idle. The first tap on B only selects it, raising its
// opacity from 64 to 255. The second gets past that test, closes A and opens B 0.2 s later. A tap
// on A's slot while it is selected and shown does nothing.
void ItemListLayer::showButton(int slot) {
    const int item = getSlotButton(slot)->getTag();
    if (images_[slot - 1]->getOpacity() != SELECTED_OPACITY) {
        for (int other = 1; other <= slotCount_; ++other) showSlotLook(other, other == slot);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, kSelectVolume);
        selected_ = item;
        return;
    }
    if (!GameManager::getInstance()->isItemViewOpen) {
        selected_ = item;
        showItemViewLayer(item);
        return;
    }
    ItemViewLayer* open = getOpenItemView();
    if (!open || open->getShownItemType() == item) return;
    // The block lasts 0.5 s and the next close-up opens after 0.2 s, so no tap gets in during the
    // gap, when neither close-up may be ready for it.
    GameManager::getInstance()->createTouchBlockLayer(kSwitchBlock);
    open->close();
    openAfterSwitch(item);
}

void ItemListLayer::openAfterSwitch(int item) {
    // Run on the bar itself, so the captured `this` is valid whenever the callback fires.
    runAction(engine::Sequence::create(engine::Delay::create(kSwitchDelay), engine::CallFunc::create([this, item] {
        selected_ = item;
        showItemViewLayer(item);
    })));
}

ItemViewLayer* ItemListLayer::getOpenItemView() const { return ItemViewLayer::getOpenView(); }

void ItemListLayer::showItemViewLayer(int item) {
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) return;
    if (ItemViewLayer* view = ItemViewLayer::createWithItemType(item)) content->addChild(view);
}

void ItemListLayer::closeItemViewLayer() {
    if (ItemViewLayer* open = getOpenItemView()) open->close();
}

// The point is in the slot's parent, not on the screen. The menu button stands in for an item
// without a slot, for example one that found the bar full.
engine::Vec2 ItemListLayer::getItemPosition(int item) const {
    const int slot = findSlot(item);
    return slot ? slots_[slot - 1]->getPosition() : menu_->getPosition();
}

void ItemListLayer::update(float) {
    ItemManager* items = ItemManager::getInstance();
    // The rotation test lets the turn happen once: afterwards it is -90, not 0. Nothing here turns
    // the button back if the game is cleared later.
    if (items->isUse(ItemManager::OLEO) && !ItemManager::isComplate(ProgressManager::GAME_CLEAR) &&
        menu_->getRotation() == 0) {
        menu_->setRotation(MENU_TURN);
    }
}
