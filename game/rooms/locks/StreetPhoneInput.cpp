/*
 * Sets up five selectors over a static list, so the entered values outlast the view. The inherited
 * check calls onSolved(), which closes several layers together instead of only this one.
 */
#include "game/rooms/locks/StreetPhoneInput.h"

#include "engine/actions/Actions.h"
#include "game/framework/PlayStage.h"
#include "game/rooms/RoomSteps.h"

std::vector<int> StreetPhoneInput::currentBarList = listOf(DEFAULT_BAR_LIST);

StreetPhoneInput* StreetPhoneInput::create() {
    return engine::createAndInit<StreetPhoneInput>();
}

bool StreetPhoneInput::init() {
    if (!initLock(LAYER_NAME, ProgressManager::STREET_PHONE_UNLOCK)) return false;
    // The scene buttons stay hidden: the ending takes over from the street.
    setSolveStyle({.blockSeconds = SOLVE_BLOCK_SECONDS, .buttonsStayHidden = true});
    setupPositions(PositionKind::selector(3), currentBarList, CORRECT_BAR_LIST);
    startSolveCheck();
    return true;
}

void StreetPhoneInput::resetInput() {
    currentBarList = listOf(DEFAULT_BAR_LIST);
}

void StreetPhoneInput::onSolved() {
    runAction(RoomSteps::after(CLOSE_DELAY, [] {
        // The lambda captures nothing from the lock, which is itself among the layers removed. The
        // 8 s block still has about 7 s to run at this point.
        if (PlayStage* game = PlayStage::current())
            game->removeObjectLayer(VIEWS_CLOSED);
    }));
}
