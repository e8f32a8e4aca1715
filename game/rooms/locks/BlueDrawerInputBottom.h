// BlueDrawerInputBottom: the blue chest's bottom lock: five level bars.
// Stand-in: shows the face "front" of "BlueDrawerInputBottom.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class BlueDrawerInputBottom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerInputBottom.csb";
    static BlueDrawerInputBottom* create();
    bool init() override;
    void loadLayer() override;
};
