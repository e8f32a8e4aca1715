// VendingMachine: the vending machine and its lamp show.
// Stand-in: shows the face "front" of "VendingMachine.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class VendingMachine : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachine.csb";
    static VendingMachine* create();
    bool init() override;
    void loadLayer() override;
};
