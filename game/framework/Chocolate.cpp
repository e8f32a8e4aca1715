/*
 * Lets the first tap unwrap the bar: the condition recorded on that tap, not a member of this
 * class, makes later taps return at once.
 */
#include "game/framework/Chocolate.h"

#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"

Chocolate* Chocolate::createWithItemType(int item) { return make<Chocolate>(item); }

bool Chocolate::initWithItemType(int item) { return ItemLayer::initWithItemType(item, ""); }

void Chocolate::onTap() {
    if (ItemManager::isComplate(ProgressManager::CHOCOLATE_OPEN)) return;
    // Recorded before the pictures are reloaded below.
    ProgressManager::getInstance()->complateCondition(ProgressManager::CHOCOLATE_OPEN);
    playEffect(SoundManager::fileName::TRASH, 1.0f);
    ItemManager::getInstance()->loadTexture();
    loadTexture(OPEN_PICTURE);
}
