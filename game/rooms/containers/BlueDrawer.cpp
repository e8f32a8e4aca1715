/*
 * Describes the chest as a table of three rows, top drawer first, and leaves taps, delays and
 * pick-ups to DrawerCabinet. A row's position is its drawer number, so the rows must follow the
 * tags of the buttons in the scene.
 */
#include "game/rooms/containers/BlueDrawer.h"

#include "game/framework/SoundManager.h"
#include "game/rooms/locks/BlueDrawerInputTop.h"
#include "game/rooms/locks/BlueDrawerInputCenter.h"
#include "game/rooms/locks/BlueDrawerInputBottom.h"

namespace {

using Sound = DrawerCabinet::Sound;
const Sound kDrawerOpen{SoundManager::fileName::DRAWER_OPEN, 0.4f};
// Goes into the cabinet's shutAny, not into the rows, so shutting sounds once even when two
// drawers solved together are open.
const Sound kShut{SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f};

}  // namespace

BlueDrawer* BlueDrawer::create() { return engine::createAndInit<BlueDrawer>(); }

// CARROT_3 makes the top drawer pay out again in the hunt; NONE leaves the other two with their
// ordinary item.
bool BlueDrawer::init() {
    // Per drawer: lock and opened conditions, lock view, item, hunt item, sounds of a tap, of opening by
    // itself, of being shut.
    return initCabinet(LAYER_NAME, {{
        {ProgressManager::BLUE_DRAWER_TOP_UNLOCK, ProgressManager::BLUE_DRAWER_TOP_OPEN,
         []() -> ObjectLayer* { return BlueDrawerInputTop::create(); },
         ItemManager::CARROT, ItemManager::CARROT_3,
         kDrawerOpen, kDrawerOpen, Sound{}},
        {ProgressManager::BLUE_DRAWER_CENTER_UNLOCK, ProgressManager::BLUE_DRAWER_CENTER_OPEN,
         []() -> ObjectLayer* { return BlueDrawerInputCenter::create(); },
         ItemManager::CARD, ItemManager::NONE,
         kDrawerOpen, kDrawerOpen, Sound{}},
        {ProgressManager::BLUE_DRAWER_BOTTOM_UNLOCK, ProgressManager::BLUE_DRAWER_BOTTOM_OPEN,
         []() -> ObjectLayer* { return BlueDrawerInputBottom::create(); },
         ItemManager::COIN, ItemManager::NONE,
         kDrawerOpen, kDrawerOpen, Sound{}},
    }, kShut});
}
