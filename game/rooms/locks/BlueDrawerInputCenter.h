// BlueDrawerInputCenter: the blue chest's centre lock: four flavour selectors.
// Stand-in: shows the face "front" of "BlueDrawerInputCenter.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class BlueDrawerInputCenter : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerInputCenter.csb";
    static BlueDrawerInputCenter* create();
    bool init() override;
    void loadLayer() override;
};
