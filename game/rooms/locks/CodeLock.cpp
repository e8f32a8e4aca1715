/*
 * Solves a lock by polling instead of a submit button. acceptTap() restarts inputTimer, and
 * update() compares the input each frame. Once a right input has rested long enough, update()
 * stops itself and runs close(), which records the condition, gives the feedback and hands over to
 * the virtual onSolved(). startSolveCheck() comes last in a lock's setup, because it needs the
 * loaded face and the lock condition.
 */
#include "game/rooms/locks/CodeLock.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <string>

#include "engine/actions/Actions.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"

bool CodeLock::Prerequisite::isMet() const {
    switch (kind) {
        case ITEM_USED:
            return RoomState::used(id);
        case CONDITION:
            return RoomState::done(static_cast<ProgressManager::ConditionType>(id));
        case NONE:
            break;
    }
    // A lock without a prerequisite arrives here through NONE and counts as met.
    return true;
}

bool CodeLock::initLock(const char* layerName, ProgressManager::ConditionType condition,
                        Prerequisite prerequisite) {
    if (!initWithFile(layerName)) return false;
    lockCondition_ = condition;
    prerequisite_ = prerequisite;
    return true;
}

// Keeps the pointer and the spans, not copies of the numbers, so the list and the accepted arrays
// must outlive the lock.
void CodeLock::setInput(const std::vector<int>* input, std::initializer_list<std::span<const int>> accepted) {
    input_ = input;
    accepted_.assign(accepted.begin(), accepted.end());
}

void CodeLock::startSolveCheck() {
    solvedSign_ = find<engine::Node>("solved", faces[0].get());
    solvedSign_->setVisible(isSolved());
    scheduleUpdate();
    loadLayer();
}

bool CodeLock::isSolved() const {
    return RoomState::done(lockCondition_);
}

bool CodeLock::isSolvePending() const {
    return isInputAccepted() && !isSolved() && prerequisite_.isMet();
}

bool CodeLock::showsSolved() const { return solvedSign_ && solvedSign_->isVisible(); }

bool CodeLock::isInputAccepted() const {
    assert(input_ && "a CodeLock compares no input: call setInput() in the lock's init()");
    if (!input_) return false;
    return std::any_of(accepted_.begin(), accepted_.end(), [this](std::span<const int> value) {
        // The four-iterator form compares lengths too: five entries never match an accepted four,
        // and nothing is read past either end.
        return std::equal(input_->begin(), input_->end(), value.begin(), value.end());
    });
}

void CodeLock::update(float dt) {
    inputTimer += dt;
    const bool pending = isSolvePending();
    // While a right input waits out its quiet time, the scene's own buttons must not take it away.
    GameManager::getInstance()->setGameSceneTouchEnabled(!pending);
    // At 0.2 s of quiet a right input still waits; a tap accepted then sets the timer to 0, and
    // more than 0.3 s must pass again.
    if (!pending || inputTimer <= SOLVE_WAIT) return;
    touchBlock(SOLVE_BLOCK);
    unscheduleUpdate();
    // The call above switched scene touch off in this same frame, and no later update() will run
    // to switch it back on.
    GameManager::getInstance()->setGameSceneTouchEnabled(true);
    close();
}

void CodeLock::close() {
    ProgressManager::getInstance()->complateCondition(lockCondition_);
    if (style_.spentItem != ItemManager::NONE) ItemManager::getInstance()->removeItem(style_.spentItem);
    GameManager* manager = GameManager::getInstance();
    manager->createTouchBlockLayer(style_.blockSeconds);
    if (style_.buttonsStayHidden) {
        manager->hiddenButtons();
    } else {
        manager->hiddenButtons(style_.blockSeconds);
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1);
    if (solvedSign_) {
        solvedSign_->setVisible(true);
        // Made transparent first, so that the fade starts from nothing instead of the sign popping
        // in.
        solvedSign_->setOpacity(0);
        solvedSign_->runAction(engine::FadeIn::create(SIGN_FADE));
    }
    onSolved();
}

void CodeLock::onSolved() {
    removeSelfAfter(CLOSE_DELAY);
}

bool CodeLock::acceptTap() {
    if (isSolved()) return false;
    inputTimer = 0;
    return true;
}

void CodeLock::playTapSound() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1);
}

int CodeLock::numberOf(const engine::Node* node) {
    const std::string& name = node->getName();
    int number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must parse: "12" gives 12, but "3b" stops before the b and gives 0, as does
    // an empty name.
    if (error != std::errc() || end != name.data() + name.size()) return 0;
    return number;
}
