// Elephant: the elephant by the bin, who wants money. She holds the pizza cutter and gives it for the
// money from the cash machine; in the hunt she holds a gingerbread figure and gives it for the second
// money. The whole face takes the tap.
// Needs: ObjectLayer, RoomState, RoomSteps, CharacterTrade, ItemManager, SoundManager, BonusListLayer.
#pragma once

#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/characters/CharacterMood.h"

namespace engine {
class Node;
}

class Elephant : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Elephant.csb";
    static constexpr float TRADE_BLOCK = 2.2f;

    static Elephant* create();
    bool init() override;
    void loadLayer() override;                          // "pizza" (the cutter), "bread" and her mood from the records

    // Also the face the hub's wall gives this character, so the two never disagree.
    static CharacterMood::Mood mood();                  // asking for money while she holds something, glad after

private:
    void trade(ItemManager::ItemType money);

    engine::Node* bread_ = nullptr;
    engine::Node* pizza_ = nullptr;
    CharacterMood mood_;
};
