// Giraffe: the giraffe holding a fork out of reach. The magic hand fetches it (and stays in the bar);
// in the hunt the second magic hand fetches the gingerbread figure she holds instead.
// Needs: ObjectLayer, RoomState, RoomSteps, CharacterTrade, ItemManager, BonusListLayer.
#pragma once

#include "game/framework/ObjectLayer.h"
#include "game/rooms/characters/CharacterMood.h"

namespace engine {
class Node;
}

class Giraffe : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Giraffe.csb";
    static constexpr float FETCH_BLOCK = 2.0f;

    static Giraffe* create();
    bool init() override;
    void loadLayer() override;                          // "fork", "bread" and her mood from the records

    // Also the face the hub's wall gives this character, so the two never disagree.
    static CharacterMood::Mood mood();                  // teasing while she holds a catch up high, glad after

private:
    void fetch(int gift);                               // the hand reaches out and takes `gift`

    engine::Node* action_ = nullptr;
    engine::Node* bread_ = nullptr;
    engine::Node* fork_ = nullptr;
    CharacterMood mood_;
};
