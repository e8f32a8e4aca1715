// CharacterTrade: the end every character's trade shares: the item handed over is spent, and an item or
// a gingerbread figure is given.
// Needs: ItemManager, ObjectLayer (giveGinger), BonusListLayer (the figures' ids).
#pragma once

#include "game/framework/ItemManager.h"

class CharacterTrade {
public:
    // The end of a trade: `spent` leaves the bar as used (NONE: nothing is spent), then `gift` is given, an
    // item (ItemManager::ItemType) or a gingerbread figure (BonusListLayer::LocationType); 0 gives nothing.
    static void settle(ItemManager::ItemType spent, int gift);
};
