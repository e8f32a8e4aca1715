// FireplaceView: the sweet room's fireplace from a step away: the fire, the pizza and the hand inside,
// the pot on top with the oil in it, and the broom leaning in front (its second copy in the hunt).
// Needs: ObjectLayer, RoomState, FurnitureState, Fireplace, FireplaceLookup.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}  // namespace engine

class FireplaceView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireplaceView.csb";
    static FireplaceView* create();
    bool init() override;
    void loadLayer() override;

private:
    int broomItem_ = 0;                                 // the broom this view hands out
    engine::Node* hand_ = nullptr;
    engine::Node* pizza_ = nullptr;
    engine::Node* oleo_ = nullptr;
    engine::Node* broom_ = nullptr;
    engine::Node* fire_ = nullptr;
};
