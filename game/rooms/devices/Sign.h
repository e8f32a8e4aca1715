// Sign: the sign by the hub's front wall, a heart "mark" left unpainted. The red roller ("action_")
// paints it: the photographing girl has her picture, and the sweet house in the hub opens from then on.
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager.
#pragma once

#include "engine/base/Geometry.h"
#include "game/framework/ObjectLayer.h"

class Sign : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Sign.csb";
    static constexpr float BLOCK = 5.0f;
    static constexpr float MARK_DELAY = 3.5f;
    static constexpr float MARK_FADE = 1.5f;
    static constexpr float ROLLER_FADE = 1.0f;          // the roller's fade in, and its fade out
    static constexpr float ROLLER_PAUSE = 0.5f;         // before its first stroke and after its last
    static constexpr float STROKE = 1.0f;               // each of its two strokes, easing in and out
    static constexpr float STROKE_EASE = 3.0f;
    static constexpr engine::Vec2 STROKE_TURN{301, 635};
    static constexpr engine::Vec2 STROKE_END{218, 534};

    static Sign* create();
    bool init() override;
    void loadLayer() override;                          // the mark painted once the red roller is used
    void paint();                                       // with the red roller selected

private:
    engine::Node* mark_ = nullptr;
    engine::Node* action_ = nullptr;
};
