// BlueDrawerSign: the legend beside the blue chest (a clue).
// Stand-in: shows the face "front" of "BlueDrawerSign.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class BlueDrawerSign : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerSign.csb";
    static BlueDrawerSign* create();
    bool init() override;
    void loadLayer() override;
};
