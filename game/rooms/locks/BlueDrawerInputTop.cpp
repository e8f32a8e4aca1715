/*
 * Sets up a lock of three dials on PositionLock; with dial(10) the value after 10 is 1, so the
 * defaults are 1 and not 0.
 */
#include "game/rooms/locks/BlueDrawerInputTop.h"

#include "game/framework/SoundManager.h"

std::vector<int> BlueDrawerInputTop::currentBarList = listOf(DEFAULT_BAR_LIST);

BlueDrawerInputTop* BlueDrawerInputTop::create() {
    return engine::createAndInit<BlueDrawerInputTop>();
}

bool BlueDrawerInputTop::init() {
    if (!initLock(LAYER_NAME, ProgressManager::BLUE_DRAWER_TOP_UNLOCK,
                  Prerequisite::condition(ProgressManager::SWEET_HOUSE_DOOR_OPEN)))
        return false;
    // setupPositions() puts in the default sound only when none is set, so this one stays.
    setTapSound(SoundManager::fileName::DIAL, 0.5f);
    setupPositions(PositionKind::dial(10), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

void BlueDrawerInputTop::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}
