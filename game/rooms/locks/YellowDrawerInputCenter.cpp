/*
 * Sets up four bars over a static position list, with the used bread as the lock's prerequisite;
 * the code's highest entry, 5, equals the limit given to the bar, so raising one means checking
 * the other.
 */
#include "game/rooms/locks/YellowDrawerInputCenter.h"

std::vector<int> YellowDrawerInputCenter::currentBarList = listOf(DEFAULT_BAR_LIST);

YellowDrawerInputCenter* YellowDrawerInputCenter::create() {
    return engine::createAndInit<YellowDrawerInputCenter>();
}

bool YellowDrawerInputCenter::init() {
    if (!initLock(LAYER_NAME, ProgressManager::YELLOW_DRAWER_CENTER_UNLOCK,
                  Prerequisite::itemUsed(ItemManager::BREAD)))
        return false;
    setupPositions(PositionKind::bar(5), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

void YellowDrawerInputCenter::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}
