// Atm: the cash machine with its cash slot and locker.
// Stand-in: shows the face "front" of "Atm.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Atm : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Atm.csb";
    static Atm* create();
    bool init() override;
    void loadLayer() override;
};
