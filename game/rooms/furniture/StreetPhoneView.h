// StreetPhoneView: the phone box.
// Stand-in: shows the face "front" of "StreetPhoneView.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class StreetPhoneView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StreetPhoneView.csb";
    static StreetPhoneView* create();
    bool init() override;
    void loadLayer() override;
};
