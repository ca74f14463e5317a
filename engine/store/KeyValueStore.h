#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Integers and texts by key, the game's whole persistent state. A key holds one value at a time:
// setting an integer replaces a text under the same key and the other way round. Writes are seen
// by reads at once; Flush makes every change since the last flush durable in one step, so a save
// interrupted at any moment leaves either the previous flush or the new one on disk. The store is
// used from one thread; only its own writer thread, if it has one, works beside it.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual void SetInt(std::string_view _key, std::int64_t _value) = 0;
    // The integer under the key, or _default when the key is absent or holds a text.
    virtual std::int64_t GetInt(std::string_view _key, std::int64_t _default = 0) const = 0;
    virtual void SetString(std::string_view _key, std::string_view _value) = 0;
    // The text under the key, or _default when the key is absent or holds an integer.
    virtual std::string GetString(std::string_view _key, std::string_view _default = {}) const = 0;
    virtual bool HasKey(std::string_view _key) const = 0;
    virtual void DeleteKey(std::string_view _key) = 0;
    virtual void DeleteAll() = 0;
    // Persists the changes since the last flush as one transaction. False (and one log line) when
    // they could not be written; they stay pending and the next flush tries again.
    virtual bool Flush() = 0;
    // Starts the same flush without waiting for the disk: a store with a writer thread commits
    // the changes there (their values as they are now), and the others flush at once. A failed
    // write keeps the changes pending, as Flush does.
    virtual void FlushInBackground() { Flush(); }
    // Returns once every flush started in the background has been written or has failed.
    virtual void WaitForWrites() {}
    // True while changes wait for a flush that has not written them yet.
    virtual bool HasPendingChanges() const { return false; }
    // False while what is set cannot reach persistent storage: a store that could only be opened
    // for reading, a disk that is full, a memory store standing in for a file that could not be
    // opened. The player is told, since progress made meanwhile is lost when the game ends.
    virtual bool KeepsChanges() const { return true; }

    // The process-wide store game code reaches like a static service. With none installed it is a
    // built-in memory store (one warning: nothing written there survives the process).
    static KeyValueStore& Current();
    static bool HasCurrent();
    // Makes _store the current store (null uninstalls); the caller keeps it alive while installed.
    static void Install(KeyValueStore* _store);

protected:
    // Only a whole store of one kind is copied, never one through this base.
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = default;
    KeyValueStore& operator=(const KeyValueStore&) = default;
};

// Installs a store as the current one for its lifetime, then restores the previous one.
class ScopedCurrentStore {
public:
    explicit ScopedCurrentStore(KeyValueStore& _store);
    ~ScopedCurrentStore();
    ScopedCurrentStore(const ScopedCurrentStore&) = delete;
    ScopedCurrentStore& operator=(const ScopedCurrentStore&) = delete;

private:
    KeyValueStore* previous;
};

}  // namespace engine
