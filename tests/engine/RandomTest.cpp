// The seeded random generator: the same seed replays the same run, and ranges hold their bounds.
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using engine::Random;

namespace {

// Seeds the shared static generator, draws runs of numbers and checks them against another run or
// the bounds asked for. Its state is global, so each test seeds before drawing; `draws` reseeds on
// each call, which makes its result depend on its arguments alone.
std::vector<int> draws(uint32_t seed, int low, int high, int count) {
    Random::seed(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::intIn(low, high));
    return out;
}

TEST(RandomTest, ASeedReplaysTheSameSequence) {
    const std::vector<int> first = draws(42, 1, 6, 50);
    EXPECT_EQ(Random::seedInUse(), 42u);
    EXPECT_EQ(draws(42, 1, 6, 50), first);
    EXPECT_NE(draws(43, 1, 6, 50), first);
    // The whole 32-bit range is the generator's own output: pins the sequence a recorded run relies on.
    EXPECT_EQ(draws(1, INT_MIN, INT_MAX, 1)[0], static_cast<int>(1791095845u - 2147483648u));
}

TEST(RandomTest, IntInStaysInsideItsBoundsAndReachesThem) {
    struct Case {
        int low, high;
    } cases[] = {{0, 0}, {1, 6}, {-3, 3}, {1001, 1009}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 2}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // The widest range here has 9 values, so 2000 draws leave practically no chance of missing
        // one.
        for (int value : draws(7, c.low, c.high, 2000)) {
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            seen.insert(value);
        }
        // Widened to 64 bits before subtracting, so a wide range cannot overflow int; 1001 to 1009
        // must yield 9 distinct values.
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(c.high) - c.low + 1))
            << c.low << ".." << c.high;
    }
}

TEST(RandomTest, UnitAndCoin) {
    Random::seed(5);
    float lowest = 1, highest = 0;
    int heads = 0;
    for (int i = 0; i < 10000; ++i) {
        float u = Random::unit();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
        heads += Random::coin();
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    // The allowed 500 either side of 5000 is ten standard deviations for a fair coin.
    EXPECT_GT(heads, 4500);
    EXPECT_LT(heads, 5500);
}

}  // namespace
