/*
 * Sets up a lock of five level bars on PositionLock; bar(4) lets a bar climb from 0 to 4 and then
 * drop to 0.
 */
#include "game/rooms/locks/BlueDrawerInputBottom.h"

std::vector<int> BlueDrawerInputBottom::currentBarList = listOf(DEFAULT_BAR_LIST);

BlueDrawerInputBottom* BlueDrawerInputBottom::create() {
    return engine::createAndInit<BlueDrawerInputBottom>();
}

bool BlueDrawerInputBottom::init() {
    if (!initLock(LAYER_NAME, ProgressManager::BLUE_DRAWER_BOTTOM_UNLOCK,
                  Prerequisite::condition(ProgressManager::SWEET_HOUSE_DOOR_OPEN)))
        return false;
    setupPositions(PositionKind::bar(4), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

// Assigning into the same vector keeps the pointers that an open lock holds to it valid.
void BlueDrawerInputBottom::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}
