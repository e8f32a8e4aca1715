// PizzaSweetRoom: the pizza on the round table, five slices with their olives counted clockwise from the marked
// one: the blue chest's bottom drawer.
// A picture only: its face has no hot spot and nothing in it follows the records.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class PizzaSweetRoom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "PizzaSweetRoom.csb";

    static PizzaSweetRoom* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh
};
