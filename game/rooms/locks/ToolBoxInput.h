// ToolBoxInput: the tool box's lock: four selectors of five shapes (1 ●, 2 ▲, 3 ■, 4 ★, 5 ♥).
// Needs: PositionLock.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class ToolBoxInput : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "ToolBoxInput.csb";
    static constexpr int CORRECT_BAR_LIST[4] = {4, 1, 2, 5};  // the sign by the unicorn: ★ ● ▲ ♥
    static constexpr int DEFAULT_BAR_LIST[4] = {0, 0, 0, 0};
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static ToolBoxInput* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST
};
