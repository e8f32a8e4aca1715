// Unicorn: the unicorn close up. In the first playthrough she does not react; in the hunt she holds a
// gingerbread figure and gives it for a carrot ("carrot" is her mouth: the carrot she eats shows there).
// Needs: ObjectLayer, RoomState, RoomSteps, CharacterTrade, ItemManager, SoundManager, BonusListLayer.
#pragma once

#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/characters/CharacterMood.h"

namespace engine {
class Node;
}

class Unicorn : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Unicorn.csb";
    static constexpr float TRADE_BLOCK = 2.2f;

    static Unicorn* create();
    bool init() override;
    void loadLayer() override;                          // showFeeding on its own nodes, and her mood
    // The unicorn's pictures from the records, here and in UnicornView: the carrot she ate once her figure
    // is found, the figure she holds while the hunt is on and it is not.
    static void showFeeding(engine::Node* carrot, engine::Node* bread);

    // Also the face the hub's wall gives this character, so the two never disagree.
    static CharacterMood::Mood mood();                  // hungry while she holds her figure, glad once fed

private:
    void trade(ItemManager::ItemType carrot);

    engine::Node* carrot_ = nullptr;
    engine::Node* bread_ = nullptr;
    CharacterMood mood_;
};
