// GirlSuitcaseInput: the three digit wheels of the girl's suitcase.
// Stand-in: shows the face "front" of "GirlSuitcaseInput.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class GirlSuitcaseInput : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GirlSuitcaseInput.csb";
    static GirlSuitcaseInput* create();
    bool init() override;
    void loadLayer() override;
};
