// IceMachine: the ice machine: three buttons (1, 2, 3 left to right) that light when pressed, solved by
// the last six presses. It is the device itself, so it stays open when solved and drops three ice cubes
// ("ice_1" … "ice_3") carrying the suitcase's digits; they show at every opening from then on.
// Needs: SequenceLock, RoomSteps, SoundManager.
#pragma once

#include "game/rooms/locks/SequenceLock.h"

namespace engine {
class Node;
}

class IceMachine : public SequenceLock {
public:
    static constexpr const char* LAYER_NAME = "IceMachine.csb";
    static constexpr int CORRECT_ARRAY[6] = {3, 1, 2, 1, 3, 2};  // the lamp show plays it too
    static constexpr int BUTTON_COUNT = 3;
    static constexpr int ICE_COUNT = 3;
    static constexpr float FLASH_SECONDS = 0.1f;        // a pressed button stays lit (and untouchable)
    static constexpr float SOLVE_BLOCK_SECONDS = 1.5f;
    static constexpr float ICE_DELAYS[ICE_COUNT] = {0.1f, 0.25f, 0.4f};  // after CLOSE_DELAY, cube by cube

    static IceMachine* create();
    bool init() override;
    void loadLayer() override;                          // the cubes shown exactly once solved

protected:
    void setupButton(engine::Button* button) override;  // lit while held, a press on release
    void onPress(engine::Button* button) override;      // the flash
    void onSolved() override;                           // stays; the cubes drop one after another

private:
    engine::Node* ice_[ICE_COUNT] = {};
};
