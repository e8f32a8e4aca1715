// Scale: the scale.
// Stand-in: shows the face "front" of "Scale.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Scale : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Scale.csb";
    static Scale* create();
    bool init() override;
    void loadLayer() override;
};
