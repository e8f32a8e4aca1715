/*
 * Runs the eight-button circle lock: init hands both accepted orders to setupSequence, which calls
 * the setupButton override here for each button, and that listener lights the highlight and feeds
 * the shared press window when the finger lifts.
 */
#include "game/rooms/locks/YellowDrawerInputTop.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/framework/GameManager.h"

YellowDrawerInputTop* YellowDrawerInputTop::create() {
    return engine::createAndInit<YellowDrawerInputTop>();
}

bool YellowDrawerInputTop::init() {
    if (!initLock(LAYER_NAME, ProgressManager::YELLOW_DRAWER_TOP_UNLOCK,
                  Prerequisite::itemUsed(ItemManager::PIZZA_CUTTER))) {
        return false;
    }
    setSolveStyle({.spentItem = ItemManager::PIZZA_PEEL});
    // One length serves both orders, so the arrays must stay equally long. Mirroring keeps 1 and
    // turns n into 10 - n: 1 4 7 becomes 1 6 3.
    setupSequence(BUTTON_PREFIX, BUTTON_COUNT, std::size(CORRECT_ARRAY), {CORRECT_ARRAY, CORRECT_ARRAY2});
    startSolveCheck();
    return true;
}

// Replaces the base's tap event instead of adding to it, so a lift records one press, not two. It
// needs the loaded face, hence initLock first.
void YellowDrawerInputTop::setupButton(engine::Button* button) {
    // The highlight is the face child named by the button's number: "button_3" lights "3".
    const std::string number = button->getName().substr(std::string(BUTTON_PREFIX).size());
    engine::Node* highlight = find<engine::Node>(number, faces[0].get());
    highlight->setVisible(false);
    button->addTouchEventListener(
        [this, highlight](engine::Widget* sender, engine::Widget::TouchEventType type) {
            if (GameManager::isTouch) return;  // the memo pad is open
            switch (type) {
                case engine::Widget::TouchEventType::BEGAN:
                    // Once the lock is solved, a touch no longer lights anything.
                    highlight->setVisible(!isSolved());
                    break;
                case engine::Widget::TouchEventType::ENDED:
                    highlight->setVisible(false);
                    // press still asks acceptTap, so a lift can darken the highlight without being
                    // recorded.
                    press(static_cast<engine::Button*>(sender));
                    break;
                case engine::Widget::TouchEventType::CANCELED:
                    highlight->setVisible(false);
                    break;
                case engine::Widget::TouchEventType::MOVED:
                    break;
            }
        });
}
