// BlueDrawerInputBottom: the blue chest's bottom drawer: five level bars of four olives.
// Needs: PositionLock.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class BlueDrawerInputBottom : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerInputBottom.csb";
    static constexpr int CORRECT_BAR_LIST[5] = {3, 1, 4, 2, 4};  // olives on the sweet room pizza's slices
    static constexpr int DEFAULT_BAR_LIST[5] = {0, 0, 0, 0, 0};
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static BlueDrawerInputBottom* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST
};
