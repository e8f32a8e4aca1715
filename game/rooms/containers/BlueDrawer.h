// BlueDrawer: the blue chest of three drawers.
// Stand-in: shows the face "front" of "BlueDrawer.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class BlueDrawer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawer.csb";
    static BlueDrawer* create();
    bool init() override;
    void loadLayer() override;
};
