// SequenceLock: a code lock solved by the last N presses of its buttons, whatever came before: each
// press drops the oldest entry of the input and appends the pressed button's tag. The input starts full
// of zeros at every opening.
// Needs: CodeLock, engine Button.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "game/rooms/locks/CodeLock.h"

namespace engine {
class Button;
}

class SequenceLock : public CodeLock {
public:
    virtual void setupButton(engine::Button* button);   // a tap on it is a press
    void press(engine::Button* button);                 // records the button's tag as the latest entry
    const std::vector<int>& getInput() const { return input_; }

protected:
    // Buttons named `prefix` + 1 … `count` on the face; the last `length` presses are compared with each
    // of `accepted`.
    void setupSequence(const std::string& prefix, int count, size_t length,
                       std::initializer_list<std::span<const int>> accepted);
    virtual void onPress(engine::Button* button) {}     // after a recorded press (the ice machine's flash)

private:
    std::vector<int> input_;
};
