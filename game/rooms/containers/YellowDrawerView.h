// YellowDrawerView: the yellow chest seen across the sweet room; its "obj" opens the chest's close-up.
// No state of its own.
// Needs: ObjectLayer, YellowDrawer.
#pragma once

#include "game/framework/ObjectLayer.h"

class YellowDrawerView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawerView.csb";
    static YellowDrawerView* create();
    bool init() override;
    void loadLayer() override {}                       // nothing to refresh
};
