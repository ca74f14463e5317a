#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace game {

// A small map that iterates in insertion order (the saved dictionaries and the weight tables walk
// their entries in the order they were added). Keys are unique; lookups are linear, which suits
// the handful of entries these maps hold.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> _entries) {
        for (const auto& [key, value] : _entries) (*this)[key] = value;
    }

    // The value under the key, added at the end with V{} when missing.
    V& operator[](const K& _key) {
        if (V* found = Find(_key)) return *found;
        return entries.emplace_back(_key, V{}).second;
    }
    // The value under the key, or null.
    const V* Find(const K& _key) const {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const value_type& e) { return e.first == _key; });
        return it == entries.end() ? nullptr : &it->second;
    }
    V* Find(const K& _key) { return const_cast<V*>(std::as_const(*this).Find(_key)); }
    bool Contains(const K& _key) const { return Find(_key) != nullptr; }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> entries;
};

}  // namespace game
