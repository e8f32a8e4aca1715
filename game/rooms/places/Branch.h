// Branch: the branch over the street, with the spatula caught in it out of reach. The magic hand
// fetches it (the hand stays in the bar; the inventory's rule spends it once it has fetched everything).
// Needs: ObjectLayer, RoomSteps, RoomState (the records), ItemManager, SoundManager, engine actions.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Button;
class Node;
}

class Branch : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Branch.csb";
    static constexpr float FETCH_BLOCK = 2.2f;          // the reach, the hold and the hand-over
    static constexpr float REACH = 1.0f;                // the hand fading in
    static constexpr float HOLD = 1.0f;                 // the hand holding the spatula
    static constexpr float VANISH = 0.2f;               // the spatula and the hand fading out after

    static Branch* create();
    bool init() override;
    void loadLayer() override;                          // "item" while the spatula is not got

private:
    void fetch();                                       // the magic hand reaches up and takes the spatula

    engine::Button* item_ = nullptr;
    engine::Node* action_ = nullptr;
};
