// Forklift: the forklift.
// Stand-in: shows the face "front" of "Forklift.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Forklift : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Forklift.csb";
    static Forklift* create();
    bool init() override;
    void loadLayer() override;
};
