// GirlSuitcaseInput: the photographing girl's suitcase lock: three digit wheels. A wheel keeps its digit
// in its button's title; its tag (1 to 3) is its position in the input.
// Needs: CodeLock, engine Button, Orlun::Common.
#pragma once

#include <vector>

#include "game/rooms/locks/CodeLock.h"

namespace engine {
class Button;
}

class GirlSuitcaseInput : public CodeLock {
public:
    static constexpr const char* LAYER_NAME = "GirlSuitcaseInput.csb";
    static constexpr int CORRECT_PASSWORDS[3] = {4, 7, 1};  // the digits on the ice machine's cubes
    static constexpr int DEFAULT_PASSWORDS[3] = {0, 0, 0};
    static constexpr int WHEEL_COUNT = 3;
    static std::vector<int> currentPasswords;           // the wheels as the player left them, for the run

    static GirlSuitcaseInput* create();
    bool init() override;
    static void resetInput();                           // currentPasswords back to DEFAULT_PASSWORDS

    void setupButton(engine::Button* button);           // shows its position's digit and wires its taps
    void turn(engine::Button* button);                  // the next digit (0 after 9)

private:
    static int slotOf(const engine::Button* button);    // its index in the input (by its tag), −1 when none
};
