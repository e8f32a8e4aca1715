/*
 * Runs three digit wheels whose button titles hold the shown digits, with currentPasswords as the
 * copy that CodeLock compares and that survives closing. setupButton() writes the title from the
 * list, and turn() reads the title, advances it and writes the digit back to the list.
 */
#include "game/rooms/locks/GirlSuitcaseInput.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/data/Common.h"

std::vector<int> GirlSuitcaseInput::currentPasswords = listOf(DEFAULT_PASSWORDS);

GirlSuitcaseInput* GirlSuitcaseInput::create() {
    return engine::createAndInit<GirlSuitcaseInput>();
}

bool GirlSuitcaseInput::init() {
    if (!initLock(LAYER_NAME, ProgressManager::GIRL_SUITCASE_UNLOCK,
                  Prerequisite::condition(ProgressManager::ICE_MACHINE_UNLOCK))) {
        return false;
    }
    setInput(&currentPasswords, {CORRECT_PASSWORDS});
    for (int n = 1; n <= WHEEL_COUNT; ++n)
        setupButton(find<engine::Button>(std::to_string(n), faces[0].get()));
    startSolveCheck();
    return true;
}

void GirlSuitcaseInput::resetInput() {
    currentPasswords = listOf(DEFAULT_PASSWORDS);
}

// Tag 1 gives slot 0 and tag 3 gives slot 2; tag 0 or 4 gives −1, which callers must check before
// indexing.
int GirlSuitcaseInput::slotOf(const engine::Button* button) {
    const int slot = button->getTag() - 1;
    return slot >= 0 && slot < static_cast<int>(currentPasswords.size()) ? slot : -1;
}

void GirlSuitcaseInput::setupButton(engine::Button* button) {
    const int slot = slotOf(button);
    if (slot < 0) {
        engine::log("%s: wheel '%s' has no position tag", getSceneFileName().c_str(),
                    button->getName().c_str());
    }
    // turn() parses this title, so it must be a number even for a wheel without a slot, which
    // starts at 0.
    button->setTitleText(std::to_string(slot >= 0 ? currentPasswords[slot] : 0));
    setWidgetEvent(button, [this, button] { turn(button); });
}

void GirlSuitcaseInput::turn(engine::Button* button) {
    if (!acceptTap()) return;
    const int digit = Orlun::Common::stoi(button->getTitleText());
    const int next = digit >= 9 ? 0 : digit + 1;
    button->setTitleText(std::to_string(next));
    playTapSound();
    // A wheel without a slot still turns on screen but leaves the compared input unchanged.
    if (const int slot = slotOf(button); slot >= 0) currentPasswords[slot] = next;
}
