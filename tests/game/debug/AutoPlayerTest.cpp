/*
 * Tests the bot that plays the game by itself, at two distances. One test steps the world frame by
 * frame and compares the bot's own tally with strikes, blocks, gold and bodies observed from
 * outside. The others run the whole application headless through its entry point and read what it
 * leaves behind: the printed summary line, the dumped save, or the store opened again. Those runs
 * happen inside this process, so they share its statics, and each test works in a temporary folder
 * of its own.
 */
#include "game/debug/AutoPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Collider2D.h"
#include "game/battle/BAgent.h"
#include "game/battle/BPlayerAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/app/GameStatics.h"
#include "engine/store/SqliteStore.h"
#include "game/world/BLootable.h"
#include "game/world/BPickup.h"
#include "game/world/BWorldMapDragger.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

namespace fs = std::filesystem;

using AutoPlayerTest = testing_support::GameplaySession;

TEST_F(AutoPlayerTest, FightsItsWayOnLootsTheFallenAndTakesEveryCoin) {
    app::SkipTutorialInSave();
    // What the heroine does in battle, seen from the outside: her strikes land and her guard takes
    // hits that would otherwise have cost health.
    int strikesLanded = 0;
    int blockedHits = 0;
    // The lead agent is looked up at each switch to Battle, so a heroine who takes over between
    // battles is followed too. The count is only ever compared with zero.
    engine::ScopedConnection states(game::BattleManager::HandleStateSwitch, [&](game::GameState _state) {
        if (_state != game::GameState::Battle) return;
        if (auto* heroine = dynamic_cast<game::BPlayerAgent*>(game::PlayerLeadAgent()))
            heroine->HandleSuccessfulAttack.Add([&] { ++strikesLanded; });
    });
    // Read before the bot starts, so that the difference at the end is what this run earned and
    // can be set against the bot's own gold tally.
    const std::uint32_t goldBefore = game::PlayerManager::GoldCount();
    game::AutoPlayer& bot = Play(5.0);
    std::vector<engine::Ref<game::BLootable>> bodies;
    // 55 * 60 is 3300 frames of a sixtieth of a second, so 55 seconds of play.
    for (int frame = 0; frame < 55 * 60; ++frame) {
        Step(1.0 / 60.0);
        game::BAgent* heroine = game::PlayerLeadAgent();
        // This counts frames, not hits: a blocked hit that lasts several frames adds several.
        if (game::BattleManager::InBattle() && heroine && heroine->IsBlocking() && heroine->IsTakingHit()) ++blockedHits;
        // Bodies are collected on every frame because one seen now may be gone from the world by
        // the end. The search keeps each body in the list once.
        for (game::BLootable* body : world->FindObjectsOfType<game::BLootable>())
            if (std::ranges::find(bodies, engine::Ref<game::BLootable>(body)) == bodies.end()) bodies.emplace_back(body);
    }
    const game::AutoPlayer::Summary walked = bot.Tally();
    EXPECT_GE(walked.enemiesDefeated, 2) << game::AutoPlayer::FormatSummary(walked);
    EXPECT_GE(walked.roomsEntered, 3);
    EXPECT_GT(strikesLanded, 0);
    EXPECT_GT(blockedHits, 0) << "the bot never blocked a wind-up";
    EXPECT_GT(walked.gold, 0u);
    EXPECT_GE(walked.bodyLoot, walked.enemiesDefeated) << "every fallen body gives at least one coin";
    EXPECT_EQ(game::PlayerManager::GoldCount() - goldBefore, walked.gold);
    // Every body the bot walked past was looted: none is left sparkling behind the heroine.
    const game::BWorldMapDragger* dragger = game::BWorldMapDragger::Instance();
    // These stop the test instead of letting it go on: the room is dereferenced just below, and an
    // empty body list would let the loop pass without checking anything.
    ASSERT_TRUE(dragger && dragger->CurrentRoom);
    ASSERT_FALSE(bodies.empty());
    // Only what lies more than 1024 units left of the current room's centre counts as passed. With
    // a centre at x = 3000 that is everything below 1976; nearer bodies and coins may still be
    // waiting for the bot.
    const float behindHer = dragger->CurrentRoom->Center().x - 1024.0f;
    for (const engine::Ref<game::BLootable>& body : bodies) {
        // A reference whose body has since been destroyed is empty and is skipped.
        if (body && body->transform().GetPosition().x < behindHer) {
            EXPECT_FALSE(body->IsSparkling()) << "body at " << body->transform().GetPosition().x << " room " << dragger->CurrentRoom->Center().x << " coins " << body->CoinsToDrop << " time " << body->CanDropTimePickup;
        }
    }
    // Pickups without a live pool handle or an enabled collider are left out, so the check covers
    // only those still lying there to be collected.
    for (const game::BPickup* pickup : world->FindObjectsOfType<game::BPickup>()) {
        if (!pickup->PoolHandle.expired() && pickup->Collider() && pickup->Collider()->IsEnabled()) {
            EXPECT_GE(pickup->transform().GetPosition().x, behindHer);
        }
    }
}

