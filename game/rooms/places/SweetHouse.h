// SweetHouse: the sweet house.
// Stand-in: shows the face "front" of "SweetHouse.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class SweetHouse : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SweetHouse.csb";
    static SweetHouse* create();
    bool init() override;
    void loadLayer() override;
};
