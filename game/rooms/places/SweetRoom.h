// SweetRoom: the sweet room.
// Stand-in: shows the face "front" of "SweetRoom.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class SweetRoom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SweetRoom.csb";
    static SweetRoom* create();
    bool init() override;
    void loadLayer() override;
};
