// Giraffe: the giraffe.
// Stand-in: shows the face "front" of "Giraffe.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Giraffe : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Giraffe.csb";
    static Giraffe* create();
    bool init() override;
    void loadLayer() override;
};
