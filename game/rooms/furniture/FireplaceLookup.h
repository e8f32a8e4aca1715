// FireplaceLookup: the pot on the fireplace. The spatula lifts its lid; the next tap, whatever is then
// selected, takes the oil out (the spatula is spent with it). The broom leans here too.
// Needs: ObjectLayer, RoomState, FurnitureState, ItemManager, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
class ParticleEmitter;
class Widget;
}  // namespace engine

class FireplaceLookup : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "FireplaceLookup.csb";
    static constexpr float TAKE_OIL_SECONDS = 0.7f;     // block while the oil leaves the pot
    static constexpr float STEAM_RISE = 80;             // the steam climbs once the lid is off

    static FireplaceLookup* create();
    bool init() override;
    void loadLayer() override;

private:
    void onLid();
    void lift();                                        // the spatula lifts the lid
    void takeOil();

    engine::Widget* open_ = nullptr;
    engine::Node* item_ = nullptr;
    engine::Node* oleo_ = nullptr;
    engine::Node* lid_ = nullptr;                       // the lid on the pot, hidden once lifted
    engine::Node* smoke_ = nullptr;
    float smokeY_ = 0;                                  // the steam's height while the lid is on
    engine::ParticleEmitter* fire_ = nullptr;
};
