// YellowDrawerInputTop: the yellow chest's top drawer: eight buttons round a circle ("button_1" …
// "button_8", clockwise from the top), each with a highlight ("1" … "8") that shows while the finger is
// on it. A press counts when the finger lifts on the button; one that slides off counts for nothing.
// Solved by the last eight presses in either of two orders (the second is the first's mirror image);
// it uses up the pizza peel.
// Needs: SequenceLock, GameManager (the memo-pad flag).
#pragma once

#include "game/rooms/locks/SequenceLock.h"

class YellowDrawerInputTop : public SequenceLock {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawerInputTop.csb";
    static constexpr int CORRECT_ARRAY[8] = {1, 4, 7, 2, 5, 8, 3, 6};  // the cut pizza's slices light in it
    static constexpr int CORRECT_ARRAY2[8] = {1, 6, 3, 8, 5, 2, 7, 4};  // the same, read from the other side
    static constexpr int BUTTON_COUNT = 8;
    static constexpr const char* BUTTON_PREFIX = "button_";

    static YellowDrawerInputTop* create();
    bool init() override;
    void setupButton(engine::Button* button) override;  // the touch phases light and record the press
};
