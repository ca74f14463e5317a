#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/core/DesignValuesCutoffs.h"
#include "game/core/GameEnums.h"
#include "game/core/PlayerManager.h"
#include "tests/game/core/ProgressFixture.h"

namespace {

using Cutoffs = game::DesignValues::Cutoffs;
using game::AbiltyType;
using game::Alien;
using game::ModType;
using game::StatType;

class DesignValuesCutoffs : public progress_testing::ProgressFixture {
protected:
    // An active heroine with _stats upgrades and _abilities abilities bought.
    static void ActiveHeroineBought(int _stats, int _abilities) {
        Progress::UnlockGirl(Alien::Cinderjack);
        Progress::SetActiveGirl(Alien::Cinderjack);
        game::AcquiredStats& bought = Progress::Instance().CinderjackAcquiredStats();
        const StatType order[] = {StatType::Health, StatType::Stamina, StatType::Attack, StatType::Block};
        for (int i = 0; i < _stats; ++i) bought.IncrementStat(order[i % 4]);
        const AbiltyType abilities[] = {AbiltyType::ChargeAttack, AbiltyType::BiggerCombo, AbiltyType::Counter};
        for (int i = 0; i < _abilities; ++i) bought.UnlockAbility(abilities[i]);
    }
};

TEST_F(DesignValuesCutoffs, LevelToBuyStatFollowsTheUpgradesBought) {
    const struct {
        int stats, level, expected;
    } cases[] = {{0, 1, -1}, {3, 1, 2}, {3, 2, -1}, {4, 1, -1}, {6, 2, 3}, {6, 3, -1}, {9, 7, 8}, {9, 8, -1}, {12, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stats << " stats at level " << c.level);
        SetUp();
        ActiveHeroineBought(c.stats, 0);
        Reach(c.level, 0);
        EXPECT_EQ(Cutoffs::GetLevelToBuyStat(), c.expected);
    }
}

TEST_F(DesignValuesCutoffs, LevelToBuyAbilityFollowsTheAbilitiesOwned) {
    const struct {
        int abilities, level, expected;
    } cases[] = {{0, 1, 2}, {2, 1, 2}, {0, 2, -1}, {1, 2, 3}, {1, 3, -1}, {2, 7, 8}, {2, 8, -1}, {3, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.abilities << " abilities at level " << c.level);
        SetUp();
        ActiveHeroineBought(0, c.abilities);
        Reach(c.level, 0);
        EXPECT_EQ(Cutoffs::GetLevelToBuyAbility(), c.expected);
    }
}

TEST_F(DesignValuesCutoffs, NoActiveHeroineCountsAsNothingBought) {
    EXPECT_EQ(Cutoffs::GetLevelToBuyStat(), -1);
    EXPECT_EQ(Cutoffs::GetLevelToBuyAbility(), 2);
}

TEST_F(DesignValuesCutoffs, LevelToBuyAlien) {
    const struct {
        int heroines, level, expected;
    } cases[] = {{1, 3, 4}, {2, 3, 4}, {1, 4, -1}, {2, 4, 6}, {2, 5, 6}, {2, 6, -1}, {3, 5, -1}};
    const Alien order[] = {Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroines << " heroines at level " << c.level);
        SetUp();
        for (int i = 0; i < c.heroines; ++i) Progress::UnlockGirl(order[i]);
        Reach(c.level, 0);
        EXPECT_EQ(Cutoffs::GetLevelToBuyAlien(), c.expected);
    }
}

TEST_F(DesignValuesCutoffs, LevelToBuyModByModsUnlocked) {
    const struct {
        int unlocked, level, expected;
    } cases[] = {{0, 1, -1}, {2, 4, 5}, {3, 4, -1}, {2, 5, -1}, {4, 9, 10}, {6, 14, 15}, {8, 24, 25}, {8, 25, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unlocked << " mods at level " << c.level);
        SetUp();
        for (int i = 0; i < c.unlocked; ++i) Progress::UnlockMod(game::Utilities::GetEnum<ModType>(i));
        Reach(c.level, c.level > 20 ? 2 : c.level > 10 ? 1 : 0);
        ASSERT_EQ(Progress::PowerLevel(), c.level);
        EXPECT_EQ(Cutoffs::GetLevelToBuyMod(ModType::Slow), c.expected);
    }
    Progress::UnlockMod(ModType::Poison);
    EXPECT_EQ(Cutoffs::GetLevelToBuyMod(ModType::Poison), -1) << "an unlocked mod waits for nothing";
}

TEST_F(DesignValuesCutoffs, LevelToUpgradeModByItsLevel) {
    const struct {
        int upgrades, level, expected;
    } cases[] = {{2, 1, -1}, {3, 19, 20}, {3, 20, -1}, {4, 21, 30}, {4, 30, -1}, {5, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.upgrades << " mod at power level " << c.level);
        SetUp();
        // Promotions reset mod levels, so reach the power level first.
        Reach(c.level, c.level > 20 ? 2 : c.level > 10 ? 1 : 0);
        Progress::UnlockMod(ModType::Gear);
        for (int i = 0; i < c.upgrades; ++i) Progress::UpgradeMod(ModType::Gear);
        EXPECT_EQ(Cutoffs::GetLevelToBuyModStat(ModType::Gear), c.expected);
    }
}

TEST_F(DesignValuesCutoffs, CapsAndGoldPerRoomGrowWithPromotion) {
    const struct {
        int level, promotion;
        bool secondSlot;
        unsigned maxGear;
        std::set<int> gold;
    } cases[] = {{1, 0, false, 1000, {1, 2}}, {11, 1, true, 1000, {2, 3, 4, 5}}, {21, 2, true, 10000, {5, 6, 7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.promotion);
        SetUp();
        Reach(c.level, c.promotion);
        EXPECT_EQ(Cutoffs::CanUseSecondModSlot(), c.secondSlot);
        EXPECT_EQ(Cutoffs::MaxGearCount(), c.maxGear);
        std::set<int> gold;
        for (int i = 0; i < 300; ++i) gold.insert(Cutoffs::GoldAmountPerRoom());
        EXPECT_EQ(gold, c.gold);
    }
}

}  // namespace
