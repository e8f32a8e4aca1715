/*
 * Describes three locked drawers to DrawerCabinet, which runs them. Each entry ties a drawer's two
 * conditions to its own lock view and item, so the three are opened and emptied independently.
 */
#include "game/rooms/containers/YellowDrawer.h"

#include "game/framework/SoundManager.h"
#include "game/rooms/locks/YellowDrawerInputTop.h"
#include "game/rooms/locks/YellowDrawerInputCenter.h"
#include "game/rooms/locks/YellowDrawerInputBottom.h"

namespace {

using Sound = DrawerCabinet::Sound;
// Used twice in each of the three entries, for the tap and for opening by itself, so a change here
// reaches six places.
const Sound kDrawerOpen{SoundManager::fileName::DRAWER_OPEN, 0.4f};
// Given once to the cabinet as a whole; the drawers' own shut sounds are left as an empty Sound{}.
const Sound kShut{SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f};

}  // namespace

YellowDrawer* YellowDrawer::create() { return engine::createAndInit<YellowDrawer>(); }

// Entries are positional: an item swapped with its neighbour would end up behind the wrong lock.
bool YellowDrawer::init() {
    // Per drawer: lock and opened conditions, lock view, item, hunt item, sounds of a tap, of opening by
    // itself, of being shut.
    return initCabinet(LAYER_NAME, {{
        {ProgressManager::YELLOW_DRAWER_TOP_UNLOCK, ProgressManager::YELLOW_DRAWER_TOP_OPEN,
         []() -> ObjectLayer* { return YellowDrawerInputTop::create(); },
         ItemManager::MAGIC, ItemManager::NONE,
         kDrawerOpen, kDrawerOpen, Sound{}},
        {ProgressManager::YELLOW_DRAWER_CENTER_UNLOCK, ProgressManager::YELLOW_DRAWER_CENTER_OPEN,
         []() -> ObjectLayer* { return YellowDrawerInputCenter::create(); },
         ItemManager::DRIVER, ItemManager::NONE,
         kDrawerOpen, kDrawerOpen, Sound{}},
        {ProgressManager::YELLOW_DRAWER_BOTTOM_UNLOCK, ProgressManager::YELLOW_DRAWER_BOTTOM_OPEN,
         []() -> ObjectLayer* { return YellowDrawerInputBottom::create(); },
         ItemManager::KEY, ItemManager::NONE,
         kDrawerOpen, kDrawerOpen, Sound{}},
    }, kShut});
}
