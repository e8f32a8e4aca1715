// ForkliftWitch: the witch on the forklift, looking for her broom. She holds the pizza peel once the
// girl's suitcase has been opened; given the broom, she lets the peel go and takes the broom.
// Needs: ObjectLayer, RoomState, RoomSteps, CharacterTrade, ItemManager, ProgressManager.
#pragma once

#include "game/framework/ObjectLayer.h"
#include "game/rooms/characters/CharacterMood.h"

namespace engine {
class Node;
}

class ForkliftWitch : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "ForkliftWitch.csb";
    static constexpr float TRADE_BLOCK = 2.2f;

    static ForkliftWitch* create();
    bool init() override;
    void loadLayer() override;                          // "peel", "broom" and her mood from the records

    // Also the face the hub's wall gives this character, so the two never disagree.
    static CharacterMood::Mood mood();                  // asking for her broom, glad once she has it

private:
    void trade();                                       // the broom for the peel

    engine::Node* peel_ = nullptr;
    engine::Node* broom_ = nullptr;
    CharacterMood mood_;
};
