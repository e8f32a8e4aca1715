/*
 * Sets up a lock of four selectors on PositionLock; with selector(3) a position runs 0, 1, 2, 3
 * and back to 0.
 */
#include "game/rooms/locks/BlueDrawerInputCenter.h"

// Being static, the list outlives the view, so the next opening shows the positions it holds.
std::vector<int> BlueDrawerInputCenter::currentBarList = listOf(DEFAULT_BAR_LIST);

BlueDrawerInputCenter* BlueDrawerInputCenter::create() {
    return engine::createAndInit<BlueDrawerInputCenter>();
}

bool BlueDrawerInputCenter::init() {
    if (!initLock(LAYER_NAME, ProgressManager::BLUE_DRAWER_CENTER_UNLOCK,
                  Prerequisite::condition(ProgressManager::SWEET_HOUSE_DOOR_OPEN)))
        return false;
    setupPositions(PositionKind::selector(3), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

void BlueDrawerInputCenter::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}
