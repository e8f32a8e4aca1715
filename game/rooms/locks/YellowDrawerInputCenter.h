// YellowDrawerInputCenter: the yellow chest's middle drawer: four candles of up to five flames.
// Needs: PositionLock.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class YellowDrawerInputCenter : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawerInputCenter.csb";
    static constexpr int CORRECT_BAR_LIST[4] = {3, 5, 2, 4};  // the candles the fed girl holds
    static constexpr int DEFAULT_BAR_LIST[4] = {0, 0, 0, 0};
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static YellowDrawerInputCenter* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST
};
