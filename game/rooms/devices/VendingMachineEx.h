// VendingMachineEx: the vending machine's front panel up close: the same three lamps playing the same
// show from the moment it opens (and every 10 s), the coin slot "coin" that opens VendingMachineInsert
// (the show goes on behind it), and the display "label" once the coin is in.
// Needs: ObjectLayer, LampShow, RoomState, VendingMachineInsert.
#pragma once

#include "game/framework/ObjectLayer.h"
#include "game/rooms/devices/LampShow.h"

class VendingMachineEx : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachineEx.csb";
    static VendingMachineEx* create();
    bool init() override;                               // the show starts here
    void loadLayer() override;                          // the display from the coin
    const LampShow& getLampShow() const { return show_; }

private:
    LampShow show_;
    engine::Node* label_ = nullptr;
};
