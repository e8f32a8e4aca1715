// Fireplace: the fireplace's close-up behind its little door. The door opens first; then the pizza peel
// takes the pizza out, and the water (once uncorked in its close-up) puts the fire out, so that the hand
// lying in the embers can be picked up.
// Needs: ObjectLayer, RoomState, FurnitureState, ItemManager, ProgressManager, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
class ParticleEmitter;
class Widget;
}  // namespace engine

class Fireplace : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Fireplace.csb";
    static constexpr float PEEL_SECONDS = 2.2f;         // the peel slides in and takes the pizza
    static constexpr float WATER_SECONDS = 3.5f;        // the bottle pours and the fire goes out

    static Fireplace* create();
    bool init() override;
    void loadLayer() override;

private:
    void onDoor();
    void open();                                        // the door swings open
    void takePizza();
    void pourWater();

    engine::Widget* open_ = nullptr;
    engine::Node* close_ = nullptr;
    engine::Node* window_ = nullptr;
    engine::Node* pizzaClose_ = nullptr;
    engine::Node* pizzaOpen_ = nullptr;
    engine::Node* handClose_ = nullptr;
    engine::Widget* handOpen_ = nullptr;
    engine::Node* action_ = nullptr;
    engine::Node* oleo_ = nullptr;
    engine::Node* pet_ = nullptr;
    engine::ParticleEmitter* fire_ = nullptr;
    engine::ParticleEmitter* water_ = nullptr;
};
