// ForkliftLookup: the raised cage seen from below, the match box "obj" on its roof out of reach. The
// magic hand ("action") reaches up and brings the match box down; once it is got the view is only a
// view, and the hand does nothing.
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"

class ForkliftLookup : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "ForkliftLookup.csb";
    static constexpr float BLOCK = 2.2f;
    static constexpr float HAND_FADE = 1.0f;            // the hand's fade in, and its hold
    static constexpr float GONE_FADE = 0.2f;            // hand and match box fade away together

    static ForkliftLookup* create();
    bool init() override;
    void loadLayer() override;                          // the match box until got
    void reach();                                       // with the magic hand selected, the match box there

private:
    engine::Node* obj_ = nullptr;
    engine::Node* action_ = nullptr;
};
