#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/DataDirectoryLock.h"
#include "engine/store/Paths.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Clock.h"
#include "game/core/GameEnums.h"
#include "game/core/SaveLoadManager.h"
#include "game/mods/BIdleEarnMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/KillHarness.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using game::GiftSpawner;
using game::PlayerManager;
using Saves = game::SaveLoadManager;

const engine::Clock::TimePoint Start = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1};

constexpr game::Alien Heroines[] = {game::Alien::Cinderjack, game::Alien::Zipstreak, game::Alien::Voltcrag};

// The live state of save number _n. Every value follows from _n, and the heroine and mod counts
// change the record's length, so a record stitched together from two saves never looks whole.
void PlaySave(std::int32_t _n) {
    // The state is made in one go: the saves its steps would ask for are held back meanwhile.
    Saves::saveLoadBlocked = true;
    PlayerManager::ReplaceInstance(PlayerManager());
    PlayerManager::IncrementGear(static_cast<std::uint32_t>(_n % 997));
    PlayerManager::SetHeartShardCount(static_cast<std::uint32_t>(_n));
    PlayerManager::SetBestScore(static_cast<std::uint32_t>(3 * _n));
    for (int i = 0; i <= _n % 3; ++i) PlayerManager::UnlockGirl(Heroines[i]);
    for (int i = 0; i <= _n % 10; ++i) PlayerManager::UnlockMod(game::Utilities::GetEnum<game::ModType>(i));
    GiftSpawner::Instance().FreeGiftWaitTier = _n % 7;
    GiftSpawner::Instance().TimeSinceLastFreeGift = engine::nrbf::DateTime::FromTimePoint(Start + std::chrono::seconds(_n));
    game::BTutorialManager::BattlesSinceStarted = _n;
    game::BIdleEarnMod::GearCache = 7 * _n;
    Saves::saveLoadBlocked = false;
}

// Checks that the live state is exactly save number _n.
void ExpectSave(std::int32_t _n) {
    EXPECT_EQ(PlayerManager::GoldCount(), static_cast<std::uint32_t>(_n % 997));
    EXPECT_EQ(PlayerManager::HeartShardCount(), static_cast<std::uint32_t>(_n));
    EXPECT_EQ(PlayerManager::BestScore(), static_cast<std::uint32_t>(3 * _n));
    EXPECT_EQ(PlayerManager::NumberofGirlUnlocked(), _n % 3 + 1);
    EXPECT_EQ(static_cast<int>(PlayerManager::GetUnlockedMods().size()), _n % 10 + 1);
    EXPECT_EQ(GiftSpawner::Instance().FreeGiftWaitTier, _n % 7);
    EXPECT_EQ(GiftSpawner::Instance().TimeSinceLastFreeGift.ToTimePoint(), Start + std::chrono::seconds(_n));
    EXPECT_EQ(game::BIdleEarnMod::GearCache, 7 * _n);
}

// The game as it runs: it holds its data folder, and every save writes the chunks and their
// checksum and hands them to the store's writer thread, which commits them and folds the log back
// into the file while the next save is made.
void SaveUntilKilled(const std::filesystem::path& _file, const std::function<void()>& _ready) {
    const engine::DataDirectoryLock folder = engine::DataDirectoryLock::Take(_file.parent_path());
    if (folder.Result() != engine::DataDirectoryLock::Outcome::Held) _exit(7);
    auto store = engine::SqliteStore::Open(_file);
    if (!store) _exit(3);
    const engine::ScopedCurrentStore current(*store);
    std::int32_t first = 1;
    if (Saves::ReadStored(*store)) {
        Saves::Load();
        first = game::BTutorialManager::BattlesSinceStarted + 1;
    }
    for (std::int32_t n = first;; ++n) {
        PlaySave(n);
        Saves::Save();
        if (n == first) {
            // Ready once this run's first save is on disk.
            store->WaitForWrites();
            if (store->HasPendingChanges()) _exit(4);
            _ready();
        }
    }
}

TEST(SaveLoadManagerTornSave, KillingTheGameMidSaveLeavesOneWholeRecord) {
    testing_support::TempDirectory folder;
    engine::Paths::SetDataDirectoryOverride(folder.Path());
    engine::Clock::SetFake(Start);
    const engine::LogCapture quiet;
    const auto file = folder / "store.db";
    engine::RandomStream random(20240601);
    std::int32_t lastSave = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // Once the child's first save is on disk, it saves on for a random moment and is killed.
        const testing_support::KilledChild child = testing_support::KillMidWork(
            [&](const std::function<void()>& _ready) { SaveUntilKilled(file, _ready); }, random, 6000);
        ASSERT_TRUE(child.reachedReady);
        ASSERT_TRUE(child.killedBySignal) << "the saver stopped by itself with code " << child.exitCode;

        // The killed game's hold on the folder went with it.
        const engine::DataDirectoryLock next = engine::DataDirectoryLock::Take(folder.Path());
        ASSERT_EQ(next.Result(), engine::DataDirectoryLock::Outcome::Held) << next.Problem();
        auto store = engine::SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        const engine::Expected<Saves> stored = Saves::ReadStored(*store);
        ASSERT_TRUE(stored) << stored.Error().message;
        ASSERT_TRUE(store->HasKey(game::SaveChunks::checksumKey)) << "the save was checked against its checksum";
        const engine::ScopedCurrentStore current(*store);
        Saves::Load();
        const std::int32_t save = game::BTutorialManager::BattlesSinceStarted;
        ASSERT_GT(save, lastSave) << "a save that had completed was lost";
        ExpectSave(save);
        lastSave = save;
    }
    engine::Clock::SetFake(std::nullopt);
    engine::Paths::SetDataDirectoryOverride(std::nullopt);
}

}  // namespace
