// StickIce: the ice lollies on the sweet room's wall, four in a row (lemon, mint, strawberry, mint): the
// order of the flavours is the blue chest's middle drawer.
// Needs: PictureView.
#pragma once

#include "game/rooms/places/PictureView.h"

class StickIce : public PictureView<StickIce> {
public:
    static constexpr const char* LAYER_NAME = "StickIce.csb";
};
