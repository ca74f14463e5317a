#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Codes that say the file is not (or no longer) a database we can trust. Anything else (locked,
// read-only, disk full, I/O) says nothing about the file itself, so it is left where it is.
bool MeansNotAStore(int _code) {
    const int primary = _code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite reports a write that found no room as "database or disk is full", but a shared-memory
// file or a log it cannot grow as "disk I/O error": the system's error tells them apart.
bool MeansDiskFull(sqlite3* _db, int _code) {
    const int primary = _code & 0xff;
    if (primary == SQLITE_FULL) return true;
    const int system = _db ? sqlite3_system_errno(_db) : 0;
    return primary == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT);
}

// Another connection holds a lock the step needs; it passes once that connection is done.
bool MeansBusy(int _code) {
    const int primary = _code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string Describe(sqlite3* _db, int _code) {
    if (MeansDiskFull(_db, _code)) return fmt::format("the disk is full ({})", _code);
    if (MeansBusy(_code)) return fmt::format("another process holds the file ({})", _code);
    return _db ? fmt::format("{} ({})", sqlite3_errmsg(_db), _code) : fmt::format("{} ({})", sqlite3_errstr(_code), _code);
}

// The file as a URI for SQLite, with a query ("mode=ro"): every byte outside the plain path
// characters percent-encoded, so that no '?' or '#' in a folder name is taken for a query.
std::string FileUri(const std::filesystem::path& _file, std::string_view _query) {
    std::string uri = "file:";
    for (const char c : _file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
                           c == '-' || c == '_' || c == '~';
        uri += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return uri + "?" + std::string(_query);
}

// Runs a statement to the end; the last step's code (SQLITE_DONE when all went well).
int RunToEnd(sqlite3_stmt* _statement) {
    int code;
    while ((code = sqlite3_step(_statement)) == SQLITE_ROW) {}
    sqlite3_reset(_statement);
    return code;
}

// SQLite's integrity report spans many lines; the log gets the start of it on one.
std::string OneLine(std::string_view _report) {
    constexpr std::size_t MaxLength = 160;
    std::string line;
    for (const char c : _report.substr(0, MaxLength)) line += (c == '\n' ? ' ' : c);
    if (_report.size() > MaxLength) line += "...";
    return line;
}

// Binds without copying: the text outlives the statement's step.
int BindText(sqlite3_stmt* _statement, int _index, std::string_view _text) {
    return sqlite3_bind_text64(_statement, _index, _text.data(), _text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

const char* const SetupStatements[] = {
    // Write-ahead logging: a commit is one append to the log, readers never see half of it, and a
    // process killed mid-write leaves the log's unfinished tail to be discarded on the next open.
    "PRAGMA journal_mode = WAL",
    // FULL syncs the log on every commit, so a flush that reported success also survives a power
    // cut (NORMAL keeps the file sound but may lose the last commits). Saves are rare; the cost is
    // one fsync per save.
    "PRAGMA synchronous = FULL",
    // Values are kept with the storage class they were bound with: an integer stays an integer.
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
};

enum class OpenOutcome { Opened, NotAStore, Failed };

struct Verdict {
    OpenOutcome outcome;
    std::string reason;
};

// A statement used once while opening.
using ScopedStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

ScopedStatement Prepare(sqlite3* _db, const char* _sql, int& _code) {
    sqlite3_stmt* statement = nullptr;
    _code = sqlite3_prepare_v2(_db, _sql, -1, &statement, nullptr);
    return ScopedStatement(statement, &sqlite3_finalize);
}

Verdict Failure(sqlite3* _db, int _code) {
    return {MeansNotAStore(_code) ? OpenOutcome::NotAStore : OpenOutcome::Failed, Describe(_db, _code)};
}

// Reads only: nothing is written before the file is known to be ours, so a file moved aside keeps
// every byte it had.
Verdict CheckIsStore(sqlite3* _db) {
    int code;
    // A readable header is not enough: damaged pages only show when they are read.
    ScopedStatement check = Prepare(_db, "PRAGMA quick_check", code);
    if (code != SQLITE_OK) return Failure(_db, code);
    if ((code = sqlite3_step(check.get())) != SQLITE_ROW) return Failure(_db, code);
    const auto* report = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!report || std::string_view(report) != "ok")
        return {OpenOutcome::NotAStore, fmt::format("integrity check failed: {}", OneLine(report ? report : "no answer"))};

    ScopedStatement existing = Prepare(_db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'", code);
    if (code != SQLITE_OK) return Failure(_db, code);
    if ((code = sqlite3_step(existing.get())) == SQLITE_DONE) return {OpenOutcome::Opened, {}};
    if (code != SQLITE_ROW) return Failure(_db, code);
    ScopedStatement shape = Prepare(_db, "SELECT key, value FROM entries LIMIT 0", code);
    // A database whose entries table is not ours.
    if ((code & 0xff) == SQLITE_ERROR) return {OpenOutcome::NotAStore, Describe(_db, code)};
    if (code != SQLITE_OK) return Failure(_db, code);
    return {OpenOutcome::Opened, {}};
}

// Reads every entry into _into; SQLITE_DONE when all were read.
int LoadEntries(sqlite3* _db, MemoryStore& _into, int& _skipped) {
    int code;
    ScopedStatement select = Prepare(_db, "SELECT key, value FROM entries", code);
    if (code != SQLITE_OK) return code;
    auto column = [&](int _index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), _index));
        return std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), _index)));
    };
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: _into.SetInt(column(0), sqlite3_column_int64(select.get(), 1)); break;
            case SQLITE_TEXT: _into.SetString(column(0), column(1)); break;
            default: ++_skipped; break;
        }
    }
    return code;
}

}  // namespace

