#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/KillHarness.h"
#include "tests/support/TempDirectory.h"

using engine::SqliteStore;
using testing_support::TempDirectory;

namespace {

std::size_t CountOf(const std::string& _text, std::string_view _needle) {
    std::size_t count = 0;
    for (std::size_t at = _text.find(_needle); at != std::string::npos; at = _text.find(_needle, at + 1)) ++count;
    return count;
}

TEST(SqliteStore, OnlyFlushedChangesReachTheFile) {
    TempDirectory folder;
    const auto file = folder / "store.db";
    auto writer = SqliteStore::Open(file);
    ASSERT_NE(writer, nullptr);
    writer->SetString("saved", "yes");
    writer->SetInt("count", 1);
    ASSERT_TRUE(writer->Flush());

    writer->SetString("pending", "not yet");
    writer->DeleteKey("saved");
    writer->SetInt("count", 2);
    EXPECT_TRUE(writer->HasPendingChanges());
    {
        // What a crash at this moment would leave behind.
        auto before = SqliteStore::Open(file);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(before->GetString("saved"), "yes");
        EXPECT_EQ(before->GetInt("count"), 1);
        EXPECT_FALSE(before->HasKey("pending"));
    }
    ASSERT_TRUE(writer->Flush());
    EXPECT_FALSE(writer->HasPendingChanges());
    auto after = SqliteStore::Open(file);
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->HasKey("saved"));
    EXPECT_EQ(after->GetInt("count"), 2);
    EXPECT_EQ(after->GetString("pending"), "not yet");
}

TEST(SqliteStore, DeleteAllReachesTheFileOnlyAtTheNextFlush) {
    TempDirectory folder;
    const auto file = folder / "store.db";
    auto writer = SqliteStore::Open(file);
    ASSERT_NE(writer, nullptr);
    writer->SetInt("a", 1);
    writer->SetString("b", "two");
    ASSERT_TRUE(writer->Flush());
    writer->DeleteAll();
    writer->SetInt("c", 3);
    EXPECT_FALSE(writer->HasKey("a"));
    {
        auto before = SqliteStore::Open(file);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(before->GetInt("a"), 1);
        EXPECT_EQ(before->GetString("b"), "two");
        EXPECT_FALSE(before->HasKey("c"));
    }
    ASSERT_TRUE(writer->Flush());
    auto after = SqliteStore::Open(file);
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->HasKey("a"));
    EXPECT_FALSE(after->HasKey("b"));
    EXPECT_EQ(after->GetInt("c"), 3);
}

TEST(SqliteStore, ClosingFlushesWhatIsPendingAndCreatesMissingFolders) {
    TempDirectory folder;
    const auto file = folder / "data" / "demo" / "store.db";
    {
        auto store = SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        store->SetString("agreement", "seen");
    }
    auto reopened = SqliteStore::Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetString("agreement"), "seen");
}

// A flush runs on a frame: with the file held elsewhere it gives up at once (it used to wait two
// seconds every time) and the changes wait for a later flush.
TEST(SqliteStore, FlushNeverWaitsForALockHeldElsewhereAndKeepsTheChangesForTheNextOne) {
    TempDirectory folder;
    const auto file = folder / "store.db";
    auto store = SqliteStore::Open(file);
    ASSERT_NE(store, nullptr);
    store->SetInt("gold", 120);

    // Another process holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(store->Flush());
        EXPECT_FALSE(store->Flush());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_EQ(CountOf(log.Text(), "could not flush"), 1u) << "one line for the spell: " << log.Text();
        EXPECT_TRUE(log.Contains("another process holds the file")) << log.Text();
    }
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_TRUE(store->KeepsChanges()) << "a lock held elsewhere passes by itself";
    EXPECT_EQ(store->GetInt("gold"), 120);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->Flush());
    store.reset();
    auto reopened = SqliteStore::Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("gold"), 120);
}

// What a save changes: 160 chunks of 100 characters (a save of 16 KB), different every time.
void WriteSave(SqliteStore& _store, int _save) {
    for (int i = 0; i < 160; ++i) _store.SetString(fmt::format("vk_chunk_{}", i), std::string(100, static_cast<char>('a' + (_save + i) % 26)));
    _store.SetInt("vk_length", _save);
}

// Every flush adds about what it changed to the write-ahead log; folded back into the file after
// each one, the log never holds more than one save.
TEST(SqliteStore, TheLogIsFoldedBackIntoTheFileAfterEveryFlush) {
    TempDirectory folder;
    auto store = SqliteStore::Open(folder / "store.db");
    ASSERT_NE(store, nullptr);
    for (int save = 1; save <= 15; ++save) {
        WriteSave(*store, save);
        ASSERT_TRUE(store->Flush());
        EXPECT_EQ(std::filesystem::file_size(folder / "store.db-wal"), 0u) << "after save " << save;
    }
}

