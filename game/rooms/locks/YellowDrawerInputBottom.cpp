/*
 * Sets up three selectors over a static position list, with the used fork as the lock's
 * prerequisite; a failed initLock returns before any positions are set up, and resetInput restores
 * the zeros for a new run.
 */
#include "game/rooms/locks/YellowDrawerInputBottom.h"

std::vector<int> YellowDrawerInputBottom::currentBarList = listOf(DEFAULT_BAR_LIST);

YellowDrawerInputBottom* YellowDrawerInputBottom::create() {
    return engine::createAndInit<YellowDrawerInputBottom>();
}

bool YellowDrawerInputBottom::init() {
    if (!initLock(LAYER_NAME, ProgressManager::YELLOW_DRAWER_BOTTOM_UNLOCK,
                  Prerequisite::itemUsed(ItemManager::FORK)))
        return false;
    setupPositions(PositionKind::selector(3), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

void YellowDrawerInputBottom::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}
