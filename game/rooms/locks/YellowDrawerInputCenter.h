// YellowDrawerInputCenter: the yellow chest's centre lock: four level bars.
// Stand-in: shows the face "front" of "YellowDrawerInputCenter.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class YellowDrawerInputCenter : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawerInputCenter.csb";
    static YellowDrawerInputCenter* create();
    bool init() override;
    void loadLayer() override;
};
