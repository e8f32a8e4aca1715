// YellowDrawer: the yellow chest of three drawers.
// Stand-in: shows the face "front" of "YellowDrawer.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class YellowDrawer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawer.csb";
    static YellowDrawer* create();
    bool init() override;
    void loadLayer() override;
};
