#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine {

// What one key holds.
using StoreValue = std::variant<std::int64_t, std::string>;

// A store that lives only in memory: the store of tests, and the cache the file store reads from.
// Flush has nothing to persist and always succeeds.
class MemoryStore : public KeyValueStore {
public:
    // A memory store in place of a file store that could not be opened: the game plays on it the
    // same way, but KeepsChanges says false, so the player is told that nothing will be kept.
    static std::unique_ptr<MemoryStore> StandIn();

    void SetInt(std::string_view _key, std::int64_t _value) override;
    std::int64_t GetInt(std::string_view _key, std::int64_t _default = 0) const override;
    void SetString(std::string_view _key, std::string_view _value) override;
    std::string GetString(std::string_view _key, std::string_view _default = {}) const override;
    bool HasKey(std::string_view _key) const override;
    void DeleteKey(std::string_view _key) override;
    void DeleteAll() override;
    bool Flush() override { return true; }
    bool KeepsChanges() const override { return !standsIn; }

    // The value under the key, or null when absent.
    const StoreValue* Find(std::string_view _key) const;
    // Every key, in order.
    std::vector<std::string> Keys() const;

private:
    void Set(std::string_view _key, StoreValue _value);

    std::map<std::string, StoreValue, std::less<>> entries;
    bool standsIn = false;
};

}  // namespace engine
