// AtmInputTop: the cash machine's keypad.
// Stand-in: shows the face "front" of "AtmInputTop.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class AtmInputTop : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "AtmInputTop.csb";
    static constexpr const char* CORRECT_PASSWORDS = "5283";        // the coin slot's reels show it

    static AtmInputTop* create();
    bool init() override;
    void loadLayer() override;
};
