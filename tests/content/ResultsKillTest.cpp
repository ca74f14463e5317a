// The end of a run never loses progress: the game killed while its results screen animates starts
// again with the run's experience, level and best score, or with the ones from before the run,
// never a mix of the two.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SqliteStore.h"
#include "game/app/GameStatics.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BResultsOverlay.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/KillHarness.h"
#include "tests/support/TempDirectory.h"

namespace {

using game::PlayerManager;

struct Progress {
    int xp = 0;
    int level = 0;
    std::uint32_t best = 0;
    bool operator==(const Progress&) const = default;
};

Progress Live() { return {PlayerManager::XP(), PlayerManager::PowerLevel(), PlayerManager::BestScore()}; }

// The run's score and enemies: 600 + 90 experience on top of 100 is one level (320) and 470 over.
constexpr std::uint32_t RunScore = 40;
constexpr int RunEnemies = 3;
const Progress Before{100, 1, 5};
const Progress After{470, 2, RunScore};

// A returning player's save with the progress from before the run.
void WriteSaveBeforeTheRun(const std::filesystem::path& _file) {
    game::GameStatics::ResetAll();
    const auto store = engine::SqliteStore::Open(_file);
    ASSERT_NE(store, nullptr);
    const engine::ScopedCurrentStore current(*store);
    PlayerManager::UnlockGirl(game::Alien::Cinderjack);
    PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
    game::BTutorialManager::InTutorial = false;
    PlayerManager::IncreaseXPForDebug(Before.xp);
    PlayerManager::SetBestScore(Before.best);
}

// The child: the whole game on the save, a run that ends with the clock, and frames stepped as
// fast as they come while the results screen plays, until the parent kills it.
[[noreturn]] void PlayIntoTheResults(const std::filesystem::path& _file, const std::function<void()>& _ready) {
    testing_support::HeadlessGame game;
    const auto store = engine::SqliteStore::Open(_file);
    if (!store) _exit(3);
    const engine::ScopedCurrentStore current(*store);
    if (!engine::SceneManager::LoadSceneNow("Gameplay")) _exit(4);
    game.Step(1.0);
    PlayerManager::SetCurrentScore(RunScore);
    PlayerManager::EnemiesDefeatedInRun = RunEnemies;
    game::BTimerHUD::TimerRunOut = true;
    game::BattleManager::OnTimerExpired();
    for (;;) {
        game.StepFrame();
        const game::BResultsOverlay* results = game::BResultsOverlay::Instance();
        if (results && results->gameObject().ActiveInHierarchy()) _ready();
    }
}

TEST(ResultsKill, KilledWhileTheResultsAnimateTheNextStartHasTheRunOrTheProgressBeforeItNeverAMix) {
    testing_support::TempDirectory folder;
    const auto file = folder / "store.db";
    const engine::LogCapture quiet;
    engine::RandomStream random(20240613);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        WriteSaveBeforeTheRun(file);
        // Killed at a random moment from the first frame of the results screen to 40 ms later.
        const testing_support::KilledChild child = testing_support::KillMidWork(
            [&](const std::function<void()>& _ready) { PlayIntoTheResults(file, _ready); }, random, 40000);
        ASSERT_TRUE(child.reachedReady) << "the results screen never showed (child exit " << child.exitCode << ")";
        ASSERT_TRUE(child.killedBySignal) << "the child stopped by itself with code " << child.exitCode;

        // The next start.
        game::GameStatics::ResetAll();
        const auto store = engine::SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(game::SaveLoadManager::ReadStored(*store)) << "the save is whole";
        const engine::ScopedCurrentStore current(*store);
        game::SaveLoadManager::Load();
        const Progress loaded = Live();
        EXPECT_TRUE(loaded == Before || loaded == After)
            << "xp " << loaded.xp << ", level " << loaded.level << ", best " << loaded.best;
    }
}

}  // namespace
