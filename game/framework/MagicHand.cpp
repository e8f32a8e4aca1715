/*
 * Everything here runs from touch phases: a press raises the glow, a release or cancel drops it,
 * and a release alone may go on to combine(). That spends both parts, adds the joined item and
 * switches item_, so the same open close-up can glow from the next press on.
 */
#include "game/framework/MagicHand.h"

#include "game/framework/ItemManager.h"

MagicHand* MagicHand::createWithItemType(int item) { return make<MagicHand>(item); }

bool MagicHand::initWithItemType(int item) {
    if (!ItemLayer::initWithItemType(item, LAYER_NAME)) return false;
    action_ = node("action");
    // The glow follows the finger, so this close-up hears every phase, not only the tap.
    addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType type) { onTouch(type); });
    return true;
}

bool MagicHand::isMagicHand() const {
    return item_ == ItemManager::MAGIC_HAND || item_ == ItemManager::MAGIC_HAND_2;
}

bool MagicHand::canAdd() const {
    const int selected = selectedItem();
    return (item_ == ItemManager::HAND && selected == ItemManager::MAGIC) ||
           (item_ == ItemManager::MAGIC && selected == ItemManager::HAND);
}

void MagicHand::onTouch(engine::Widget::TouchEventType type) {
    using Type = engine::Widget::TouchEventType;
    if (type == Type::BEGAN) {
        if (isMagicHand()) action_->setOpacity(255);
        return;
    }
    // Moves end here, so the glow keeps its opacity while the finger slides. A cancelled touch
    // goes on to lose the glow but never combines.
    if (type != Type::ENDED && type != Type::CANCELED) return;
    if (isMagicHand()) action_->setOpacity(0);
    if (type == Type::ENDED && canAdd()) combine();
}

void MagicHand::combine() {
    ItemManager* items = ItemManager::getInstance();
    items->removeItem(ItemManager::MAGIC);
    items->removeItem(ItemManager::HAND);
    items->addItem(ItemManager::MAGIC_HAND);
    // isMagicHand() and canAdd() both read item_: from here the first can hold and the second
    // cannot.
    item_ = ItemManager::MAGIC_HAND;
    changeTexture(items->getItemFileName(ItemManager::MAGIC_HAND));
}
