/*
 * A tap does one of two things: it toggles the box, or it joins box and stick into the match. Both
 * tests read the shown item_ and the item selected in the bar, and combine() moves item_ on to the
 * match.
 */
#include "game/framework/Match.h"

#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"

Match* Match::createWithItemType(int item) { return make<Match>(item); }

bool Match::initWithItemType(int item) {
    if (!ItemLayer::initWithItemType(item, LAYER_NAME)) return false;
    action_ = node("action");
    driver_ = node("driver");
    open_ = node("open");
    corocoro_ = node("corocoro");
    return true;
}

bool Match::canCombine() const {
    const int selected = selectedItem();
    return (selected == ItemManager::MATCH_STICK && item_ == ItemManager::MATCH_BOX) ||
           (selected == ItemManager::MATCH_BOX && item_ == ItemManager::MATCH_STICK);
}

void Match::onTap() {
    ItemManager* items = ItemManager::getInstance();
    // With the box shown, a selected stick rules out the toggle and is what canCombine() asks for,
    // so one tap never does both.
    if (!items->isUse(ItemManager::MATCH) && selectedItem() != ItemManager::MATCH_STICK &&
        item_ == ItemManager::MATCH_BOX) {
        toggleBox();
    }
    if (canCombine()) combine();
}

void Match::toggleBox() {
    const bool nowOpen = open_->getOpacity() != 255;   // anything but fully shown counts as shut
    open_->setOpacity(nowOpen ? 255 : 0);
    playEffect(nowOpen ? SoundManager::fileName::DRAWER_OPEN : SoundManager::fileName::DOOR_CLOSE_LIGHT, BOX_VOLUME);
}

void Match::combine() {
    ItemManager* items = ItemManager::getInstance();
    items->removeItem(ItemManager::MATCH_BOX);
    items->removeItem(ItemManager::MATCH_STICK);
    items->addItem(ItemManager::MATCH);
    open_->setOpacity(0);
    // item_ changes in the callback, so until changeTexture() calls it the tap tests still see the
    // old item.
    changeTexture(items->getItemFileName(ItemManager::MATCH), [this] { item_ = ItemManager::MATCH; });
}
