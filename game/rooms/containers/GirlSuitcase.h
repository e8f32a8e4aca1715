// GirlSuitcase: the photographing girl's suitcase.
// Stand-in: shows the face "front" of "GirlSuitcase.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class GirlSuitcase : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GirlSuitcase.csb";
    static GirlSuitcase* create();
    bool init() override;
    void loadLayer() override;
};
