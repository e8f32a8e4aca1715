// Trash: the pedal bin.
// Stand-in: shows the face "front" of "Trash.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Trash : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Trash.csb";
    static Trash* create();
    bool init() override;
    void loadLayer() override;
};
