// Donuts: the donuts counter.
// Stand-in: shows the face "front" of "Donuts.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Donuts : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Donuts.csb";
    static Donuts* create();
    bool init() override;
    void loadLayer() override;
};
