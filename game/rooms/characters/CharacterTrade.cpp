/*
 * Ends a trade in a fixed order: the payment leaves first, then the gift's number decides whether
 * it goes out as a figure or as an item.
 */
#include "game/rooms/characters/CharacterTrade.h"

#include "game/aids/BonusListLayer.h"
#include "game/framework/ObjectLayer.h"

void CharacterTrade::settle(ItemManager::ItemType spent, int gift) {
    if (spent != ItemManager::NONE) ItemManager::getInstance()->removeItem(spent);
    // This relies on the figures' ids running unbroken from LOCATION_GIRAFFE to LOCATION_CAGE: an
    // item whose id fell inside that range would be given as a figure.
    if (gift >= BonusListLayer::LOCATION_GIRAFFE && gift <= BonusListLayer::LOCATION_CAGE) {
        ObjectLayer::giveGinger(gift);
    } else if (gift != 0) {
        ItemManager::getInstance()->addItem(static_cast<ItemManager::ItemType>(gift));
    }
}
