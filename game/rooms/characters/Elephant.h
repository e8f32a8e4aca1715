// Elephant: the elephant.
// Stand-in: shows the face "front" of "Elephant.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Elephant : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Elephant.csb";
    static Elephant* create();
    bool init() override;
    void loadLayer() override;
};
