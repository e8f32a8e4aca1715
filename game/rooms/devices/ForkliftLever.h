// ForkliftLever: the forklift's lever up close. It is too stiff for a hand; the broken candy cane hooks
// onto it ("action"), the lever comes down ("up" gives way to "lever") and the window "face" shows the
// cage let down; then the view closes itself, and the forklift below shows the fork lowered.
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager.
#pragma once

#include <cstdint>

#include "game/framework/ObjectLayer.h"

class ForkliftLever : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "ForkliftLever.csb";
    static constexpr float BLOCK = 8.0f;
    static constexpr uint8_t FACE_OPACITY = 200;         // the lowered cage, as it shows on a later visit
    static constexpr float CANE_DELAY = 1.5f;           // the cane's picture: wait, fade in, fade out
    static constexpr float FADE = 1.0f;                 // every fade of the pull
    static constexpr float UP_DELAY = 4.5f;             // the raised lever gives way
    static constexpr float FACE_DELAY = 5.0f;
    static constexpr float LEVER_HOLD = 6.0f;           // after the lever's fade in, before close()
    static constexpr float CLOSE_DELAY = 1.0f;          // from close() to the view's removal

    static ForkliftLever* create();
    bool init() override;
    void loadLayer() override;                          // the lever up, or down with the cage let down
    void pull();                                        // with the broken candy cane selected
    using ObjectLayer::close;
    void close();                                       // the view removes itself CLOSE_DELAY later

private:
    engine::Node* up_ = nullptr;
    engine::Node* lever_ = nullptr;
    engine::Node* action_ = nullptr;
    engine::Node* face_ = nullptr;
};
