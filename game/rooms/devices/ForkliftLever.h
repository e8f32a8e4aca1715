// ForkliftLever: the forklift's lever.
// Stand-in: shows the face "front" of "ForkliftLever.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class ForkliftLever : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "ForkliftLever.csb";
    static ForkliftLever* create();
    bool init() override;
    void loadLayer() override;
};
