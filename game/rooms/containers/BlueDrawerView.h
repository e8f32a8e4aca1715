// BlueDrawerView: the blue chest seen from the hub.
// Stand-in: shows the face "front" of "BlueDrawerView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class BlueDrawerView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerView.csb";
    static BlueDrawerView* create();
    bool init() override;
    void loadLayer() override;
};
