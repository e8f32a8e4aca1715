// CharacterTrade: the steps the characters' trades share. A picture whose opacity is its state (shown at
// 255, gone at 0), the selected item tested against the items a character takes, the "fade, hold, then"
// beat every trade plays on a picture, and the settlement at its end: the item handed over is spent and
// an item or a gingerbread figure is given.
// Needs: ItemManager, ObjectLayer (giveGinger), BonusListLayer (the figures' ids), engine actions.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "game/framework/ItemManager.h"

namespace engine {
class Node;
class Sequence;
}

class CharacterTrade {
public:
    static constexpr uint8_t OPAQUE = 255;

    static void show(engine::Node* node, bool shown);            // opacity 255 when shown, else 0
    static bool isOpaque(const engine::Node* node);              // opacity 255
    static bool isTransparent(const engine::Node* node);         // opacity 0
    static ItemManager::ItemType selected();                     // the item selected in the bar, NONE when none
    static bool isSelected(std::initializer_list<ItemManager::ItemType> items);  // it is one of `items`
    static bool isGot(int id);                                   // an item or a figure is recorded as got

    // The beat of a trade on one picture: fade in (or out) over `fade` seconds, hold `hold`, then `then`.
    static engine::Sequence* fadeHoldThen(bool fadeIn, float fade, float hold, std::function<void()> then);
    // The end of a trade: `spent` leaves the bar as used (NONE: nothing is spent), then `gift` is given, an
    // item (ItemManager::ItemType) or a gingerbread figure (BonusListLayer::LocationType); 0 gives nothing.
    static void settle(ItemManager::ItemType spent, int gift);
};
