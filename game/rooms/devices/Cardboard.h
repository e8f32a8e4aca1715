// Cardboard: the cardboard box.
// Stand-in: shows the face "front" of "Cardboard.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Cardboard : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Cardboard.csb";
    static Cardboard* create();
    bool init() override;
    void loadLayer() override;
};
