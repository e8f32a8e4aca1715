/*
 * Turns a list of numbers into tappable buttons and back. setupPositions() hands the same list to
 * CodeLock for comparing and keeps a writable pointer for taps, then setupButton() gathers each
 * button's pictures and shows its stored value. tapPosition() steps the value in the button's tag,
 * updates the pictures and writes it to the list, where the next solve check sees it.
 */
#include "game/rooms/locks/PositionLock.h"

#include <cassert>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/framework/SoundManager.h"

void PositionLock::setupPositions(const PositionKind& kind, std::vector<int>& input,
                                  std::span<const int> accepted) {
    // Lists of unequal length never compare as equal, so such a lock could not be solved.
    assert(input.size() == accepted.size() && "a PositionLock's accepted list must be as long as its input");
    kind_ = kind;
    input_ = &input;
    setInput(&input, {accepted});
    if (tapSound_.empty()) tapSound_ = SoundManager::fileName::VANITY_BTN;
    engine::Node* front = faces[0].get();
    positions_.reserve(input.size());
    for (size_t n = 1; n <= input.size(); ++n) setupButton(find<engine::Button>(std::to_string(n), front));
}

void PositionLock::setupButton(engine::Button* button) {
    assert(input_ && "PositionLock::setupButton comes after setupPositions has named the input");
    Position position{button, {}};
    for (int k = 1; k <= kind_.getPictureCount(); ++k)
        position.pictures.push_back(find<engine::Node>(std::to_string(k), button));
    const int slot = slotOf(button);
    // A button without a slot starts at its kind's first value: 1 for a dial, 0 for the others.
    const int value = slot >= 0 ? (*input_)[slot] : kind_.getFirstValue();
    button->setTag(value);
    show(position, value);
    positions_.push_back(std::move(position));
    setWidgetEvent(button, [this, button] { tapPosition(button); });
}

void PositionLock::tapPosition(engine::Button* button) {
    if (!acceptTap()) return;
    // The step starts from the tag, not the list, so the tag must hold the current value and serve
    // no other purpose.
    const int value = kind_.next(button->getTag());
    if (const Position* position = positionOf(button)) show(*position, value);
    button->setTag(value);
    const int slot = slotOf(button);
    if (slot >= 0) (*input_)[slot] = value;
    SoundManager::getInstance()->soundEffect(tapSound_, tapVolume_);
}

// Names count from 1 and the list from 0: "3" gives slot 2, while "0", "x" or a number above the
// list's size gives −1.
int PositionLock::slotOf(const engine::Button* button) const {
    const int n = numberOf(button);
    if (n >= 1 && n <= static_cast<int>(input_->size())) return n - 1;
    engine::log("%s: button '%s' names no input position", getSceneFileName().c_str(),
                button->getName().c_str());
    return -1;
}

PositionLock::Position* PositionLock::positionOf(engine::Button* button) {
    for (Position& position : positions_) {
        if (position.button == button) return &position;
    }
    return nullptr;
}

void PositionLock::show(const Position& position, int value) const {
    for (size_t k = 1; k <= position.pictures.size(); ++k) {
        // Each picture is set either way, so those of the previous value are hidden in the same
        // pass.
        position.pictures[k - 1]->setVisible(kind_.shows(static_cast<int>(k), value));
    }
}
