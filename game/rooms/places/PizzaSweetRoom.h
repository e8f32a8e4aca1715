// PizzaSweetRoom: the pizza on the round table, five slices with their olives counted clockwise from the marked
// one: the blue chest's bottom drawer.
// Needs: PictureView.
#pragma once

#include "game/rooms/places/PictureView.h"

class PizzaSweetRoom : public PictureView<PizzaSweetRoom> {
public:
    static constexpr const char* LAYER_NAME = "PizzaSweetRoom.csb";
};
