// SweetHouseDoorKnob: the door's missing knob.
// Stand-in: shows the face "front" of "SweetHouseDoorKnob.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class SweetHouseDoorKnob : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SweetHouseDoorKnob.csb";
    static SweetHouseDoorKnob* create();
    bool init() override;
    void loadLayer() override;
};
