#pragma once

#include <cstdint>

namespace engine {

// xoshiro256** seeded through splitmix64: fast, small, and the same sequence on every platform
// (no std:: distributions, whose output differs between standard libraries).
class RandomStream {
public:
    // The seed a stream starts from when nobody seeds it.
    static constexpr std::uint64_t DefaultSeed = 0x5eed;

    explicit RandomStream(std::uint64_t _seed = DefaultSeed);

    void Seed(std::uint64_t _seed);
    std::uint64_t NextU64();
    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform in [_min, _max], both ends possible.
    float Range(float _min, float _max);
    // Uniform integer in [_min, _maxExclusive); _min when the range is empty.
    int Range(int _min, int _maxExclusive);

private:
    std::uint64_t s[4];
};

// The game's one generator: every draw of the game goes through it, so a seed replays a run.
class Random {
public:
    static void Seed(std::uint64_t _seed) { Stream().Seed(_seed); }
    static float Value() { return Stream().Value(); }
    static float Range(float _min, float _max) { return Stream().Range(_min, _max); }
    static int Range(int _min, int _maxExclusive) { return Stream().Range(_min, _maxExclusive); }
    static RandomStream& Stream();
};

}  // namespace engine
