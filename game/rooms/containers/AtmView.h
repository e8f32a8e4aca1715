// AtmView: the cash machine seen from the hub's right wall; its "obj" opens the machine's close-up.
// No state of its own.
// Needs: ObjectLayer, Atm.
#pragma once

#include "game/framework/ObjectLayer.h"

class AtmView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "AtmView.csb";
    static AtmView* create();
    bool init() override;
    void loadLayer() override {}                       // nothing to refresh
};
