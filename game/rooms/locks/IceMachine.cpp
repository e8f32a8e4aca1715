/*
 * Runs a sequence lock whose keys light up and whose solving reveals ice cubes in place. A touch
 * lights a key, and its release goes through press(), with onPress() adding a short flash. When
 * the inherited check succeeds, onSolved() shows the cubes one by one; on later openings
 * loadLayer() shows them at once.
 */
#include "game/rooms/locks/IceMachine.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomSteps.h"

namespace {

constexpr uint8_t kLit = 255;
constexpr uint8_t kUnlit = 0;

}  // namespace

IceMachine* IceMachine::create() {
    return engine::createAndInit<IceMachine>();
}

bool IceMachine::init() {
    if (!initLock(LAYER_NAME, ProgressManager::ICE_MACHINE_UNLOCK)) return false;
    setSolveStyle({.blockSeconds = SOLVE_BLOCK_SECONDS});
    // The cubes must be found before startSolveCheck(), which runs loadLayer() and uses every
    // pointer in ice_.
    for (int k = 0; k < ICE_COUNT; ++k)
        ice_[k] = find<engine::Node>("ice_" + std::to_string(k + 1), faces[0].get());
    setupSequence("", BUTTON_COUNT, std::size(CORRECT_ARRAY), {CORRECT_ARRAY});
    startSolveCheck();
    return true;
}

void IceMachine::loadLayer() {
    const bool solved = isSolved();
    for (engine::Node* ice : ice_) ice->setVisible(solved);
}

void IceMachine::setupButton(engine::Button* button) {
    // The keys are their own lit pictures, shown at full opacity: lit while a finger is on one, so a
    // press shows before the release records it and flashes.
    button->addTouchEventListener([this](engine::Widget* sender, engine::Widget::TouchEventType type) {
        if (GameManager::isTouch) return;  // the memo pad is open
        auto* key = static_cast<engine::Button*>(sender);
        switch (type) {
            case engine::Widget::TouchEventType::BEGAN:
                if (!isSolved()) key->setOpacity(kLit);
                break;
            case engine::Widget::TouchEventType::ENDED:
                // Darkened before press(), because the flash in onPress() lights the key again;
                // the other way round would wipe the flash out.
                key->setOpacity(kUnlit);
                press(key);
                break;
            case engine::Widget::TouchEventType::CANCELED:
                key->setOpacity(kUnlit);
                break;
            case engine::Widget::TouchEventType::MOVED:
                break;
        }
    });
}

void IceMachine::onPress(engine::Button* button) {
    // Touch stays off for the 0.1 s flash, so a new touch cannot overlap the callback that darkens
    // the key.
    button->setTouchEnabled(false);
    button->setOpacity(kLit);
    button->runAction(RoomSteps::after(FLASH_SECONDS, [button] {
        button->setOpacity(kUnlit);
        button->setTouchEnabled(true);
    }));
}

// Leaves out the base version's removeSelfAfter(), so the view stays open. The last cube appears
// 1.0 + 0.4 = 1.4 s after the solve, just inside the 1.5 s touch block.
void IceMachine::onSolved() {
    runAction(RoomSteps::after(CLOSE_DELAY, [this] {
        for (int k = 0; k < ICE_COUNT; ++k) {
            ice_[k]->runAction(engine::Sequence::create(
                engine::Delay::create(ICE_DELAYS[k]), engine::Show::create(), engine::CallFunc::create([] {
                    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORK, 1);
                })));
        }
    }));
}
