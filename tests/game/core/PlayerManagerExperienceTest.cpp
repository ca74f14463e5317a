#include <gtest/gtest.h>

#include "game/core/GameEnums.h"
#include "game/core/PlayerManager.h"
#include "tests/game/core/ProgressFixture.h"

namespace {

using game::ModType;
using game::StatType;

class PlayerManagerExperience : public progress_testing::ProgressFixture {};

TEST_F(PlayerManagerExperience, TargetExperiencePerLevel) {
    const struct {
        int level, target;
    } cases[] = {{1, 320}, {2, 680}, {10, 5000}, {11, 5054}, {15, 7312}, {20, 10000}, {29, 13325}, {30, 13500}, {31, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Progress::GetTargetXP(c.level), c.target);
    }
}

TEST_F(PlayerManagerExperience, RunExperienceUsesOneRateForAllEnemiesByTheirCount) {
    const struct {
        int score, enemies, secret, expected;
    } cases[] = {
        {40, 14, 2, 1660},  // 600 + 10 + 14·75
        {40, 13, 2, 1260},  // 600 + 10 + 13·50
        {0, 5, 0, 150},
        {0, 6, 0, 300},
        {3, 0, 1, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Progress::ZeroOutXP();
        Progress::IncreaseXP(c.score, c.enemies, c.secret);
        EXPECT_EQ(Progress::XP(), c.expected);
    }
}

TEST_F(PlayerManagerExperience, NoExperienceAtTheTopLevel) {
    Reach(30, 2);
    ASSERT_EQ(Progress::PowerLevel(), 30);
    Progress::IncreaseXP(100, 20, 3);
    EXPECT_EQ(Progress::XP(), 0);
}

TEST_F(PlayerManagerExperience, LevelUpRisesSeveralLevelsAtOnceAndStopsAtTheCap) {
    const struct {
        const char* name;
        int level, promotion, xp, expectedLevel, expectedXp;
    } cases[] = {
        {"short of the target", 1, 0, 319, 1, 319},
        {"exactly two levels", 1, 0, 320 + 680, 3, 0},
        {"many levels stop at 10", 1, 0, 100000, 10, 100000 - 19200},
        {"at the cap experience keeps growing", 10, 0, 7000, 10, 7000},
        {"after a promotion the cap is 20", 11, 1, 5054 + 100, 12, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Reach(c.level, c.promotion);
        Progress::IncreaseXPForDebug(c.xp);
        Progress::AttemptLevelUp();
        EXPECT_EQ(Progress::PowerLevel(), c.expectedLevel);
        EXPECT_EQ(Progress::XP(), c.expectedXp);
    }
}

TEST_F(PlayerManagerExperience, PromotionResetsUpgradesGoldAndDifficultyButKeepsOwnership) {
    Progress::UnlockGirl(game::Alien::Zipstreak);
    Progress::SetActiveGirl(game::Alien::Zipstreak);
    Progress::Instance().ZipstreakAcquiredStats().IncrementStat(StatType::Attack);
    Progress::Instance().ZipstreakAcquiredStats().UnlockAbility(game::AbiltyType::Counter);
    Progress::UnlockMod(ModType::Heal);
    Progress::UnlockMod(ModType::Crit);
    Progress::UpgradeMod(ModType::Crit);
    Progress::EquipModSlot1(ModType::Crit);
    Progress::SetHeartShardCount(4);
    Progress::IncrementGear(800);
    Progress::SetDifficultyCurveValue(0.4f);
    Progress::SetDifficultyWeightIndex(3.2f);
    Reach(10, 0);
    Progress::IncreaseXPForDebug(7000);
    Progress::AttemptLevelUp();
    ASSERT_EQ(Progress::PowerLevel(), 10);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> gold;
    engine::ScopedConnection listen(Progress::HandleGoldCollected, [&](std::uint32_t o, std::uint32_t n) { gold.push_back({o, n}); });

    Progress::Promote();

    EXPECT_EQ(Progress::PowerLevel(), 11);
    EXPECT_EQ(Progress::CurrentPromotion(), 1);
    EXPECT_EQ(Progress::XP(), 0);
    EXPECT_EQ(Progress::GoldCount(), 0u);
    EXPECT_EQ(gold, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{800, 0}}));
    const game::AcquiredStats& stats = Progress::Instance().ZipstreakAcquiredStats();
    EXPECT_EQ(stats.TotalUnlockedStats(), 0);
    EXPECT_EQ(stats.TotalUnlockedAbilities(), 0);
    EXPECT_EQ(Progress::GetModUpgrade(ModType::Crit), 0);
    EXPECT_EQ(Progress::GetUnlockedMods(), (std::vector<ModType>{ModType::Heal, ModType::Crit}));
    EXPECT_TRUE(Progress::IsModInSlot1(ModType::Crit));
    EXPECT_EQ(Progress::GetActiveAlien(), game::Alien::Zipstreak);
    EXPECT_EQ(Progress::HeartShardCount(), 4u);
    EXPECT_EQ(Progress::DifficultyCurveValue(), 0.0f);
    EXPECT_EQ(Progress::DifficultyWeightIndex(), 0.0f);
    EXPECT_EQ(Progress::GetLevelCap(), 20);
}

TEST_F(PlayerManagerExperience, PromotionOnlyAtTenAndTwenty) {
    const struct {
        int level, promotion;
        bool promotes;
    } cases[] = {{9, 0, false}, {10, 0, true}, {15, 1, false}, {20, 1, true}, {30, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        Reach(c.level, c.promotion);
        ASSERT_EQ(Progress::PowerLevel(), c.level);
        Progress::Promote();
        EXPECT_EQ(Progress::CurrentPromotion(), c.promotion + (c.promotes ? 1 : 0));
        EXPECT_EQ(Progress::PowerLevel(), c.level + (c.promotes ? 1 : 0));
    }
}

TEST_F(PlayerManagerExperience, DebugLevelNeverExceedsTheCapOrGoesDown) {
    Progress::IncreaseXPForDebug(50);
    Progress::SetPowerLevel(4);
    EXPECT_EQ(Progress::PowerLevel(), 4);
    EXPECT_EQ(Progress::XP(), 0);
    Progress::IncreaseXPForDebug(50);
    Progress::SetPowerLevel(2);
    EXPECT_EQ(Progress::PowerLevel(), 4);
    EXPECT_EQ(Progress::XP(), 50);
    Progress::SetPowerLevel(25);
    EXPECT_EQ(Progress::PowerLevel(), 10);
    EXPECT_EQ(Progress::XP(), 0);
}

}  // namespace
