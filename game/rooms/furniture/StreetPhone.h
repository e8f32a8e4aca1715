// StreetPhone: the phone inside the phone box. A tap zooms onto its keypad and opens the code entry.
// Needs: ObjectLayer, StreetPhoneInput.
#pragma once

#include "game/framework/ObjectLayer.h"

class StreetPhone : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StreetPhone.csb";
    static constexpr float ZOOM_SECONDS = 1.0f;
    static constexpr float ZOOM_SCALE = 3.0f;
    static constexpr float BACK_SCALE = 1.1094f;        // the face's scale once the code entry is open

    static StreetPhone* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh

private:
    void zoom();
};