struct SqliteStore::OpenAttempt {
    Verdict verdict;
    std::unique_ptr<SqliteStore> store;
};

void SqliteStore::ConnectionCloser::operator()(sqlite3* _db) const { sqlite3_close(_db); }

void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* _statement) const { sqlite3_finalize(_statement); }

SqliteStore::SqliteStore(std::filesystem::path _file, Connection _db, std::chrono::milliseconds _openWait)
    : file(std::move(_file)), openWait(_openWait), db(std::move(_db)) {}

SqliteStore::~SqliteStore() {
    writer.WaitUntilIdle();
    if (!HasPendingChanges()) return;
    // Shutting down is not a frame: another process holding the file gets a moment to finish.
    // The writer is idle, so the connection may be touched here.
    if (db) sqlite3_busy_timeout(db.get(), static_cast<int>(openWait.count()));
    Flush();
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& _file, std::chrono::milliseconds _openWait) {
    std::error_code error;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    if (error) {
        Log::Error("cannot create the store folder {}: {}", _file.parent_path().string(), error.message());
        return nullptr;
    }
    OpenAttempt attempt = TryOpen(_file, _openWait, Access::ReadWrite);
    if (attempt.verdict.outcome == OpenOutcome::NotAStore) {
        if (!MoveAside(_file, attempt.verdict.reason)) return nullptr;
        attempt = TryOpen(_file, _openWait, Access::ReadWrite);
    }
    if (attempt.verdict.outcome == OpenOutcome::Opened) return std::move(attempt.store);
    if (OpenAttempt reading = TryOpenForReading(_file, _openWait); reading.verdict.outcome == OpenOutcome::Opened) {
        Log::Error("the store {} cannot be written ({}): playing on what it holds, and nothing is kept until that is fixed",
                   _file.string(), attempt.verdict.reason);
        return std::move(reading.store);
    }
    Log::Error("cannot open the store {}: {}", _file.string(), attempt.verdict.reason);
    return nullptr;
}

SqliteStore::OpenAttempt SqliteStore::TryOpenForReading(const std::filesystem::path& _file, std::chrono::milliseconds _wait) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(_file, error)) return {{OpenOutcome::Failed, "no file to read"}, nullptr};
    // Read-only still takes SQLite's locks and needs its shared-memory file; a folder that cannot
    // hold one, or a lock held elsewhere, leaves reading the file as it stands (the log is folded
    // back after every flush, so the file holds the last save).
    OpenAttempt attempt = TryOpen(_file, _wait, Access::ReadOnly);
    if (attempt.verdict.outcome != OpenOutcome::Opened) attempt = TryOpen(_file, _wait, Access::Immutable);
    if (attempt.store) attempt.store->readOnly = true;
    return attempt;
}

