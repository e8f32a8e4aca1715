// PizzaCase: the pizza box by the bin, with the pizzeria's delivery number in card suits: the street
// phone's number.
// Needs: PictureView.
#pragma once

#include "game/rooms/places/PictureView.h"

class PizzaCase : public PictureView<PizzaCase> {
public:
    static constexpr const char* LAYER_NAME = "PizzaCase.csb";
};
