// SweetRoom: the room inside the sweet house. Its furniture opens the close-ups (the round table, the
// yellow chest, the ice lollies, the fireplace, the scale) and, while she is there, the witch; everything
// else in it (the broom, the hand and the pizza in the fire, the oil jar, the dome, the candles, the
// witch with her cat and her broom, her tombstone) follows the records. Once the fork has driven the
// witch off, the round table opens by itself, once.
// Needs: ObjectLayer, RoomSteps, RoomState (the records, the emitters), FurnitureState, CircleTableView,
// YellowDrawerView, StickIce, FireplaceView, Scale, Witch.
#pragma once

#include <array>

#include "game/framework/ObjectLayer.h"

namespace engine {
class Button;
class Node;
class ParticleEmitter;
}

class SweetRoom : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SweetRoom.csb";
    static constexpr int CANDLE_COUNT = 4;
    static constexpr float TABLE_DELAY = 0.1f;          // the round table opens this long after the load

    static SweetRoom* create();
    bool init() override;
    // Every node's visibility from the records; queues the round table once the witch is gone.
    void loadLayer() override;

private:
    void openTableOnce();                               // CircleTableView after TABLE_DELAY, unless queued

    engine::Node* broom_ = nullptr;
    engine::Node* candy_ = nullptr;
    engine::Node* cat_ = nullptr;
    engine::Node* hand_ = nullptr;
    engine::Node* oleo_ = nullptr;
    engine::Node* open_ = nullptr;
    engine::Node* dome_ = nullptr;
    engine::Node* pizzaFireplace_ = nullptr;
    engine::Node* rip_ = nullptr;
    engine::Button* witch_ = nullptr;
    engine::Node* witchBroom_ = nullptr;
    engine::Button* scale_ = nullptr;
    engine::ParticleEmitter* fire_ = nullptr;
    std::array<engine::ParticleEmitter*, CANDLE_COUNT> flames_{};
    bool tableQueued_ = false;
};
