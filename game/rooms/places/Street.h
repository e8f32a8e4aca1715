// Street: the street.
// Stand-in: shows the face "front" of "Street.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Street : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Street.csb";
    static Street* create();
    bool init() override;
    void loadLayer() override;
};
