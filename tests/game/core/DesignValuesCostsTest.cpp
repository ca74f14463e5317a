#include <gtest/gtest.h>

#include "game/core/AcquiredStats.h"
#include "game/core/DesignValuesCosts.h"
#include "game/core/PlayerManager.h"
#include "tests/game/core/ProgressFixture.h"

namespace {

using Costs = game::DesignValues::Costs;
using game::ModType;
using game::StatType;

class DesignValuesCosts : public progress_testing::ProgressFixture {};

TEST_F(DesignValuesCosts, StatCostRisesWithEveryUpgradeBought) {
    const unsigned expected[] = {50, 75, 105, 135, 170, 210, 250, 295, 340, 390, 445, 500, 560};
    const StatType order[] = {StatType::Health, StatType::Stamina, StatType::Attack, StatType::Block};
    game::AcquiredStats stats;
    for (int bought = 0; bought <= 12; ++bought) {
        SCOPED_TRACE(bought);
        EXPECT_EQ(stats.TotalUnlockedStats(), bought);
        EXPECT_EQ(Costs::GetCostForStat(stats), expected[bought]);
        if (bought < 12) stats.IncrementStat(order[bought % 4]);
    }
}

TEST_F(DesignValuesCosts, ModUpgradeCostByCurrentLevel) {
    const struct {
        int level, gear, chips;
    } cases[] = {{0, 150, 1}, {1, 200, 1}, {2, 250, 1}, {3, 300, 2}, {4, 350, 3}};
    Progress::UnlockMod(ModType::Shield);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_EQ(Progress::GetModUpgrade(ModType::Shield), c.level);
        int gear = -1, chips = -1;
        Costs::GetCostForModUpgrade(ModType::Shield, gear, chips);
        EXPECT_EQ(gear, c.gear);
        EXPECT_EQ(chips, c.chips);
        Progress::UpgradeMod(ModType::Shield);
    }
}

}  // namespace
