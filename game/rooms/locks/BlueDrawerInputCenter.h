// BlueDrawerInputCenter: the blue chest's middle drawer: four selectors of strawberry, lemon and mint.
// Needs: PositionLock.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class BlueDrawerInputCenter : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerInputCenter.csb";
    static constexpr int CORRECT_BAR_LIST[4] = {2, 3, 1, 3};  // ice lollies: lemon, mint, strawberry, mint
    static constexpr int DEFAULT_BAR_LIST[4] = {0, 0, 0, 0};
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static BlueDrawerInputCenter* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST
};
