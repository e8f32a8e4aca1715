// StickIce: the ice lollies (a clue).
// Stand-in: shows the face "front" of "StickIce.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class StickIce : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StickIce.csb";
    static StickIce* create();
    bool init() override;
    void loadLayer() override;
};
