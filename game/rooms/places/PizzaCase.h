// PizzaCase: the pizza box (a clue).
// Stand-in: shows the face "front" of "PizzaCase.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class PizzaCase : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "PizzaCase.csb";
    static PizzaCase* create();
    bool init() override;
    void loadLayer() override;
};
