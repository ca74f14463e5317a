#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/store/PendingFlushRetry.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/SlowDiskVfs.h"
#include "tests/support/TempDirectory.h"

using engine::SqliteStore;
using testing_support::SlowDiskVfs;
using testing_support::TempDirectory;

namespace {

using namespace std::chrono_literals;

TEST(SqliteStoreWriter, BackgroundFlushesReturnAtOnceAndOneAskedForDuringACommitReplacesTheWaitingOne) {
    TempDirectory folder;
    SlowDiskVfs disk;
    const auto file = folder / "store.db";
    auto store = SqliteStore::Open(file);
    ASSERT_NE(store, nullptr);
    store->SetInt("save", 1);
    ASSERT_TRUE(store->Flush());
    const int syncsBefore = disk.DatabaseSyncs();

    disk.Hold();
    store->SetInt("save", 2);
    store->SetString("note", "from save 2");
    store->FlushInBackground();
    disk.WaitUntilASyncIsHeld();
    // The disk holds save 2's commit; every flush asked for meanwhile returns, and waits as one.
    for (int save = 3; save <= 5; ++save) {
        store->SetInt("save", save);
        store->FlushInBackground();
    }
    store->DeleteKey("note");
    store->FlushInBackground();
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("save"), 5) << "reads see the newest values at once";

    disk.Release();
    store->WaitForWrites();
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(disk.DatabaseSyncs() - syncsBefore, 2) << "save 2's commit, then one for saves 3 to 5";
    const auto reopened = SqliteStore::Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("save"), 5);
    EXPECT_FALSE(reopened->HasKey("note"));
}

TEST(SqliteStoreWriter, ClosingTheStoreWaitsForTheCommitInFlightAndTheOneWaiting) {
    TempDirectory folder;
    SlowDiskVfs disk(30ms);
    const auto file = folder / "store.db";
    {
        auto store = SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        store->SetInt("save", 1);
        store->FlushInBackground();
        store->SetInt("save", 2);
        store->FlushInBackground();
    }
    const auto reopened = SqliteStore::Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("save"), 2);
}

// Going to the background is where a phone may end the app without another word: the frame in
// which it happens waits for the save made for it.
TEST(SqliteStoreWriter, TheFrameTheAppGoesToTheBackgroundWaitsForTheLastCommit) {
    TempDirectory folder;
    SlowDiskVfs disk;
    const auto store = SqliteStore::Open(folder / "store.db");
    ASSERT_NE(store, nullptr);
    const engine::ScopedCurrentStore current(*store);
    engine::World world;
    world.System<engine::PendingFlushRetry>();
    engine::Input::Reset();

    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "going to the background" : "an ordinary frame");
        disk.Hold();
        store->SetInt("paused", background);
        store->FlushInBackground();
        disk.WaitUntilASyncIsHeld();
        // The disk lets the commit go a moment after the frame has begun.
        std::thread release([&] {
            std::this_thread::sleep_for(50ms);
            disk.Release();
        });
        if (background) engine::Input::PushAppPause(true);
        engine::Input::BeginFrame();
        world.Step(1.0 / 60.0);
        EXPECT_EQ(store->HasPendingChanges(), !background);
        release.join();
        store->WaitForWrites();
    }
    engine::Input::Reset();
}

}  // namespace
