// AtmInputBottom: the cash machine's lower compartment: eight chocolate pieces of one or two almonds.
// Needs: PositionLock.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class AtmInputBottom : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "AtmInputBottom.csb";
    static constexpr int CORRECT_BAR_LIST[8] = {2, 0, 1, 1, 2, 0, 2, 1};  // the unwrapped chocolate's almonds
    static constexpr int DEFAULT_BAR_LIST[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static AtmInputBottom* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST
};
