#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/app/GameStatics.h"
#include "game/core/BDifficultyManager.h"
#include "game/core/BGameplayInit.h"
#include "game/core/DifficultyTables.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::EnemyType;
using Manager = game::BDifficultyManager;
using Progress = game::PlayerManager;

// Four sets told apart by their only kind, and a curve from 0 to 2.
game::DifficultyTables SmallTables() {
    game::DifficultyTables tables;
    tables.difficultyWeights = {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 0, 0, 1, 0, 0}};
    tables.difficultyCurve = {{0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 2.0f}};
    return tables;
}

class BDifficultyManager : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        game::GameStatics::ResetAll();
        engine::Random::Seed(3);
        ASSERT_TRUE(game::DifficultyTables::Install(SmallTables()));
    }
    void TearDown() override {
        game::DifficultyTables::Uninstall();
        game::GameStatics::ResetAll();
    }

    Manager& Create() {
        Manager* manager = world->CreateObject("Difficulty")->AddComponent<Manager>();
        StepFrames(1);
        return *manager;
    }
    // The only kind the weights in force can give.
    static EnemyType OnlyKind(const Manager& _manager) {
        for (const auto& [kind, weight] : _manager.Weights())
            if (weight > 0.0f) return kind;
        return static_cast<EnemyType>(-1);
    }
};

TEST_F(BDifficultyManager, EveryTenthDefeatBringsTheNextSetUntilTheLast) {
    Manager& manager = Create();
    EXPECT_EQ(Manager::Instance(), &manager);
    const struct {
        int defeats;
        EnemyType kind;
    } steps[] = {{9, EnemyType::Scuba},  {10, EnemyType::Spinner}, {19, EnemyType::Spinner}, {20, EnemyType::Squid},
                 {29, EnemyType::Squid}, {30, EnemyType::Tank},     {80, EnemyType::Tank}};
    int defeats = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.defeats);
        for (; defeats < step.defeats; ++defeats) manager.IncrementDifficulty();
        EXPECT_EQ(OnlyKind(manager), step.kind);
        EXPECT_EQ(manager.EnemyToSpawn(), step.kind);
    }
    EXPECT_EQ(Progress::DifficultyWeightIndex(), 3.0f) << "the position is clamped to the last set";
}

TEST_F(BDifficultyManager, CurveEndsAtOneAfterAHundredDefeatsAndStays) {
    Manager& manager = Create();
    const struct {
        int defeats;
        float curve, damage, stamina, speed;
    } steps[] = {{0, 0.0f, 1.0f, 1.0f, 1.0f},
                 {50, 0.5f, 1.5f, 1.25f, 1.125f},
                 {100, 1.0f, 3.0f, 2.0f, 1.5f},
                 {130, 1.0f, 3.0f, 2.0f, 1.5f}};
    int defeats = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.defeats);
        for (; defeats < step.defeats; ++defeats) manager.IncrementDifficulty();
        EXPECT_EQ(Progress::DifficultyCurveValue(), step.curve);
        EXPECT_FLOAT_EQ(manager.DamageModifier(), step.damage);
        EXPECT_FLOAT_EQ(manager.HealthModifier(), step.damage);
        EXPECT_FLOAT_EQ(manager.StaminaModifier(), step.stamina);
        EXPECT_FLOAT_EQ(manager.SpeedModifier(), step.speed);
    }
}

TEST_F(BDifficultyManager, EasyEnemiesHaveHalfTheHealth) {
    Progress::SetDifficultyCurveValue(1.0f);
    Manager& manager = Create();
    game::BGameplayInit::EasyEnemies = 3;
    EXPECT_FLOAT_EQ(manager.HealthModifier(), 1.5f);
    game::BGameplayInit::EasyEnemies = 0;
    EXPECT_FLOAT_EQ(manager.HealthModifier(), 3.0f);
    game::BGameplayInit::EasyEnemies = -2;
    EXPECT_FLOAT_EQ(manager.HealthModifier(), 3.0f);
}

