// AtmView: the cash machine seen from the hub.
// Stand-in: shows the face "front" of "AtmView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class AtmView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "AtmView.csb";
    static AtmView* create();
    bool init() override;
    void loadLayer() override;
};
