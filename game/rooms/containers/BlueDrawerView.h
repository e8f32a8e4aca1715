// BlueDrawerView: the blue chest by the hub's back wall with its sign; "drawer" opens the chest's close-up,
// "sign" the sign's.
// No state of its own.
// Needs: ObjectLayer, BlueDrawer, BlueDrawerSign.
#pragma once

#include "game/framework/ObjectLayer.h"

class BlueDrawerView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerView.csb";
    static BlueDrawerView* create();
    bool init() override;
    void loadLayer() override {}                       // nothing to refresh
};
