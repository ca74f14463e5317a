#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/core/Assert.h"

namespace platform {

// A map that holds at most `capacity` entries and forgets the least recently used one first.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t _capacity) : capacity(_capacity) {
        SK_ASSERT(_capacity > 0, "an LRU cache needs room for at least one entry");
    }

    // The cached value, marked as just used; null when absent.
    Value* Find(const Key& _key) {
        const auto it = index.find(_key);
        if (it == index.end()) return nullptr;
        order.splice(order.begin(), order, it->second);
        return &it->second->second;
    }

    // Stores the value as the most recently used, evicting the oldest entry when full.
    Value& Insert(Key _key, Value _value) {
        if (const auto it = index.find(_key); it != index.end()) {
            order.erase(it->second);
            index.erase(it);
        }
        if (order.size() >= capacity) {
            index.erase(order.back().first);
            order.pop_back();
        }
        order.emplace_front(std::move(_key), std::move(_value));
        index.emplace(order.front().first, order.begin());
        return order.front().second;
    }

    // The least recently used value; null when empty.
    const Value* Oldest() const { return order.empty() ? nullptr : &order.back().second; }
    void PopOldest() {
        if (order.empty()) return;
        index.erase(order.back().first);
        order.pop_back();
    }

    std::size_t Size() const { return order.size(); }
    std::size_t Capacity() const { return capacity; }
    void Clear() {
        index.clear();
        order.clear();
    }

private:
    using Entry = std::pair<Key, Value>;
    std::size_t capacity;
    std::list<Entry> order;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
};

}  // namespace platform
