#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& _state) {
    std::uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t _x, int _k) { return (_x << _k) | (_x >> (64 - _k)); }
}  // namespace

RandomStream::RandomStream(std::uint64_t _seed) { Seed(_seed); }

void RandomStream::Seed(std::uint64_t _seed) {
    std::uint64_t state = _seed;
    for (auto& word : s) word = SplitMix(state);
}

std::uint64_t RandomStream::NextU64() {
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float RandomStream::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float _min, float _max) { return _min + (_max - _min) * Value(); }

int RandomStream::Range(int _min, int _maxExclusive) {
    if (_maxExclusive <= _min) return _min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(_maxExclusive) - _min);
    return static_cast<int>(_min + static_cast<std::int64_t>(NextU64() % span));
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
