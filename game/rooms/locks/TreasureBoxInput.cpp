/*
 * Sets up four level bars over a static position list shared by successive views, with the used
 * candy as the lock's prerequisite; the code's highest level, 4, equals the bar's limit.
 */
#include "game/rooms/locks/TreasureBoxInput.h"

std::vector<int> TreasureBoxInput::currentBarList = listOf(DEFAULT_BAR_LIST);

TreasureBoxInput* TreasureBoxInput::create() {
    return engine::createAndInit<TreasureBoxInput>();
}

bool TreasureBoxInput::init() {
    if (!initLock(LAYER_NAME, ProgressManager::TREASURE_BOX_UNLOCK,
                  Prerequisite::itemUsed(ItemManager::CANDY)))
        return false;
    setupPositions(PositionKind::bar(4), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

void TreasureBoxInput::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}
