// VendingMachineEx: the vending machine's lamps up close.
// Stand-in: shows the face "front" of "VendingMachineEx.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class VendingMachineEx : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachineEx.csb";
    static VendingMachineEx* create();
    bool init() override;
    void loadLayer() override;
};
