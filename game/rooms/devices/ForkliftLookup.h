// ForkliftLookup: the raised cage seen from below.
// Stand-in: shows the face "front" of "ForkliftLookup.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class ForkliftLookup : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "ForkliftLookup.csb";
    static ForkliftLookup* create();
    bool init() override;
    void loadLayer() override;
};
