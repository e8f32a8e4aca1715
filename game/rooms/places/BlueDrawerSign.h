// BlueDrawerSign: the legend beside the blue chest: which clue opens which drawer (the red dial: the scale;
// the middle drawer: the ice lollies; the bottom drawer: the pizza in the sweet room).
// Needs: PictureView.
#pragma once

#include "game/rooms/places/PictureView.h"

class BlueDrawerSign : public PictureView<BlueDrawerSign> {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerSign.csb";
};
