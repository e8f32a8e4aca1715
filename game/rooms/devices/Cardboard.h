// Cardboard: the taped cardboard box beside the bin. The cutter ("obj", carried by "action") runs along
// the tape, the flaps "open" come up and the candy "item" inside can be picked up.
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager, SoundManager.
#pragma once

#include "engine/base/Geometry.h"
#include "game/framework/ObjectLayer.h"

class Cardboard : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Cardboard.csb";
    static constexpr float BLOCK = 5.5f;
    static constexpr float SOUND_DELAY = 1.5f;
    static constexpr float FADE = 1.0f;                 // the cutter's fade in, and its fade out
    static constexpr float PAUSE = 0.5f;                // the cutter's pauses around its cut
    static constexpr float CUT = 1.0f;                  // along the tape, easing in
    static constexpr float CUT_EASE = 2.0f;
    static constexpr float FLAPS_FADE = 0.5f;
    static constexpr float CANDY_DELAY = 0.5f;          // from the flaps to the candy's fade in
    static constexpr float CANDY_FADE = 0.3f;
    static constexpr engine::Vec2 CUT_START{370, 490};  // the cutter's place in the face, and its way back
    static constexpr engine::Vec2 CUT_END{232, 657};

    static Cardboard* create();
    bool init() override;
    void loadLayer() override;                          // the flaps and the candy from the cutter's use
    void cut();                                         // with the cutter selected

private:
    void finishCut();

    engine::Node* open_ = nullptr;
    engine::Node* item_ = nullptr;
    engine::Node* action_ = nullptr;
    engine::Node* obj_ = nullptr;
};
