#include "game/framework/Water.h"

#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"

Water* Water::createWithItemType(int item) { return make<Water>(item); }

bool Water::initWithItemType(int item) {
    if (!ItemLayer::initWithItemType(item, LAYER_NAME)) return false;
    // Opened before, the bottle is drawn without its cork (the item's picture), the cork lying beside it.
    const bool opened = ItemManager::isComplate(ProgressManager::WATER_OPEN);
    loadTexture(opened ? ItemManager::getInstance()->getItemFileName(ItemManager::WATER) : PICTURE);
    open_ = node("open");
    open_->setOpacity(opened ? 255 : 0);
    return true;
}

void Water::onTap() {
    if (open_->getOpacity() == 255) return;
    ProgressManager::getInstance()->complateCondition(ProgressManager::WATER_OPEN);
    open_->setOpacity(255);
    loadTexture(ItemManager::getInstance()->getItemFileName(ItemManager::WATER));   // the cork is out
    ItemManager::getInstance()->loadTexture();
    playEffect(SoundManager::fileName::CORK, 1.0f);
}
