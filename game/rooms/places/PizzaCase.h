// PizzaCase: the pizza box by the bin, with the pizzeria's delivery number in card suits: the street
// phone's number.
// A picture only: its face has no hot spot and nothing in it follows the records.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class PizzaCase : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "PizzaCase.csb";

    static PizzaCase* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh
};
