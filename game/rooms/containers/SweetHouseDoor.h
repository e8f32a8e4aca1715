// SweetHouseDoor: the sweet-house door.
// Stand-in: shows the face "front" of "SweetHouseDoor.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class SweetHouseDoor : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SweetHouseDoor.csb";
    static SweetHouseDoor* create();
    bool init() override;
    void loadLayer() override;
};