TEST_F(BDifficultyManager, ScoreToggleMakesOneDefeatAHundred) {
    Manager& manager = Create();
    game::BDebugOverlay::ScoreModifier = 100;
    manager.IncrementDifficulty();
    EXPECT_EQ(Progress::DifficultyCurveValue(), 1.0f);
    EXPECT_FLOAT_EQ(Progress::DifficultyWeightIndex(), 0.1f) << "the weight step does not scale";
}

TEST_F(BDifficultyManager, SavedPositionsPickTheSetAtStartAndAPositionPastTheListReadsTheLast) {
    const struct {
        float saved;
        EnemyType kind;
    } cases[] = {{1.95f, EnemyType::Spinner}, {2.0f, EnemyType::Squid}, {7.0f, EnemyType::Tank}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        world.reset();
        world = std::make_unique<engine::World>();
        Progress::SetDifficultyWeightIndex(c.saved);
        EXPECT_EQ(OnlyKind(Create()), c.kind);
    }
}

TEST_F(BDifficultyManager, KindsAreDrawnByTheWeightsInForce) {
    game::DifficultyTables tables;
    tables.difficultyWeights = {{1.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f}};
    tables.difficultyCurve = {{0.0f, 0.0f}, {1.0f, 1.0f}};
    ASSERT_TRUE(game::DifficultyTables::Install(tables));
    Manager& manager = Create();
    std::map<EnemyType, int> drawn;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) ++drawn[manager.EnemyToSpawn()];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[EnemyType::Squid] / double(Draws), 0.75, 0.015);
}

TEST_F(BDifficultyManager, WithoutTablesEnemiesKeepBaseStrengthAndTheFirstKind) {
    game::DifficultyTables::Uninstall();
    engine::LogCapture log;
    Manager& manager = Create();
    manager.IncrementDifficulty();
    EXPECT_EQ(manager.EnemyToSpawn(), EnemyType::Scuba);
    EXPECT_FLOAT_EQ(manager.DamageModifier(), 1.0f);
    EXPECT_FLOAT_EQ(manager.SpeedModifier(), 1.0f);
    EXPECT_EQ(Progress::DifficultyWeightIndex(), 0.0f);
}

TEST_F(BDifficultyManager, InstanceIsGoneWithItsScene) {
    Create();
    world->DestroyNonPersistentNow();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(DifficultyTables, TablesThatCannotDriveDifficultyAreRefused) {
    const struct {
        const char* name;
        void (*spoil)(game::DifficultyTables&);
    } cases[] = {
        {"no weight set", [](game::DifficultyTables& t) { t.difficultyWeights.clear(); }},
        {"a negative weight", [](game::DifficultyTables& t) { t.difficultyWeights[1].tankWeight = -1.0f; }},
        {"a set without weight", [](game::DifficultyTables& t) { t.difficultyWeights[0] = {}; }},
        {"no curve", [](game::DifficultyTables& t) { t.difficultyCurve.clear(); }},
        {"unsorted keys", [](game::DifficultyTables& t) { std::swap(t.difficultyCurve[0], t.difficultyCurve[2]); }},
        {"a curve ending at 0", [](game::DifficultyTables& t) { t.difficultyCurve.back().value = 0.0f; }},
    };
    game::DifficultyTables::Uninstall();
    ASSERT_TRUE(game::DifficultyTables::Install(SmallTables()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::DifficultyTables spoilt = SmallTables();
        c.spoil(spoilt);
        engine::LogCapture log;
        EXPECT_FALSE(game::DifficultyTables::Install(spoilt));
        EXPECT_TRUE(log.Contains("difficulty tables refused"));
        EXPECT_EQ(game::DifficultyTables::Installed().difficultyWeights.size(), 4u) << "the tables before stay";
    }
    game::DifficultyTables::Uninstall();
}

}  // namespace
