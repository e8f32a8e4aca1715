// Branch: the branch over the street.
// Stand-in: shows the face "front" of "Branch.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Branch : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Branch.csb";
    static Branch* create();
    bool init() override;
    void loadLayer() override;
};
