// VendingMachineInsert: the vending machine's coin slot and reels.
// Stand-in: shows the face "front" of "VendingMachineInsert.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class VendingMachineInsert : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachineInsert.csb";
    static VendingMachineInsert* create();
    bool init() override;
    void loadLayer() override;
};
