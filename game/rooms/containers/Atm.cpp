#include "game/rooms/containers/Atm.h"

#include "game/framework/SoundManager.h"
#include "game/rooms/locks/AtmInputTop.h"
#include "game/rooms/locks/AtmInputBottom.h"

namespace {

using Sound = DrawerCabinet::Sound;
const Sound kDrawerOpen{SoundManager::fileName::DRAWER_OPEN, 0.4f};
const Sound kShut{SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f};
const Sound kCoins{SoundManager::fileName::INSERT_COIN, 0.8f};
const Sound kLocker{SoundManager::fileName::LOCKER, 0.3f};

}  // namespace

Atm* Atm::create() { return engine::createAndInit<Atm>(); }

bool Atm::init() {
    // Per drawer: lock and opened conditions, lock view, item, hunt item, sounds of a tap, of opening by
    // itself, of being shut.
    return initCabinet(LAYER_NAME, {{
        {ProgressManager::ATM_TOP_UNLOCK, ProgressManager::ATM_TOP_OPEN,
         []() -> ObjectLayer* { return AtmInputTop::create(); },
         ItemManager::MONEY, ItemManager::MONEY_2,
         kDrawerOpen, kCoins, kShut},
        {ProgressManager::ATM_BOTTOM_UNLOCK, ProgressManager::ATM_BOTTOM_OPEN,
         []() -> ObjectLayer* { return AtmInputBottom::create(); },
         ItemManager::MIXER, ItemManager::NONE,
         kLocker, kLocker, kLocker},
    }, Sound{}});
}
