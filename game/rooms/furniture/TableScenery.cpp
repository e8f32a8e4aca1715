/*
 * Keeps the nodes that the table's views share and sets them from the records. find() must run
 * before refresh() or breakDome(), since the pointers are null until then. They are plain pointers
 * that own nothing, so the face has to outlive their use.
 */
#include "game/rooms/furniture/TableScenery.h"

#include "engine/scene/ParticleEmitter.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/furniture/FurnitureState.h"

void TableScenery::find(const ObjectLayer& view, engine::Node* face, const std::string& candyName) {
    // The flame nodes are named "1" to "4" and stored at 0 to 3.
    for (int i = 0; i < CANDLE_COUNT; ++i) flames_[i] = RoomState::emitter(view, std::to_string(i + 1), face);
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
    const bool broken = RoomState::used(ItemManager::HAMMER);
    open_->setVisible(broken);
    dome_->setVisible(!broken);
    rip_->setVisible(FurnitureState::tombstoneShown());
    // The candy needs its tombstone, so in the hunt it stays hidden even if it was never picked
    // up.
    candy_->setVisible(FurnitureState::tombstoneShown() && !RoomState::got(ItemManager::CANDY_BROKEN));
    oleo_->setVisible(!RoomState::got(ItemManager::OLEO));
    for (engine::ParticleEmitter* flame : flames_) RoomState::setRunning(flame, FurnitureState::candlesBurning());
    pizza_->setVisible(!RoomState::done(ProgressManager::FIREPLACE_PIZZA_PEEL));
    hand_->setVisible(!RoomState::got(ItemManager::HAND));
    fire_->setVisible(FurnitureState::fireBurning());
}

// Swaps the domes without reading a record, so it can follow the animation's timing; the next
// refresh() decides again by HAMMER.
void TableScenery::breakDome() {
    open_->setVisible(true);
    dome_->setVisible(false);
}
