// StreetPhoneInput: the street phone's dial: five selectors of card suits (1 ♠, 2 ♥, 3 ♦). Solving it
// calls for help: the lock, the phone and the phone box all close at once, and the street beneath starts
// the ending.
// Needs: PositionLock, RoomSteps, PlayStage.
#pragma once

#include <vector>

#include "game/rooms/locks/PositionLock.h"

class StreetPhoneInput : public PositionLock {
public:
    static constexpr const char* LAYER_NAME = "StreetPhoneInput.csb";
    static constexpr int CORRECT_BAR_LIST[5] = {3, 1, 2, 3, 1};  // the pizza box's number: ♦ ♠ ♥ ♦ ♠
    static constexpr int DEFAULT_BAR_LIST[5] = {0, 0, 0, 0, 0};
    static constexpr float SOLVE_BLOCK_SECONDS = 8.0f;  // input stays blocked into the ending
    static constexpr int VIEWS_CLOSED = 3;              // the lock, StreetPhone and StreetPhoneView
    static std::vector<int> currentBarList;             // the positions as the player left them, for the run

    static StreetPhoneInput* create();
    bool init() override;
    static void resetInput();                           // currentBarList back to DEFAULT_BAR_LIST

protected:
    void onSolved() override;                           // 1 s later, back to the street in one go
};
