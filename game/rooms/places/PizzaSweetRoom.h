// PizzaSweetRoom: the pizza in the sweet room (a clue).
// Stand-in: shows the face "front" of "PizzaSweetRoom.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class PizzaSweetRoom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "PizzaSweetRoom.csb";
    static PizzaSweetRoom* create();
    bool init() override;
    void loadLayer() override;
};
