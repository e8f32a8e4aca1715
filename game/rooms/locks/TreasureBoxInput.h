// TreasureBoxInput: the treasure box's lock: four level bars of four rings (red, yellow, green, blue).
// Needs: PositionLock.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class TreasureBoxInput : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "TreasureBoxInput.csb";
    static constexpr int CORRECT_BAR_LIST[4] = {2, 4, 1, 3};  // the candy door knob's stripes
    static constexpr int DEFAULT_BAR_LIST[4] = {0, 0, 0, 0};
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static TreasureBoxInput* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST
};
