#include "engine/base/Random.h"

#include <cassert>
#include <random>

namespace engine {
namespace {

struct Generator {
    uint32_t seed = 1;
    std::mt19937 engine{1};
};

Generator& generator() {
    static Generator g;
    return g;
}

}  // namespace

void Random::seed(uint32_t seed) {
    generator().seed = seed;
    generator().engine.seed(seed);
}

uint32_t Random::seedInUse() {
    return generator().seed;
}

// The mapping onto a range is our own rather than a standard distribution's, whose output differs between
// standard libraries: a seeded run must replay the same on the phone and on the desktop.
int Random::intIn(int low, int high) {
    assert(low <= high && "Random::intIn needs low <= high; swap the bounds at the call");
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;  // 1 .. 2^32
    const uint64_t range = uint64_t{1} << 32;
    // Reject the top partial bucket so that every value is equally likely.
    const uint64_t limit = range - range % span;
    uint64_t draw;
    do {
        draw = generator().engine();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(draw % span));
}

float Random::unit() {
    return static_cast<float>(generator().engine() >> 8) * (1.0f / 16777216.0f);
}

bool Random::coin() {
    return (generator().engine() >> 31) != 0;
}

}  // namespace engine
