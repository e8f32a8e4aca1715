// Cage: the cage on the forklift.
// Stand-in: shows the face "front" of "Cage.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Cage : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Cage.csb";
    static Cage* create();
    bool init() override;
    void loadLayer() override;
};
