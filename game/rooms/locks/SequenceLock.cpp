/*
 * Turns button taps into a sliding window of tags that the base lock compares with the accepted
 * orders; setupSequence must run before the first press, because it sizes the window.
 */
#include "game/rooms/locks/SequenceLock.h"

#include "engine/ui/Button.h"

void SequenceLock::setupSequence(const std::string& prefix, int count, size_t length,
                                 std::initializer_list<std::span<const int>> accepted) {
    input_.assign(length, 0);
    setInput(&input_, accepted);
    engine::Node* front = faces[0].get();
    for (int n = 1; n <= count; ++n) setupButton(find<engine::Button>(prefix + std::to_string(n), front));
}

void SequenceLock::setupButton(engine::Button* button) {
    setWidgetEvent(button, [this, button] { press(button); });
}

void SequenceLock::press(engine::Button* button) {
    if (!acceptTap()) return;
    playTapSound();
    if (!input_.empty()) {
        // Dropping before appending keeps the length fixed: 0 2 1 followed by tag 3 becomes 2 1 3.
        // The guard matters because erasing from an empty vector is undefined.
        input_.erase(input_.begin());
        input_.push_back(button->getTag());
    }
    onPress(button);
}
