// BlueDrawerInputTop: the blue chest's top drawer: three dials (red, green, blue) marked 1 to 10.
// Needs: PositionLock.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class BlueDrawerInputTop : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawerInputTop.csb";
    static constexpr int CORRECT_BAR_LIST[3] = {9, 8, 3};  // where the scale's needle settles for each sweet
    static constexpr int DEFAULT_BAR_LIST[3] = {1, 1, 1};
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static BlueDrawerInputTop* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST
};
