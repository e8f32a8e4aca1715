// VendingMachinePocket: the vending machine's output pocket.
// Stand-in: shows the face "front" of "VendingMachinePocket.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class VendingMachinePocket : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachinePocket.csb";
    static VendingMachinePocket* create();
    bool init() override;
    void loadLayer() override;
};
