/*
 * Sets up a lock of eight two-picture selectors and leaves tapping, comparing and solving to
 * PositionLock and CodeLock, which work directly on currentBarList.
 */
#include "game/rooms/locks/AtmInputBottom.h"

std::vector<int> AtmInputBottom::currentBarList = listOf(DEFAULT_BAR_LIST);

AtmInputBottom* AtmInputBottom::create() {
    return engine::createAndInit<AtmInputBottom>();
}

bool AtmInputBottom::init() {
    if (!initLock(LAYER_NAME, ProgressManager::ATM_BOTTOM_UNLOCK,
                  Prerequisite::condition(ProgressManager::CHOCOLATE_OPEN)))
        return false;
    // CHOCOLATE is taken away by close(), so only once the lock is solved.
    setSolveStyle({.spentItem = ItemManager::CHOCOLATE});
    setupPositions(PositionKind::selector(2), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

void AtmInputBottom::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}
