/*
 * Works out shared scene switches from the records at each call and stores nothing, so the views
 * can't disagree about them.
 */
#include "game/rooms/furniture/FurnitureState.h"

#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/RoomState.h"

bool FurnitureState::candlesBurning() {
    // The match stays used after the fork, so the fork has to be tested as well to put the candles
    // out.
    return RoomState::used(ItemManager::MATCH) && !RoomState::used(ItemManager::FORK);
}

bool FurnitureState::fireBurning() { return !RoomState::used(ItemManager::WATER); }

bool FurnitureState::tombstoneShown() { return RoomState::used(ItemManager::FORK) && !ObjectLayer::isHunt(); }

int FurnitureState::broomItem() { return ObjectLayer::isHunt() ? ItemManager::BROOM_2 : ItemManager::BROOM; }
