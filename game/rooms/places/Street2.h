// Street2: the second street.
// Stand-in: shows the face "front" of "Street2.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Street2 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Street2.csb";
    static Street2* create();
    bool init() override;
    void loadLayer() override;
};
