// Unicorn: the unicorn.
// Stand-in: shows the face "front" of "Unicorn.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Unicorn : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Unicorn.csb";
    static Unicorn* create();
    bool init() override;
    void loadLayer() override;
};