// With 128 KB free, a log that only grew (to 4 MB before SQLite folds it back by itself) made most
// of fifteen saves of 16 KB fail.
TEST(SqliteStore, SavesGoOnOnANearlyFullDisk) {
    TempDirectory folder;
    testing_support::FullDiskVfs disk(std::int64_t{1} << 30);
    auto store = SqliteStore::Open(folder / "store.db");
    ASSERT_NE(store, nullptr);
    WriteSave(*store, 0);
    ASSERT_TRUE(store->Flush());
    disk.SetFree(128 * 1024);
    const engine::LogCapture log;
    for (int save = 1; save <= 15; ++save) {
        WriteSave(*store, save);
        EXPECT_TRUE(store->Flush()) << "save " << save << ": " << log.Text();
    }
    store.reset();
    auto reopened = SqliteStore::Open(folder / "store.db");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("vk_length"), 15);
}

// "disk I/O error" is what SQLite says when it cannot grow its shared-memory file or its log; the
// player's disk is full, and the log says that.
TEST(SqliteStore, AFullDiskIsReportedAsAFullDisk) {
    TempDirectory folder;
    const auto file = folder / "store.db";
    testing_support::FullDiskVfs disk(std::int64_t{1} << 30);
    {
        auto store = SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        WriteSave(*store, 1);
        ASSERT_TRUE(store->Flush());

        disk.SetFree(2048);
        const engine::LogCapture log;
        WriteSave(*store, 2);
        EXPECT_FALSE(store->Flush());
        EXPECT_TRUE(log.Contains("the disk is full")) << log.Text();
        EXPECT_FALSE(store->KeepsChanges());
        disk.SetFree(std::int64_t{1} << 30);
        EXPECT_TRUE(store->Flush());
        EXPECT_TRUE(store->KeepsChanges());
    }
    // No room for the shared-memory file at all: the store opens for reading only.
    disk.SetFree(8 * 1024);
    const engine::LogCapture log;
    auto store = SqliteStore::Open(file);
    EXPECT_TRUE(log.Contains("the disk is full")) << log.Text();
    EXPECT_FALSE(log.Contains("disk I/O error")) << log.Text();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_EQ(store->GetInt("vk_length"), 2);
}

// A store that can be read but not written holds the player's progress: it is opened for reading,
// says it keeps nothing, and writes everything once it can.
TEST(SqliteStore, AStoreThatCannotBeWrittenOpensForReadingAndWritesOnceItCan) {
    TempDirectory folder;
    const auto file = folder / "store.db";
    {
        auto store = SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        store->SetInt("rounds", 30);
        store->SetString("agreement", "seen");
    }
    // Another process holds the file exclusively: it can neither be written nor read through SQLite.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    engine::LogCapture log;
    auto store = SqliteStore::Open(file, std::chrono::milliseconds(50));
    ASSERT_NE(store, nullptr) << log.Text();
    EXPECT_TRUE(log.Contains("cannot be written")) << log.Text();
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_FALSE(store->KeepsChanges());
    EXPECT_EQ(store->GetInt("rounds"), 30);
    store->SetInt("rounds", 31);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(store->HasPendingChanges());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Flush()) << log.Text();
    EXPECT_FALSE(store->IsReadOnly());
    EXPECT_TRUE(store->KeepsChanges());
    store.reset();
    auto reopened = SqliteStore::Open(file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("rounds"), 31);
    EXPECT_EQ(reopened->GetString("agreement"), "seen");
}

// A store with enough entries to fill several pages, closed so that everything sits in the file.
std::string ValidStoreBytes(const TempDirectory& _folder) {
    {
        auto store = SqliteStore::Open(_folder / "valid.db");
        for (int i = 0; i < 200; ++i) store->SetString(fmt::format("vk_chunk_{}", i), std::string(100, 'A' + i % 26));
    }
    return _folder.Read("valid.db");
}

