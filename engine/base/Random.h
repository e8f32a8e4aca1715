// Random: the seeded random generator of the game (headless runs pass --seed for repeatable play).
// Needs: nothing.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(uint32_t seed);            // restarts the sequence
    static uint32_t seedInUse();                // the last seed given (default 1)
    static int intIn(int low, int high);        // uniform in [low, high]
    static float unit();                        // uniform in [0, 1)
    static bool coin();                         // true with probability one half
};

}  // namespace engine
