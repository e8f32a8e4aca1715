// AtmInputBottom: the cash machine's locker: eight almond selectors.
// Stand-in: shows the face "front" of "AtmInputBottom.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class AtmInputBottom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "AtmInputBottom.csb";
    static AtmInputBottom* create();
    bool init() override;
    void loadLayer() override;
};