std::string ForeignDatabaseBytes(const TempDirectory& _folder) {
    sqlite3* db = nullptr;
    sqlite3_open((_folder / "foreign.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE entries (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO entries VALUES (1, 'x')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return _folder.Read("foreign.db");
}

TEST(SqliteStore, FileThatIsNotAStoreIsMovedAsideAndANewStoreStarts) {
    TempDirectory folder;
    std::string damaged = ValidStoreBytes(folder);
    ASSERT_GT(damaged.size(), 3u * 4096);
    for (std::size_t i = 4096; i < damaged.size(); ++i) damaged[i] = static_cast<char>(0xA5 ^ (i * 31));
    std::string headerOnly = ValidStoreBytes(folder).substr(0, 100);

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text", std::string(5000, 'x') + "\nnot a database at all\n"},
        {"damaged pages", damaged},
        {"header without pages", headerOnly},
        {"another program's database", ForeignDatabaseBytes(folder)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory place;
        place.Write("store.db", c.bytes);
        engine::LogCapture log;
        auto store = SqliteStore::Open(place / "store.db");
        ASSERT_NE(store, nullptr) << log.Text();
        EXPECT_EQ(CountOf(log.Text(), "moved it to"), 1u) << log.Text();
        EXPECT_TRUE(place.Read("store.db.corrupt") == c.bytes) << "the moved file differs from the original";
        EXPECT_FALSE(store->HasKey("vk_chunk_0"));

        store->SetInt("fresh", 1);
        ASSERT_TRUE(store->Flush());
        store.reset();
        auto reopened = SqliteStore::Open(place / "store.db");
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("fresh"), 1);
    }
}

TEST(SqliteStore, MovingAsideNeverOverwritesAnEarlierCopy) {
    TempDirectory folder;
    for (const char* junk : {"first junk", "second junk", "third junk"}) {
        folder.Write("store.db", std::string(2000, '#') + junk);
        engine::LogCapture quiet;
        ASSERT_NE(SqliteStore::Open(folder / "store.db"), nullptr);
    }
    EXPECT_EQ(folder.Read("store.db.corrupt"), std::string(2000, '#') + "first junk");
    EXPECT_EQ(folder.Read("store.db.corrupt.1"), std::string(2000, '#') + "second junk");
    EXPECT_EQ(folder.Read("store.db.corrupt.2"), std::string(2000, '#') + "third junk");
}

TEST(SqliteStore, UnusablePlaceGivesNoStoreAndTouchesNothing) {
    TempDirectory folder;
    folder.Write("blocker", "a file where a folder should be");
    std::filesystem::create_directory(folder / "folder.db");
    for (const char* relative : {"blocker/store.db", "folder.db"}) {
        SCOPED_TRACE(relative);
        engine::LogCapture log;
        EXPECT_EQ(SqliteStore::Open(folder / relative), nullptr);
        EXPECT_TRUE(log.Contains("cannot")) << log.Text();
        EXPECT_FALSE(log.Contains("moved it to"));
    }
    EXPECT_EQ(folder.Read("blocker"), "a file where a folder should be");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.db"));
}

// Every batch replaces the whole store; batches differ in size, so a mix of two never looks whole.
int EntriesIn(std::int64_t _batch) { return 120 + static_cast<int>(_batch % 7) * 15; }
constexpr int MostEntries = 120 + 6 * 15;

std::string EntryValue(std::int64_t _batch, int _index) { return fmt::format("{}:{}:{}", _batch, _index, std::string(200, 'p')); }

// The game's way: each batch is handed to the writer thread and the next one is made at once, so
// a kill lands while a commit is in flight, while one waits, or between them.
void WriteBatchesUntilKilled(const std::filesystem::path& _file, const std::function<void()>& _ready) {
    auto store = SqliteStore::Open(_file);
    if (!store) _exit(3);
    const std::int64_t first = store->GetInt("batch") + 1;
    for (std::int64_t batch = first;; ++batch) {
        store->DeleteAll();
        for (int i = 0; i < EntriesIn(batch); ++i) store->SetString(fmt::format("entry{}", i), EntryValue(batch, i));
        store->SetInt("batch", batch);
        store->FlushInBackground();
        if (batch == first) {
            // Ready once the first batch is on disk.
            store->WaitForWrites();
            if (store->HasPendingChanges()) _exit(4);
            _ready();
        }
    }
}

TEST(SqliteStore, KillingTheProcessMidFlushLeavesExactlyOneWholeBatch) {
    TempDirectory folder;
    const auto file = folder / "store.db";
    engine::RandomStream random(20240601);
    std::int64_t lastBatch = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // Once the child has flushed a batch, it runs on for a random moment and is killed.
        const testing_support::KilledChild child = testing_support::KillMidWork(
            [&](const std::function<void()>& _ready) { WriteBatchesUntilKilled(file, _ready); }, random, 8000);
        ASSERT_TRUE(child.reachedReady);
        ASSERT_TRUE(child.killedBySignal) << "the writer stopped by itself with code " << child.exitCode;

        auto store = SqliteStore::Open(file);
        ASSERT_NE(store, nullptr);
        const std::int64_t batch = store->GetInt("batch");
        ASSERT_GT(batch, lastBatch) << "a flush that had completed was lost";
        for (int i = 0; i < MostEntries; ++i) {
            const std::string key = fmt::format("entry{}", i);
            if (i < EntriesIn(batch))
                ASSERT_EQ(store->GetString(key), EntryValue(batch, i)) << key;
            else
                ASSERT_FALSE(store->HasKey(key)) << key << " is left from another batch";
        }
        lastBatch = batch;
    }
}

}  // namespace