SqliteStore::OpenAttempt SqliteStore::TryOpen(const std::filesystem::path& _file, std::chrono::milliseconds _wait, Access _access) {
    sqlite3* raw = nullptr;
    const int opened =
        _access == Access::ReadWrite
            ? sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            : sqlite3_open_v2(FileUri(_file, _access == Access::ReadOnly ? "mode=ro" : "immutable=1").c_str(), &raw,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Connection connection(raw);
    if (opened != SQLITE_OK) return {{OpenOutcome::Failed, Describe(raw, opened)}, nullptr};
    sqlite3_extended_result_codes(raw, 1);
    // Another copy of the game holding the file gets a moment to finish before we give up.
    sqlite3_busy_timeout(raw, static_cast<int>(_wait.count()));

    if (Verdict verdict = CheckIsStore(raw); verdict.outcome != OpenOutcome::Opened) {
        // Only a file opened for writing is judged: a damaged read may come from a writer elsewhere.
        if (_access != Access::ReadWrite) verdict.outcome = OpenOutcome::Failed;
        return {std::move(verdict), nullptr};
    }
    if (_access == Access::ReadWrite) {
        for (const char* statement : SetupStatements)
            if (const int code = sqlite3_exec(raw, statement, nullptr, nullptr, nullptr); code != SQLITE_OK)
                return {Failure(raw, code), nullptr};
    }

    MemoryStore loaded;
    int skipped = 0;
    if (const int code = LoadEntries(raw, loaded, skipped); code != SQLITE_DONE) return {Failure(raw, code), nullptr};
    if (skipped > 0) Log::Warning("store {}: skipped {} entries that are neither integer nor text", _file.string(), skipped);

    std::unique_ptr<SqliteStore> store(new SqliteStore(_file, std::move(connection), _wait));
    store->entries = std::move(loaded);
    if (!store->PrepareStatements()) return {{OpenOutcome::Failed, Describe(raw, sqlite3_errcode(raw))}, nullptr};
    // A flush runs on a frame: it never waits for another process (the changes stay pending).
    sqlite3_busy_timeout(raw, 0);
    return {{OpenOutcome::Opened, {}}, std::move(store)};
}

bool SqliteStore::MoveAside(const std::filesystem::path& _file, const std::string& _reason) {
    std::filesystem::path target = _file.string() + ".corrupt";
    std::error_code error;
    for (int n = 1; std::filesystem::exists(target, error) || std::filesystem::exists(target.string() + "-wal", error); ++n)
        target = fmt::format("{}.corrupt.{}", _file.string(), n);
    std::filesystem::rename(_file, target, error);
    if (error) {
        Log::Error("store {} is not a valid database ({}) and could not be moved aside: {}", _file.string(), _reason, error.message());
        return false;
    }
    // The log and index beside the file belong to the old database; a new file must not replay them.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path from = _file.string() + companion;
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, target.string() + companion, error);
    }
    Log::Error("store {} is not a valid database ({}): moved it to {} and started a new store", _file.string(), _reason, target.string());
    return true;
}

bool SqliteStore::PrepareStatements() {
    auto prepare = [&](Statement& _into, const char* _sql) {
        sqlite3_stmt* raw = nullptr;
        const bool ok = sqlite3_prepare_v3(db.get(), _sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) == SQLITE_OK;
        _into.reset(raw);
        return ok;
    };
    return prepare(begin, "BEGIN IMMEDIATE") && prepare(commit, "COMMIT") && prepare(rollback, "ROLLBACK") &&
           prepare(upsert, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)") &&
           prepare(erase, "DELETE FROM entries WHERE key = ?1") && prepare(eraseAll, "DELETE FROM entries");
}

void SqliteStore::SetInt(std::string_view _key, std::int64_t _value) {
    entries.SetInt(_key, _value);
    Changed(_key);
}

std::int64_t SqliteStore::GetInt(std::string_view _key, std::int64_t _default) const { return entries.GetInt(_key, _default); }

void SqliteStore::SetString(std::string_view _key, std::string_view _value) {
    entries.SetString(_key, _value);
    Changed(_key);
}

std::string SqliteStore::GetString(std::string_view _key, std::string_view _default) const {
    return entries.GetString(_key, _default);
}

bool SqliteStore::HasKey(std::string_view _key) const { return entries.HasKey(_key); }

