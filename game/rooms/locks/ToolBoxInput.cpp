/*
 * Sets up four selectors over a static position list that outlives the view; resetInput puts the
 * zeros back, and the code's entries stay within the selector's 1 to 5.
 */
#include "game/rooms/locks/ToolBoxInput.h"

std::vector<int> ToolBoxInput::currentBarList = listOf(DEFAULT_BAR_LIST);

ToolBoxInput* ToolBoxInput::create() {
    return engine::createAndInit<ToolBoxInput>();
}

bool ToolBoxInput::init() {
    if (!initLock(LAYER_NAME, ProgressManager::TOOL_BOX_UNLOCK)) return false;
    setupPositions(PositionKind::selector(5), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

void ToolBoxInput::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}
