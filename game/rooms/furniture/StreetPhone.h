// StreetPhone: the phone.
// Stand-in: shows the face "front" of "StreetPhone.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class StreetPhone : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StreetPhone.csb";
    static StreetPhone* create();
    bool init() override;
    void loadLayer() override;
};
