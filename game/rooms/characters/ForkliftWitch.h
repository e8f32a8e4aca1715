// ForkliftWitch: the witch on the forklift.
// Stand-in: shows the face "front" of "ForkliftWitch.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class ForkliftWitch : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "ForkliftWitch.csb";
    static ForkliftWitch* create();
    bool init() override;
    void loadLayer() override;
};
