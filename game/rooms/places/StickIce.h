// StickIce: the ice lollies on the sweet room's wall, four in a row (lemon, mint, strawberry, mint): the
// order of the flavours is the blue chest's middle drawer.
// A picture only: its face has no hot spot and nothing in it follows the records.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class StickIce : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StickIce.csb";

    static StickIce* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh
};
