// UnicornSign: the sign by the unicorn (a clue).
// Stand-in: shows the face "front" of "UnicornSign.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class UnicornSign : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "UnicornSign.csb";
    static UnicornSign* create();
    bool init() override;
    void loadLayer() override;
};
