// YellowDrawerInputBottom: the yellow chest's bottom drawer: three selectors of moon, star and sun.
// Needs: PositionLock.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class YellowDrawerInputBottom : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawerInputBottom.csb";
    static constexpr int CORRECT_BAR_LIST[3] = {2, 3, 1};  // the witch's tombstone: star, sun, moon
    static constexpr int DEFAULT_BAR_LIST[3] = {0, 0, 0};
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static YellowDrawerInputBottom* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST
};
