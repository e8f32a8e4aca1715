/*
 * Builds the post box lock on the sequence base: one accepted order, whose own length sets how
 * many presses are kept.
 */
#include "game/rooms/locks/PostInput.h"

PostInput* PostInput::create() {
    return engine::createAndInit<PostInput>();
}

bool PostInput::init() {
    if (!initLock(LAYER_NAME, ProgressManager::POST_UNLOCK)) return false;
    setupSequence("", BUTTON_COUNT, std::size(CORRECT_ARRAY), {CORRECT_ARRAY});
    startSolveCheck();
    return true;
}
