// GirlHungry: the hungry girl at the sweet-house door. Given the bread she eats it and leaves behind a
// black curtain, and the view goes with her; anything else, or nothing, makes her shake her head. The
// whole face takes the tap.
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager, SoundManager, SceneManager (the curtain), PlayStage.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}

class GirlHungry : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GirlHungry.csb";
    static constexpr float EAT_BLOCK = 3.0f;
    static constexpr float SHAKE_BLOCK = 1.5f;
    static constexpr float SHAKE_ANGLE = 5.0f;          // degrees each way
    static constexpr float SHAKE_STEP = 0.15f;          // one way
    static constexpr int SHAKES = 5;                    // left and right, five times

    static GirlHungry* create();
    bool init() override;
    void loadLayer() override;                          // "doorKnob" once the candy knob is in the door

private:
    void eat();                                         // the bread: she eats and leaves
    void refuse();                                      // anything else: "hungry" shakes

    engine::Node* action_ = nullptr;
    engine::Node* hungry_ = nullptr;
    engine::Node* doorKnob_ = nullptr;
};
