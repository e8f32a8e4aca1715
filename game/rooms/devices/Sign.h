// Sign: the sign with its mark.
// Stand-in: shows the face "front" of "Sign.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Sign : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Sign.csb";
    static Sign* create();
    bool init() override;
    void loadLayer() override;
};
