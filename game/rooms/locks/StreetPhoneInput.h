// StreetPhoneInput: the phone box's five card-suit selectors.
// Stand-in: shows the face "front" of "StreetPhoneInput.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class StreetPhoneInput : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StreetPhoneInput.csb";
    static StreetPhoneInput* create();
    bool init() override;
    void loadLayer() override;
};
