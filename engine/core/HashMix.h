#pragma once

#include <cstdint>

namespace engine {

// Folds _value into a running hash: splitmix64's finaliser over the running hash and the value.
// For content keys of what is drawn, where two different inputs must almost never meet.
constexpr std::uint64_t HashMix(std::uint64_t _hash, std::uint64_t _value) {
    std::uint64_t h = (_hash ^ _value) + 0x9e3779b97f4a7c15ull + (_hash << 6) + (_hash >> 2);
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

}  // namespace engine
