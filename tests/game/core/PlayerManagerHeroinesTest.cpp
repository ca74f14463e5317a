#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "content/ui/UiContent.h"
#include "engine/core/Assert.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "tests/game/core/ProgressFixture.h"

namespace {

using game::Alien;
using game::StatType;

class PlayerManagerHeroines : public progress_testing::ProgressFixture {
protected:
    static void Unlock(std::initializer_list<Alien> _girls) {
        for (const Alien girl : _girls) Progress::UnlockGirl(girl);
    }
};

TEST_F(PlayerManagerHeroines, UnlockedHeroineStartsAtHerFullHealth) {
    // (base health + bought health) × 5 + 20: Cinderjack 3, Zipstreak 1, Voltcrag 4.
    Progress::Instance().VoltcragAcquiredStats().IncrementStat(StatType::Health);
    Unlock({Alien::Zipstreak, Alien::Voltcrag});
    EXPECT_FLOAT_EQ(Progress::ZipstreakHealth, 25.0f);
    EXPECT_FLOAT_EQ(Progress::VoltcragHealth, 45.0f);
    EXPECT_FLOAT_EQ(Progress::CinderjackHealth, 0.0f) << "a locked heroine is not touched";

    Progress::ZipstreakHealth = 3.0f;
    Progress::UnlockGirl(Alien::Zipstreak);
    EXPECT_FLOAT_EQ(Progress::ZipstreakHealth, 3.0f) << "unlocking twice changes nothing";
    EXPECT_EQ(Progress::NumberofGirlUnlocked(), 2);

    Progress::HealAllGirls();
    EXPECT_FLOAT_EQ(Progress::CinderjackHealth, 35.0f) << "healing covers locked heroines too";
    EXPECT_FLOAT_EQ(Progress::ZipstreakHealth, 25.0f);
}

TEST_F(PlayerManagerHeroines, ActiveHeroineChangesAfterTheEventAndOnlyToAnUnlockedOne) {
    Unlock({Alien::Cinderjack, Alien::Voltcrag});
    std::vector<std::string> seen;
    engine::ScopedConnection listen(Progress::HandleCharacterChange, [&](Alien _girl) {
        seen.push_back(std::to_string(static_cast<int>(_girl)) + " while " + std::to_string(static_cast<int>(Progress::GetActiveAlien())));
    });

    Progress::SetActiveGirl(Alien::Zipstreak);
    Progress::SetActiveGirl(Alien::Voltcrag);
    Progress::SetActiveGirl(Alien::Cinderjack);

    EXPECT_EQ(seen, (std::vector<std::string>{"3 while 0", "1 while 3"}));
    EXPECT_EQ(Progress::GetActiveAlien(), Alien::Cinderjack);
}

TEST_F(PlayerManagerHeroines, NextHeroineToOffer) {
    const struct {
        const char* name;
        std::vector<Alien> unlocked;
        Alien active, expected;
    } cases[] = {
        {"none unlocked", {}, Alien::None, Alien::Cinderjack},
        {"one, active Cinderjack", {Alien::Cinderjack}, Alien::Cinderjack, Alien::Zipstreak},
        {"one, active Zipstreak", {Alien::Zipstreak}, Alien::Zipstreak, Alien::Voltcrag},
        {"one, active Voltcrag wraps", {Alien::Voltcrag}, Alien::Voltcrag, Alien::Cinderjack},
        {"one but none active", {Alien::Zipstreak}, Alien::None, Alien::None},
        {"Cinderjack and Voltcrag", {Alien::Cinderjack, Alien::Voltcrag}, Alien::Voltcrag, Alien::Zipstreak},
        {"all three", {Alien::Voltcrag, Alien::Cinderjack, Alien::Zipstreak}, Alien::Cinderjack, Alien::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const Alien girl : c.unlocked) Progress::UnlockGirl(girl);
        Progress::SetActiveGirl(c.active);
        EXPECT_EQ(Progress::GetNextGirlForUnlocked(), c.expected);
    }
}

TEST_F(PlayerManagerHeroines, AliveCountsOnlyUnlockedHeroinesWithHealth) {
    EXPECT_TRUE(Progress::AreAllGirlsDead()) << "nobody unlocked";
    Progress::HealAllGirls();
    EXPECT_TRUE(Progress::AreAllGirlsDead()) << "health of locked heroines does not count";
    Unlock({Alien::Cinderjack, Alien::Zipstreak});
    EXPECT_EQ(Progress::GetNumberOfAliveAliens(), 2);
    Progress::CinderjackHealth = 0.0f;
    Progress::ZipstreakHealth = -1.0f;
    EXPECT_EQ(Progress::GetNumberOfAliveAliens(), 0);
    EXPECT_TRUE(Progress::AreAllGirlsDead());
}

TEST_F(PlayerManagerHeroines, BattleHandOverPicksTheLastOneStandingOrAsksThePlayer) {
    Unlock({Alien::Cinderjack, Alien::Zipstreak});
    Progress::CinderjackHealth = 0.0f;
    auto next = Progress::SwitchToNextZelInBattle();
    ASSERT_TRUE(std::holds_alternative<Alien>(next));
    EXPECT_EQ(std::get<Alien>(next), Alien::Zipstreak);

    // With two others alive the player chooses in the picker, which must be answered and leaves
    // the heroine change to the battle.
    Unlock({Alien::Voltcrag});
    const engine::World scene;
    content::RegisterUiContent();
    next = Progress::SwitchToNextZelInBattle();
    ASSERT_TRUE(std::holds_alternative<engine::Ref<game::BGirlSelectOverlay>>(next));
    const game::BGirlSelectOverlay* picker = std::get<engine::Ref<game::BGirlSelectOverlay>>(next).Get();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->IsFirstTime());
    EXPECT_TRUE(picker->CallerWillCallSetActiveGirl);
    EXPECT_FALSE(picker->CallerWillCloseOverlay);
    EXPECT_FALSE(picker->closeButton->ActiveSelf());
}

TEST_F(PlayerManagerHeroines, BattleHandOverWithNobodyLeftIsAnOutOfRangeError) {
    Unlock({Alien::Cinderjack, Alien::Voltcrag});
    Progress::CinderjackHealth = Progress::VoltcragHealth = 0.0f;
    try {
        Progress::SwitchToNextZelInBattle();
        FAIL() << "expected an out-of-range error";
    } catch (const engine::OutOfRangeError& _error) {
        EXPECT_STREQ(_error.what(), "corabel out: true, nimette out: true, grettal out: true AND there are 2 unlocked girls");
    }
}

TEST_F(PlayerManagerHeroines, PurchasesOfNoneAreAnOutOfRangeError) {
    EXPECT_THROW(Progress::Instance().GetAcquiredStatForGirl(Alien::None), engine::OutOfRangeError);
    EXPECT_EQ(&Progress::Instance().GetAcquiredStatForGirl(Alien::Voltcrag), &Progress::Instance().VoltcragAcquiredStats());
}

}  // namespace
