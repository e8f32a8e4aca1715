// GirlHungry: the hungry girl at the door.
// Stand-in: shows the face "front" of "GirlHungry.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class GirlHungry : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GirlHungry.csb";
    static GirlHungry* create();
    bool init() override;
    void loadLayer() override;
};
