// BlueDrawerInputTop: the blue chest's top lock: three colour dials.
// Stand-in: shows the face "front" of "BlueDrawerInputTop.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class BlueDrawerInputTop : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerInputTop.csb";
    static BlueDrawerInputTop* create();
    bool init() override;
    void loadLayer() override;
};
