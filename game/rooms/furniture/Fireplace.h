// Fireplace: the fireplace with its door.
// Stand-in: shows the face "front" of "Fireplace.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Fireplace : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Fireplace.csb";
    static Fireplace* create();
    bool init() override;
    void loadLayer() override;
};
