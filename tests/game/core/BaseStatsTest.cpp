#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "game/core/BaseStats.h"

namespace {

using game::StatType;

TEST(BaseStats, BlockReadsShieldAndOtherTypesAreOutOfRange) {
    const game::BaseStats stats{3.0f, 2.0f, 1.0f, 4.0f};
    EXPECT_EQ(stats[StatType::Health], 3.0f);
    EXPECT_EQ(stats[StatType::Block], 4.0f);
    EXPECT_THROW(stats[static_cast<StatType>(4)], engine::OutOfRangeError);
}

}  // namespace
