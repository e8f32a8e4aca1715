// Witch: the witch in the sweet room.
// Stand-in: shows the face "front" of "Witch.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Witch : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Witch.csb";
    static Witch* create();
    bool init() override;
    void loadLayer() override;
};
