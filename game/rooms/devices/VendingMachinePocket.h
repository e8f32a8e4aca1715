// VendingMachinePocket: the vending machine's output pocket: the bottle of water "item" to pick up once
// the coin is in, and the pocket's lit sign "label" from then on.
// Needs: ObjectLayer, RoomState, ItemManager.
#pragma once

#include "game/framework/ObjectLayer.h"

class VendingMachinePocket : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachinePocket.csb";
    static VendingMachinePocket* create();
    bool init() override;
    void loadLayer() override;                          // the bottle until taken, the sign, from the coin

private:
    engine::Node* item_ = nullptr;
    engine::Node* label_ = nullptr;
};
