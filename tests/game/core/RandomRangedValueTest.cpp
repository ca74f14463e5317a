#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/core/RandomRangedValue.h"

namespace {

TEST(RandomRangedValue, WholeNumberDrawsCoverBothEnds) {
    engine::Random::Seed(21);
    const game::RandomRangedValue range(1, 5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(range.intValue());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));

    const game::RandomRangedValue single(1, 1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(single.intValue(), 1);
}

TEST(RandomRangedValue, FloatDrawsStayInsideTheRange) {
    engine::Random::Seed(22);
    const game::RandomRangedValue range(0.7f, 0.8f);
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float value = range.floatValue();
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_GE(low, 0.7f);
    EXPECT_LE(high, 0.8f);
    EXPECT_LT(low, 0.71f);
    EXPECT_GT(high, 0.79f);
}

TEST(RangedValue, LerpClampsAndLerpUnclampedDoesNot) {
    const game::RangedValue range(2.0, 6.0);
    EXPECT_FLOAT_EQ(range.range(), 4.0f);
    EXPECT_FLOAT_EQ(range.Lerp(0.25f), 3.0f);
    EXPECT_FLOAT_EQ(range.Lerp(1.5f), 6.0f);
    EXPECT_FLOAT_EQ(range.Lerp(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(range.LerpUnclamped(1.5f), 8.0f);
}

}  // namespace
