#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/ObjectiveManager.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "tests/game/core/ProgressFixture.h"

namespace {

using Pair = std::pair<std::uint32_t, std::uint32_t>;

class PlayerManager : public progress_testing::ProgressFixture {};

TEST_F(PlayerManager, GoldGainIsClippedAtThePromotionCapAndCountsOnlyWhatWasKept) {
    const struct {
        const char* name;
        int level, promotion;
        std::uint32_t start, gain, expected;
    } cases[] = {
        {"below the cap", 1, 0, 100, 50, 150},
        {"990 + 50 at promotion 0", 1, 0, 990, 50, 1000},
        {"first promotion keeps 1000", 11, 1, 990, 50, 1000},
        {"second promotion caps at 10000", 21, 2, 9990, 50, 10000},
        {"a gain that would wrap around", 1, 0, 10, std::numeric_limits<std::uint32_t>::max(), 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Reach(c.level, c.promotion);
        Progress::IncrementGear(c.start);
        const std::int64_t collectedBefore = Progress::GearCollected();
        std::vector<Pair> events;
        engine::ScopedConnection listen(Progress::HandleGoldCollected, [&](std::uint32_t o, std::uint32_t n) { events.push_back({o, n}); });

        Progress::IncrementGear(c.gain);

        EXPECT_EQ(Progress::GoldCount(), c.expected);
        EXPECT_EQ(events, (std::vector<Pair>{{c.start, c.expected}}));
        EXPECT_EQ(Progress::GearCollected() - collectedBefore, c.expected - c.start);
    }
    EXPECT_EQ(Saves(), 0) << "gold changes never save by themselves";
}

TEST_F(PlayerManager, SpendingMoreGoldThanOwnedLeavesNothingAndReportsIt) {
    Progress::IncrementGear(300);
    std::vector<Pair> events;
    engine::ScopedConnection listen(Progress::HandleGoldCollected, [&](std::uint32_t o, std::uint32_t n) { events.push_back({o, n}); });
    Progress::DecrementGear(120);
    Progress::DecrementGear(500);
    EXPECT_EQ(Progress::GoldCount(), 0u);
    EXPECT_EQ(events, (std::vector<Pair>{{300, 180}, {180, 0}}));
    EXPECT_EQ(Progress::GearCollected(), 300) << "spending does not lower the lifetime gold";
}

TEST_F(PlayerManager, ScoreAndShardEventsComeBeforeTheStoreAndOnlyOnChange) {
    std::vector<std::string> seen;
    engine::ScopedConnection score(Progress::HandleScoreChanged, [&](std::uint32_t o, std::uint32_t n) {
        seen.push_back("score " + std::to_string(o) + "->" + std::to_string(n) + " stored " + std::to_string(Progress::CurrentScore()));
    });
    engine::ScopedConnection shards(Progress::HandleHeartShardCollected, [&](std::uint32_t o, std::uint32_t n) {
        seen.push_back("shards " + std::to_string(o) + "->" + std::to_string(n) + " stored " + std::to_string(Progress::HeartShardCount()));
    });

    Progress::SetCurrentScore(5);
    Progress::SetCurrentScore(5);
    Progress::SetHeartShardCount(2);
    Progress::SetHeartShardCount(2);

    EXPECT_EQ(seen, (std::vector<std::string>{"score 0->5 stored 0", "shards 0->2 stored 0"}));
    EXPECT_EQ(Progress::CurrentScore(), 5u);
    EXPECT_EQ(Progress::HeartShardCount(), 2u);
    EXPECT_EQ(Saves(), 1) << "a shard change saves, an unchanged count and the score do not";
    Progress::SetBestScore(40);
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(Progress::BestScore(), 40u);
}

TEST_F(PlayerManager, RoomsRaiseScoreAndOnlyOrdinaryRoomsRaiseGlobalProgress) {
    Progress::IncrementProgress(false);
    Progress::IncrementProgress(true);
    EXPECT_EQ(Progress::CurrentScore(), 2u);
    EXPECT_EQ(Progress::GlobalProgress(), 1u);

    game::BDebugOverlay::ScoreModifier = 100;
    Progress::IncrementProgress(false);
    EXPECT_EQ(Progress::CurrentScore(), 102u);
    EXPECT_EQ(Progress::GlobalProgress(), 101u);
    for (int i = 0; i < 3; ++i) Progress::IncrementProgress(false);
    EXPECT_EQ(Progress::MapLoops(), 1u) << "401 progress is one loop of 360";

    Progress::ResetGlobalProgress();
    EXPECT_EQ(Progress::GlobalProgress(), 0u);
}

TEST_F(PlayerManager, NewRunClearsScoreAndRunCountersButNotLifetimeCounters) {
    Progress::SetCurrentScore(9);
    Progress::EnemiesDefeatedInRun = 4;
    Progress::SecretRoomVisitedInRun = 1;
    Progress::IncrementEnemiesDefeated();
    Progress::IncrementRoundsPlayed();
    std::vector<Pair> events;
    engine::ScopedConnection listen(Progress::HandleScoreChanged, [&](std::uint32_t o, std::uint32_t n) { events.push_back({o, n}); });

    Progress::ResetStreakScore();

    EXPECT_EQ(events, (std::vector<Pair>{{9, 0}}));
    EXPECT_EQ(Progress::EnemiesDefeatedInRun, 0);
    EXPECT_EQ(Progress::SecretRoomVisitedInRun, 0);
    EXPECT_EQ(Progress::EnemiesDefeated(), 1);
    EXPECT_EQ(Progress::RoundsPlayed(), 1);
}

TEST_F(PlayerManager, FreshRecordStartsAtLevelOneWithEmptyChipsInTheirOrder) {
    EXPECT_EQ(Progress::PowerLevel(), 1);
    EXPECT_EQ(Progress::GetActiveAlien(), game::Alien::None);
    std::vector<game::ChipType> kinds;
    for (const auto& [kind, count] : Progress::ChipInventory()) {
        kinds.push_back(kind);
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(kinds, (std::vector<game::ChipType>{game::ChipType::Defense, game::ChipType::Power, game::ChipType::Utility,
                                                  game::ChipType::Wildcard}));
    EXPECT_EQ(Progress::Objectives().GetNextNarrativeObjectivePercent(), 120u);
}

// Names what it visits; assigns to the members whose type it knows.
struct MemberWalk {
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* _name, T& _member) {
        names.push_back(_name);
        if constexpr (std::is_same_v<T, std::uint32_t>) _member = 7;
    }
};

TEST_F(PlayerManager, PersistedMembersAreWalkedInSavedOrderAndCanBeAssigned) {
    Progress loaded;
    MemberWalk walk;
    Progress::VisitPersisted(loaded, walk);
    EXPECT_EQ(walk.names,
              (std::vector<std::string>{"goldCount", "heartShardCount", "bestScore", "globalProgressUnclamped", "unlockedGirlIndex",
                                        "unlockedGirls", "unlockedLumtrina", "cinderjackAcquiredStats", "zipstreakAcquiredStats",
                                        "voltcragAcquiredStats", "objectives", "xp", "powerLevel", "promotion", "chipInventory",
                                        "unlockedMods", "equippedMod1", "equippedMod2", "modUpgrade", "enemiesDefeated",
                                        "gearCollected", "roundsPlayed", "difficultyWeightIndex", "difficultyCurveValue"}));

    Progress& before = Progress::Instance();
    Progress::ReplaceInstance(loaded);
    EXPECT_EQ(&before, &Progress::Instance()) << "a reference taken before a load stays valid";
    EXPECT_EQ(Progress::GoldCount(), 7u);
    EXPECT_EQ(Progress::GlobalProgress(), 7u);
}

}  // namespace
