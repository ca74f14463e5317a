#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/l10n/Localization.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Time.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/AutoPlayer.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/KillHarness.h"
#include "tests/support/TempDirectory.h"

namespace {

using game::BTutorialManager;
using Stage = BTutorialManager::Stage;

// The child: a new game on the store in _file, played by the bot until it is killed; it is ready
// to be killed from frame _killFrame on.
void PlayUntilKilled(const std::filesystem::path& _file, int _killFrame, const std::function<void()>& _ready) {
    testing_support::HeadlessGame game;
    const std::unique_ptr<engine::SqliteStore> store = engine::SqliteStore::Open(_file);
    if (!store) _exit(3);
    const engine::ScopedCurrentStore current(*store);
    if (!game.StartGameplay()) _exit(4);
    for (int frame = 0;; ++frame) {
        game.StepFrame();
        if (frame >= _killFrame) _ready();
    }
}

Stage StageNow() {
    const BTutorialManager* tutorial = BTutorialManager::Instance();
    return tutorial ? tutorial->CurrentStage() : Stage::NotStarted;
}

TEST(TutorialKill, KillingTheGameMidTutorialResumesFromASaneStateAndNeverStalls) {
    const engine::LogCapture quiet;
    engine::RandomStream random(20240607);
    int resumedScripted = 0, resumedAfter = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        testing_support::TempDirectory folder;
        const auto file = folder / "store.db";
        // Killed at a random moment of its first minute of play: the first play takes most of it.
        const int killFrame = random.Range(1, 60 * 60);
        const testing_support::KilledChild child = testing_support::KillMidWork(
            [&](const std::function<void()>& _ready) { PlayUntilKilled(file, killFrame, _ready); }, random, 2000);
        ASSERT_TRUE(child.reachedReady);
        ASSERT_TRUE(child.killedBySignal) << "the game stopped by itself with code " << child.exitCode;

        // The next start, on whatever the killed game left.
        testing_support::HeadlessGame game;
        const std::unique_ptr<engine::SqliteStore> store = engine::SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        const engine::Expected<game::SaveLoadManager> left = game::SaveLoadManager::ReadStored(*store);
        ASSERT_TRUE(left) << left.Error().message;
        const engine::ScopedCurrentStore current(*store);
        ASSERT_TRUE(game.StartGameplay());

        std::optional<Stage> firstStage;
        int frozenFrames = 0, longestFreeze = 0;
        const auto watch = [&] {
            if (!firstStage && StageNow() != Stage::NotStarted) firstStage = StageNow();
            frozenFrames = engine::Time::TimeScale() == 0.0f ? frozenFrames + 1 : 0;
            longestFreeze = std::max(longestFreeze, frozenFrames);
        };
        if (left->inTutorial) {
            ++resumedScripted;
            // The first play starts over from its beginning and reaches its end.
            for (int frame = 0; frame < 150 * 60 && StageNow() != Stage::Done; ++frame) {
                game.StepFrame();
                watch();
            }
            ASSERT_TRUE(firstStage.has_value());
            EXPECT_LE(static_cast<int>(*firstStage), static_cast<int>(Stage::Arrival));
            EXPECT_EQ(StageNow(), Stage::Done);
            EXPECT_FALSE(BTutorialManager::InTutorial);
        } else {
            ++resumedAfter;
            // No scripted play again; the island goes on, and what was shown stays shown.
            const std::string timerHint = engine::Localization::Current().Translate("Tutorial/Timer");
            bool timerLessonAgain = false;
            for (int frame = 0; frame < 60 * 60 && game.bot->Tally().roomsEntered < 3; ++frame) {
                game.StepFrame();
                watch();
                const BTutorialManager* tutorial = BTutorialManager::Instance();
                timerLessonAgain = timerLessonAgain || (tutorial && tutorial->Visuals().HintText() == timerHint);
            }
            EXPECT_FALSE(firstStage.has_value());
            EXPECT_GE(game.bot->Tally().roomsEntered, 3) << "the island is stuck";
            if (left->shownTimer) {
                EXPECT_FALSE(timerLessonAgain);
            }
        }
        EXPECT_LT(longestFreeze, 6 * 60) << "a lesson holds the game frozen";
    }
    // The rounds met both kinds of save left behind.
    EXPECT_GT(resumedScripted, 0);
    EXPECT_GT(resumedAfter, 0);
}

}  // namespace
