// A purchase never half happens: the game killed while the player buys at the workbench starts
// again with the gold of the points the save holds, never with gold gone for a point it lacks.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/SqliteStore.h"
#include "game/app/GameStatics.h"
#include "game/core/AcquiredStats.h"
#include "game/core/DesignValuesCosts.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/KillHarness.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/WorkbenchSession.h"

namespace {

using game::Alien;
using game::PlayerManager;
using game::StatType;

constexpr std::uint32_t StartGold = 1000;
constexpr StatType Rotation[] = {StatType::Health, StatType::Attack, StatType::Block, StatType::Stamina};

void WriteSave(const std::filesystem::path& _file) {
    game::GameStatics::ResetAll();
    const auto store = engine::SqliteStore::Open(_file);
    ASSERT_NE(store, nullptr);
    const engine::ScopedCurrentStore current(*store);
    testing_support::WorkbenchSession::ReturningPlayer(StartGold, 8);
    game::BTutorialManager::InTutorial = false;
    game::SaveLoadManager::Save();
}

// The child: the workbench on the save, buying stat points one after the other through the
// dialog as fast as the screen allows, until the parent kills it.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& _file, const std::function<void()>& _ready) {
    testing_support::WorkbenchSession session;
    const auto store = engine::SqliteStore::Open(_file);
    if (!store) _exit(3);
    const engine::ScopedCurrentStore current(*store);
    game::SaveLoadManager::Load();
    if (PlayerManager::GoldCount() != StartGold) _exit(5);
    if (!session.OpenWorkbench() || !session.OpenTab(game::BUpgradeOverlay::Instance()->alienTab.Get())) _exit(4);
    for (int purchase = 0;; ++purchase) {
        game::BSingleStatUpgrade* row = session.RowOf(Rotation[purchase % 4]);
        if (!row) _exit(7);
        session.Tap(*row->addButton);
        session.ConfirmDialog();
        session.Settle();
        if (PlayerManager::GoldCount() < StartGold) _ready();
    }
}

// The gold the bought points cost, by the table's rising price.
std::uint32_t PriceOfPoints(int _points) {
    game::AcquiredStats stats;
    std::uint32_t total = 0;
    for (int point = 0; point < _points; ++point) {
        total += game::DesignValues::Costs::GetCostForStat(stats);
        stats.IncrementStat(Rotation[point % 4]);
    }
    return total;
}

TEST(WorkbenchKill, KilledWhileBuyingTheNextStartHasTheGoldOfThePointsItHolds) {
    testing_support::TempDirectory folder;
    const auto file = folder / "store.db";
    const engine::LogCapture quiet;
    engine::RandomStream random(20261226);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        WriteSave(file);
        // Killed at a random moment from the first purchase's save to 150 ms later.
        const testing_support::KilledChild child = testing_support::KillMidWork(
            [&](const std::function<void()>& _ready) { BuyUntilKilled(file, _ready); }, random, 150000);
        ASSERT_TRUE(child.reachedReady) << "no purchase was made (child exit " << child.exitCode << ")";
        ASSERT_TRUE(child.killedBySignal) << "the child stopped by itself with code " << child.exitCode;

        game::GameStatics::ResetAll();
        const auto store = engine::SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(game::SaveLoadManager::ReadStored(*store)) << "the save is whole";
        const engine::ScopedCurrentStore current(*store);
        game::SaveLoadManager::Load();
        const int points = PlayerManager::Instance().GetAcquiredStatForGirl(Alien::Cinderjack).TotalUnlockedStats();
        EXPECT_GE(points, 1);
        EXPECT_EQ(PlayerManager::GoldCount(), StartGold - PriceOfPoints(points)) << points << " points bought";
    }
}

}  // namespace
