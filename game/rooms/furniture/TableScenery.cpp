#include "game/rooms/furniture/TableScenery.h"

#include "engine/scene/ParticleEmitter.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/furniture/FurnitureState.h"

using State = FurnitureState;

void TableScenery::find(const ObjectLayer& view, engine::Node* face, const std::string& candyName) {
    for (int i = 0; i < CANDLE_COUNT; ++i) flames_[i] = State::emitter(view, std::to_string(i + 1), face);
    open_ = view.find<engine::Node>("open", face);
    dome_ = view.find<engine::Node>("dome", face);
    rip_ = view.find<engine::Node>("rip", face);
    candy_ = view.find<engine::Node>(candyName, face);
    oleo_ = view.find<engine::Node>("oleo", face);
    pizza_ = view.find<engine::Node>("pizza_fireplace", face);
    hand_ = view.find<engine::Node>("hand_fireplace", face);
    fire_ = view.find<engine::Node>("particle_fireplace", face);
}

void TableScenery::refresh() {
    const bool broken = State::used(ItemManager::HAMMER);
    open_->setVisible(broken);
    dome_->setVisible(!broken);
    rip_->setVisible(State::tombstoneShown());
    candy_->setVisible(State::tombstoneShown() && !State::got(ItemManager::CANDY_BROKEN));
    oleo_->setVisible(!State::got(ItemManager::OLEO));
    for (engine::ParticleEmitter* flame : flames_) State::setRunning(flame, State::candlesBurning());
    pizza_->setVisible(!State::done(ProgressManager::FIREPLACE_PIZZA_PEEL));
    hand_->setVisible(!State::got(ItemManager::HAND));
    fire_->setVisible(State::fireBurning());
}

void TableScenery::breakDome() {
    open_->setVisible(true);
    dome_->setVisible(false);
}