void SqliteStore::DeleteKey(std::string_view _key) {
    entries.DeleteKey(_key);
    Changed(_key);
}

void SqliteStore::DeleteAll() {
    entries.DeleteAll();
    changedKeys.clear();
    clearPending = true;
}

void SqliteStore::Changed(std::string_view _key) {
    if (!changedKeys.contains(_key)) changedKeys.emplace(_key);
}

bool SqliteStore::Flush() {
    if (!HasPendingChanges()) return true;
    FlushInBackground();
    writer.WaitUntilIdle();
    return !HasPendingChanges();
}

void SqliteStore::FlushInBackground() {
    StoreBatch batch;
    // A store open for reading only writes every entry once it can write again: the file may hold
    // something else by then.
    batch.clearAll = clearPending || readOnly;
    if (readOnly) {
        for (std::string& key : entries.Keys()) changedKeys.insert(std::move(key));
    }
    for (const std::string& key : changedKeys) {
        const StoreValue* value = entries.Find(key);
        batch.changes.emplace(key, value ? std::optional<StoreValue>(*value) : std::nullopt);
    }
    changedKeys.clear();
    clearPending = false;
    writer.Submit(std::move(batch));
}

bool SqliteStore::Commit(const StoreBatch& _batch) {
    if (readOnly && !TryToWriteAgain()) {
        Failed("it is open for reading only", false);
        return false;
    }
    int code = RunToEnd(begin.get());
    if (code == SQLITE_DONE) code = WriteChanges(_batch);
    if (code == SQLITE_DONE) code = RunToEnd(commit.get());
    if (code != SQLITE_DONE) {
        const std::string reason = Describe(db.get(), code);
        if (!sqlite3_get_autocommit(db.get())) RunToEnd(rollback.get());
        Failed(reason, MeansBusy(code));
        return false;
    }
    if (!failure.empty()) Log::Info("the store {} is written again: the changes kept pending are saved", file.string());
    failure.clear();
    failing = false;
    Checkpoint();
    return true;
}

void SqliteStore::Failed(const std::string& _reason, bool _passes) {
    failing = !_passes;
    if (_reason == failure) return;
    failure = _reason;
    Log::Error("could not flush the store {}: {}; the changes stay pending and a later flush tries again", file.string(), _reason);
}

void SqliteStore::Checkpoint() {
    int logged = 0;
    int folded = 0;
    const int code = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &folded);
    // Busy: a reader elsewhere still uses the log. The commit is safe in the log either way.
    if (code != SQLITE_OK && !MeansBusy(code))
        Log::Warning("store {}: could not fold the log back into the file: {}", file.string(), Describe(db.get(), code));
}

bool SqliteStore::TryToWriteAgain() {
    OpenAttempt attempt = TryOpen(file, std::chrono::milliseconds(0), Access::ReadWrite);
    if (attempt.verdict.outcome != OpenOutcome::Opened) return false;
    // The connection and its statements change places; the read-only ones close with the attempt.
    std::swap(db, attempt.store->db);
    for (auto [mine, theirs] : {std::pair{&begin, &attempt.store->begin}, {&commit, &attempt.store->commit},
                                {&rollback, &attempt.store->rollback}, {&upsert, &attempt.store->upsert},
                                {&erase, &attempt.store->erase}, {&eraseAll, &attempt.store->eraseAll}})
        std::swap(*mine, *theirs);
    readOnly = false;
    return true;
}

int SqliteStore::WriteChanges(const StoreBatch& _batch) {
    if (_batch.clearAll) {
        if (const int code = RunToEnd(eraseAll.get()); code != SQLITE_DONE) return code;
    }
    for (const auto& [key, value] : _batch.changes) {
        sqlite3_stmt* statement = value ? upsert.get() : erase.get();
        int code = BindText(statement, 1, key);
        if (code == SQLITE_OK && value) {
            if (const auto* number = std::get_if<std::int64_t>(&*value))
                code = sqlite3_bind_int64(statement, 2, *number);
            else
                code = BindText(statement, 2, std::get<std::string>(*value));
        }
        if (code == SQLITE_OK) code = RunToEnd(statement);
        sqlite3_clear_bindings(statement);
        if (code != SQLITE_DONE) return code;
    }
    return SQLITE_DONE;
}

}  // namespace engine
