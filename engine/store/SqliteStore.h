#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/store/MemoryStore.h"
#include "engine/store/StoreBatch.h"
#include "engine/store/StoreWriter.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The desktop store: one SQLite file. Every entry is read into memory on open, so reads never touch
// the disk; the changes since the last flush are written in a single transaction, and the
// write-ahead log is folded back into the file after each one, so it never holds more than one
// flush (a nearly full disk has room for the next save as long as it has room for one). The
// transactions run on a writer thread of the store's own (StoreWriter): FlushInBackground copies
// the changes and returns, Flush waits for them. Every other member is for one thread, the one
// that opened the store.
class SqliteStore : public KeyValueStore {
public:
    // The store's file name inside the data directory.
    static constexpr const char* FileName = "store.db";

    // Opens the file, creating it and its folders when missing. A file that is not a valid store is
    // renamed to "<file>.corrupt" (or ".corrupt.N", never overwriting) with one log line and a new
    // store is started. A store that can be read but not written (a read-only folder or mount, no
    // room for SQLite's shared-memory file, a lock held elsewhere) is opened read-only, with one log
    // line: it holds what was saved, flushes fail until the cause is gone (each one tries to open
    // it for writing again), and KeepsChanges says false meanwhile. Null, with one log line, when
    // no usable store can be opened at that place. _openWait is how long opening waits for another
    // process that holds the file; flushes never wait.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& _file,
                                             std::chrono::milliseconds _openWait = std::chrono::seconds(2));

    // Waits for the writer, then flushes what is still pending, as an orderly shutdown should,
    // waiting up to the open wait for another process that holds the file.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void SetInt(std::string_view _key, std::int64_t _value) override;
    std::int64_t GetInt(std::string_view _key, std::int64_t _default = 0) const override;
    void SetString(std::string_view _key, std::string_view _value) override;
    std::string GetString(std::string_view _key, std::string_view _default = {}) const override;
    bool HasKey(std::string_view _key) const override;
    void DeleteKey(std::string_view _key) override;
    void DeleteAll() override;
    // Waits for the writer to commit these changes and any before them. Never waits for another
    // process: when one holds the file the changes stay pending (false, one log line per spell of
    // failures) and a later flush writes them. A full disk is reported as such.
    bool Flush() override;
    // Copies the changes for the writer thread and returns; a flush still waiting there takes them
    // in, so it writes the newest values in the same single transaction.
    void FlushInBackground() override;
    void WaitForWrites() override { writer.WaitUntilIdle(); }

    bool HasPendingChanges() const override { return clearPending || !changedKeys.empty() || writer.HasUnwritten(); }
    // False while the store is open read-only or the last flush failed for another reason than a
    // lock held elsewhere (which passes by itself).
    bool KeepsChanges() const override { return !readOnly && !failing; }
    bool IsReadOnly() const { return readOnly; }

private:
    struct ConnectionCloser {
        void operator()(sqlite3* _db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* _statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    struct OpenAttempt;
    enum class Access { ReadWrite, ReadOnly, Immutable };

    SqliteStore(std::filesystem::path _file, Connection _db, std::chrono::milliseconds _openWait);
    static OpenAttempt TryOpen(const std::filesystem::path& _file, std::chrono::milliseconds _wait, Access _access);
    static OpenAttempt TryOpenForReading(const std::filesystem::path& _file, std::chrono::milliseconds _wait);
    static bool MoveAside(const std::filesystem::path& _file, const std::string& _reason);
    bool PrepareStatements();
    // A read-only store tries to open its file for writing again (its flushes carry every entry,
    // since the file may hold something else by now).
    bool TryToWriteAgain();
    // The batch as one transaction, on the writer thread; false (one log line) when it failed.
    bool Commit(const StoreBatch& _batch);
    // The SQLite code of the first failing step, or SQLITE_DONE.
    int WriteChanges(const StoreBatch& _batch);
    // Folds the write-ahead log back into the file and empties it; a reader elsewhere may keep it
    // from doing so now, and the next flush tries again.
    void Checkpoint();
    void Failed(const std::string& _reason, bool _passes);
    void Changed(std::string_view _key);

    std::filesystem::path file;
    std::chrono::milliseconds openWait;
    // The connection and its statements belong to the writer thread while it commits.
    // Declared before the statements so that it closes after they are finalized.
    Connection db;
    Statement begin, commit, rollback, upsert, erase, eraseAll;
    MemoryStore entries;
    std::set<std::string, std::less<>> changedKeys;
    bool clearPending = false;
    // Set by the writer thread, read by the store's own.
    std::atomic<bool> readOnly = false;
    std::atomic<bool> failing = false;
    // Why the flushes of the current spell of failures fail, logged once (writer thread).
    std::string failure;
    // Last, so that its thread stops before anything it uses goes.
    StoreWriter writer{[this](const StoreBatch& _batch) { return Commit(_batch); }};
};

}  // namespace engine
