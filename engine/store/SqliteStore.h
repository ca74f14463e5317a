#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/store/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The desktop store: one SQLite file. Every entry is read into memory on open, so reads never touch
// the disk; the changes since the last flush are written by Flush in a single transaction.
class SqliteStore : public KeyValueStore {
public:
    // The store's file name inside the data directory.
    static constexpr const char* FileName = "store.db";

    // Opens the file, creating it and its folders when missing. A file that is not a valid store is
    // renamed to "<file>.corrupt" (or ".corrupt.N", never overwriting) with one log line and a new
    // store is started. Null, with one log line, when no usable store can be opened at that place.
    // _busyWait is how long a flush waits for another process that holds the file.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& _file,
                                             std::chrono::milliseconds _busyWait = std::chrono::seconds(2));

    // Flushes what is still pending, as an orderly shutdown should.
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
    bool Flush() override;

    // True while changes wait for a flush.
    bool HasPendingChanges() const { return clearPending || !changedKeys.empty(); }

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

    SqliteStore(std::filesystem::path _file, Connection _db);
    static OpenAttempt TryOpen(const std::filesystem::path& _file, std::chrono::milliseconds _busyWait);
    static bool MoveAside(const std::filesystem::path& _file, const std::string& _reason);
    bool PrepareStatements();
    // The SQLite code of the first failing step, or SQLITE_DONE.
    int WriteChanges();
    void Changed(std::string_view _key);

    std::filesystem::path file;
    // Declared before the statements so that it closes after they are finalized.
    Connection db;
    Statement begin, commit, rollback, upsert, erase, eraseAll;
    MemoryStore entries;
    std::set<std::string, std::less<>> changedKeys;
    bool clearPending = false;
};

}  // namespace engine
