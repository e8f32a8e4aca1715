// VendingMachine: the vending machine by the hub's left wall. Its three lamps keep playing the ice
// machine's code (LampShow); the coin slot "insert", the front panel "ex" and the output pocket "pocket"
// open their close-ups, and the show stops while one is open, to start over from its first step on the
// way back. Once the coin is in, the display "label" thanks the player and the bottle "item" waits in
// the pocket until it is taken there.
// Needs: ObjectLayer, LampShow, RoomState, VendingMachineInsert, VendingMachineEx, VendingMachinePocket.
#pragma once

#include "game/framework/ObjectLayer.h"
#include "game/rooms/devices/LampShow.h"

class VendingMachine : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachine.csb";
    static VendingMachine* create();
    bool init() override;
    void loadLayer() override;                          // bottle and display from the coin; the show unless on
    using ObjectLayer::stopAction;
    void stopAction();                                  // the show ends at once, every lamp dark
    const LampShow& getLampShow() const { return show_; }

private:
    void openCloseUp(ObjectLayer* view);                // a close-up of a part: the show stops behind it

    LampShow show_;
    engine::Node* item_ = nullptr;
    engine::Node* label_ = nullptr;
};
