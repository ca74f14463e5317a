#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "game/core/AcquiredStats.h"

namespace {

using game::AbiltyType;
using game::StatType;

TEST(AcquiredStats, StatCountsStopAtThreeAndAddUp) {
    game::AcquiredStats stats;
    for (int i = 0; i < 5; ++i) stats.IncrementStat(StatType::Block);
    stats.IncrementStat(StatType::Health);
    EXPECT_EQ(stats.Shield(), 3);
    EXPECT_EQ(stats[StatType::Block], 3);
    EXPECT_TRUE(stats.IsStatMaxed(StatType::Block));
    EXPECT_FALSE(stats.IsStatMaxed(StatType::Health));
    EXPECT_EQ(stats.TotalUnlockedStats(), 4);
}

TEST(AcquiredStats, UnknownStatTypeReadsMinusOneAndCannotBeIncremented) {
    game::AcquiredStats stats;
    const auto unknown = static_cast<StatType>(7);
    EXPECT_EQ(stats[unknown], -1);
    EXPECT_THROW(stats.IncrementStat(unknown), engine::OutOfRangeError);
}

TEST(AcquiredStats, AbilitiesMapToTheirFlags) {
    game::AcquiredStats stats;
    stats.UnlockAbility(AbiltyType::BiggerCombo);
    stats.UnlockAbility(AbiltyType::Counter);
    stats.UnlockAbility(AbiltyType::Counter);
    EXPECT_FALSE(stats.AuraUnlocked());
    EXPECT_TRUE(stats.X2Unlocked());
    EXPECT_TRUE(stats[AbiltyType::Counter]);
    EXPECT_FALSE(stats[static_cast<AbiltyType>(9)]);
    EXPECT_EQ(stats.TotalUnlockedAbilities(), 2);
    EXPECT_FALSE(stats.AllAurasUnlocked());
    EXPECT_EQ(stats.EquippedAuraIndex, -1);
}

}  // namespace
