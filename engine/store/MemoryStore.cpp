#include "engine/store/MemoryStore.h"

namespace engine {

std::unique_ptr<MemoryStore> MemoryStore::StandIn() {
    auto store = std::make_unique<MemoryStore>();
    store->standsIn = true;
    return store;
}

void MemoryStore::SetInt(std::string_view _key, std::int64_t _value) { Set(_key, _value); }

std::int64_t MemoryStore::GetInt(std::string_view _key, std::int64_t _default) const {
    const StoreValue* value = Find(_key);
    const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    return number ? *number : _default;
}

void MemoryStore::SetString(std::string_view _key, std::string_view _value) { Set(_key, std::string(_value)); }

std::string MemoryStore::GetString(std::string_view _key, std::string_view _default) const {
    const StoreValue* value = Find(_key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(_default);
}

bool MemoryStore::HasKey(std::string_view _key) const { return Find(_key) != nullptr; }

void MemoryStore::DeleteKey(std::string_view _key) {
    if (auto it = entries.find(_key); it != entries.end()) entries.erase(it);
}

void MemoryStore::DeleteAll() { entries.clear(); }

const StoreValue* MemoryStore::Find(std::string_view _key) const {
    auto it = entries.find(_key);
    return it == entries.end() ? nullptr : &it->second;
}

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const auto& [key, value] : entries) keys.push_back(key);
    return keys;
}

void MemoryStore::Set(std::string_view _key, StoreValue _value) {
    if (auto it = entries.find(_key); it != entries.end()) {
        it->second = std::move(_value);
        return;
    }
    entries.emplace(std::string(_key), std::move(_value));
}

}  // namespace engine
