// PostInput: the post box's lock: three coloured buttons (1 red, 2 yellow, 3 blue), solved by the last
// six presses.
// Needs: SequenceLock.
#pragma once

#include "game/rooms/locks/SequenceLock.h"

class PostInput : public SequenceLock {
public:
    static constexpr const char* LAYER_NAME = "PostInput.csb";
    static constexpr int CORRECT_ARRAY[6] = {2, 1, 3, 3, 1, 2};  // the chimneys' smoke clouds ① to ⑥
    static constexpr int BUTTON_COUNT = 3;

    static PostInput* create();
    bool init() override;
};