// The bot's summary line of a headless run on a fresh data dir.
std::string BotRun(const fs::path& _data, std::string_view _seed, std::string_view _seconds = "600", bool _skipTutorial = true) {
    // The argument list holds string views, so the path text needs a named string that lives until
    // AppMain returns.
    const std::string data = _data.string();
    std::vector<std::string_view> arguments{"--headless", "--bot", "--scene", "Gameplay", "--seconds", _seconds, "--seed", _seed,
                                            "--data-dir", data};
    if (_skipTutorial) arguments.push_back("--skip-tutorial");
    ::testing::internal::CaptureStdout();
    // The ASSERT macros need a function returning void, so a failing exit code is only recorded
    // here and the captured output still goes back to the caller.
    EXPECT_EQ(app::AppMain(arguments), 0);
    return ::testing::internal::GetCapturedStdout();
}

// What --dump-save prints for the data dir.
std::string DumpSave(const fs::path& _data) {
    const std::string data = _data.string();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::AppMain(std::vector<std::string_view>{"--dump-save", "--data-dir", data}), 0);
    return ::testing::internal::GetCapturedStdout();
}

// The number after _label in the summary line ("runs 3" gives 3), or -1.
long NumberAfter(const std::string& _line, std::string_view _label) {
    // The first occurrence of the label counts. A missing label gives -1, which fails the "at
    // least" checks below, while a label with no digits after it gives 0.
    const std::size_t at = _line.find(_label);
    return at == std::string::npos ? -1 : std::strtol(_line.c_str() + at + _label.size(), nullptr, 10);
}

// The same seed is played twice, each time into its own empty folder, and the two outputs must
// match character for character. Sharing one folder would let the first run's save influence the
// second.
TEST(AutoPlayer, SeededRunPlaysToItsEndWithOneSummaryLineThatRepeats) {
    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path folder = fs::path(::testing::TempDir()) / ("bot-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string first = BotRun(folder / "a", "7");
    EXPECT_TRUE(first.starts_with("bot: rooms entered ")) << first;
    // Exactly one newline means that nothing else was printed to standard output.
    EXPECT_EQ(std::ranges::count(first, '\n'), 1) << first;
    // Whole runs: two minutes on the run timer and more for every time pickup, unless all fall.
    const bool ended = first.find("ended: all heroines fell after ") != std::string::npos ||
                       first.find("ended: time ran out after ") != std::string::npos;
    EXPECT_TRUE(ended) << first;
    EXPECT_GE(NumberAfter(first, "runs "), 3) << first;
    EXPECT_EQ(BotRun(folder / "b", "7"), first);
    fs::remove_all(folder);
}

TEST(AutoPlayer, OnAFreshSaveFollowsTheLessonsThroughTheFirstPlayAndLootsAfterTheHandOver) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("bot-tutorial-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string summary = BotRun(folder, "5", "300", false);
    EXPECT_TRUE(summary.starts_with("bot: rooms entered ")) << summary;
    const std::string save = DumpSave(folder);
    EXPECT_NE(save.find("\"inTutorial\": false"), std::string::npos) << save;
    // The first play pays nothing: every coin came after the hand-over.
    EXPECT_EQ(save.find("\"goldCount\": 0,"), std::string::npos) << save;
    // Guards the check above, which would also pass if the dump had no gold entry at all.
    EXPECT_NE(save.find("\"goldCount\": "), std::string::npos);
    fs::remove_all(folder);
}

TEST(AutoPlayer, PlaysThroughTheResultsRunAfterRunAndTheSaveKeepsWhatTheyEarned) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("bot-results-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string line = BotRun(folder, "3", "400");
    EXPECT_GE(NumberAfter(line, "runs "), 2) << line;
    const auto store = engine::SqliteStore::Open(folder / engine::SqliteStore::FileName);
    ASSERT_NE(store, nullptr);
    // The run took place in this process and its values may still be in memory. Clearing the
    // statics before loading makes the numbers below come from the store.
    game::GameStatics::ResetAll();
    const engine::ScopedCurrentStore current(*store);
    game::SaveLoadManager::Load();
    EXPECT_GE(game::PlayerManager::RoundsPlayed(), 2);
    EXPECT_GT(game::PlayerManager::BestScore(), 0u);
    // Experience alone could read 0 just after a level is gained, so a higher level counts as
    // earnings as well.
    EXPECT_TRUE(game::PlayerManager::PowerLevel() > 1 || game::PlayerManager::XP() > 0);
    // The line ends with what the last results screen left, which is what was saved.
    EXPECT_EQ(NumberAfter(line, "level "), game::PlayerManager::PowerLevel()) << line;
    EXPECT_EQ(NumberAfter(line, "best "), static_cast<long>(game::PlayerManager::BestScore())) << line;
    fs::remove_all(folder);
}

}  // namespace
