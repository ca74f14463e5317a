#include "game/core/SaveInspector.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/DataDirectoryLock.h"
#include "engine/store/SqliteStore.h"
#include "engine/time/Clock.h"
#include "game/core/SaveChunks.h"
#include "game/core/SaveLoadManager.h"
#include "game/mods/BIdleEarnMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/KillHarness.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using game::PlayerManager;
using game::SaveInspector;
using Saves = game::SaveLoadManager;

const engine::Clock::TimePoint Now = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} + 12h;

// Every file of the folder with its bytes, to show that nothing was changed.
std::map<std::string, std::string> Contents(const testing_support::TempDirectory& _folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
        files[entry.path().filename().string()] = _folder.Read(entry.path().filename().string());
    return files;
}

class SaveInspectorTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Clock::SetFake(Now);
        PlayerManager::ReplaceInstance(PlayerManager());
        game::GiftSpawner::ReplaceInstance(game::GiftSpawner());
        game::BIdleEarnMod::AppPauseTime = engine::nrbf::DateTime::FromTimePoint(Now - 10min);
    }
    void TearDown() override {
        game::BIdleEarnMod::AppPauseTime = {};
        engine::Clock::SetFake(std::nullopt);
    }

    // A game that keeps its store open, as a running game does: the last save is still in the log.
    std::unique_ptr<engine::SqliteStore> SaveWithGold(std::uint32_t _gold) {
        auto store = engine::SqliteStore::Open(folder / engine::SqliteStore::FileName);
        const engine::ScopedCurrentStore current(*store);
        PlayerManager::IncrementGear(_gold);
        PlayerManager::UnlockGirl(game::Alien::Zipstreak);
        Saves::Save();
        // The save's commit runs on the store's writer thread; it is on disk once that is done.
        store->WaitForWrites();
        return store;
    }

    const engine::LogCapture quiet;
    testing_support::TempDirectory folder;
};

TEST_F(SaveInspectorTest, DumpPrintsTheStoredRecordAsJsonAndChangesNothing) {
    const auto game = SaveWithGold(321);
    const auto before = Contents(folder);

    const SaveInspector::Report report = SaveInspector::Dump(folder.Path());
    ASSERT_EQ(report.exitCode, 0) << report.error;
    EXPECT_EQ(Contents(folder), before);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(report.output);
    EXPECT_EQ(json.at("playerData").at("goldCount"), 321);
    EXPECT_EQ(json.at("playerData").at("unlockedGirls"), nlohmann::ordered_json::array({"Zipstreak"}));
    EXPECT_EQ(json.at("playerData").at("chipInventory").begin().key(), "Defense");
    EXPECT_EQ(json.at("spawnerData").at("TimeSinceLastFreeGift"), "2024-06-01T12:00:00.0000000Z");
    EXPECT_EQ(json.at("appPauseTime"), "2024-06-01T11:50:00.0000000Z");
    EXPECT_EQ(json.at("inTutorial"), true);
    EXPECT_EQ(json.begin().key(), "playerData") << "members come in their saved order";
}

TEST_F(SaveInspectorTest, VerifyPassesOnlyASaveThatLoadsAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(SaveInspectorTest&)> prepare;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"no store file", [](SaveInspectorTest&) {}, 1, "does not exist"},
        {"a store without a save",
         [](SaveInspectorTest& _t) { engine::SqliteStore::Open(_t.folder / engine::SqliteStore::FileName); }, 1, "no save"},
        {"a store file that is not a database",
         [](SaveInspectorTest& _t) { _t.folder.Write(engine::SqliteStore::FileName, std::string(4096, 'x')); }, 1,
         "cannot be opened"},
        {"a save missing a chunk",
         [](SaveInspectorTest& _t) {
             const auto store = _t.SaveWithGold(5);
             store->DeleteKey(game::SaveChunks::ChunkKey(1));
             store->Flush();
         },
         1, "damaged"},
        {"a good save", [](SaveInspectorTest& _t) { _t.SaveWithGold(5); }, 0, "loads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry.path());
        c.prepare(*this);
        const auto before = Contents(folder);

        const SaveInspector::Report report = SaveInspector::Verify(folder.Path());
        EXPECT_EQ(report.exitCode, c.exitCode) << report.error;
        EXPECT_NE((report.output + report.error).find(c.says), std::string::npos) << report.output << report.error;
        EXPECT_EQ(Contents(folder), before);
    }
}

// The inspector reads a copy of the store of a game that is running and saving all the time.
TEST_F(SaveInspectorTest, VerifyWorksBesideARunningGame) {
    const auto file = folder / engine::SqliteStore::FileName;
    int verified = 0;
    int failed = 0;
    std::string lastError;
    const bool ran = testing_support::BesideWorkingChild(
        [&](const std::function<void()>& _ready) {
            const engine::DataDirectoryLock running = engine::DataDirectoryLock::Take(folder.Path());
            auto store = engine::SqliteStore::Open(file);
            if (!store) _exit(3);
            const engine::ScopedCurrentStore current(*store);
            for (std::uint32_t gold = 1;; ++gold) {
                PlayerManager::IncrementGear(1);
                PlayerManager::UnlockGirl(gold % 2 == 0 ? game::Alien::Zipstreak : game::Alien::Voltcrag);
                Saves::Save();
                // One save after another as fast as the disk takes them, each on disk before the next.
                store->WaitForWrites();
                _ready();
            }
        },
        [&] {
            for (int i = 0; i < 40; ++i) {
                const SaveInspector::Report report = SaveInspector::Verify(folder.Path());
                if (report.exitCode == 0) {
                    ++verified;
                } else {
                    ++failed;
                    lastError = report.error;
                }
            }
        });
    ASSERT_TRUE(ran);
    EXPECT_EQ(failed, 0) << lastError;
    EXPECT_EQ(verified, 40);
}

}  // namespace
