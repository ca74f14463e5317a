#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/core/Random.h"

namespace testing_support {

// Where one draw of the game's generator must land: a uniform value in [min, max]. Draws that
// are not uniform values (whole numbers in a range) take one step of the stream too: give them
// Any.
struct DrawIn {
    float min = 0.0f;
    float max = 1.0f;
};
inline constexpr DrawIn Any{0.0f, 1.0f};

// Seeds the game's generator with the first seed whose next draws land where _draws say, in
// order, so a chance rule can be made to pass or fail on purpose. The search is the same on every
// run. Returns false (and fails the test) when no seed below the limit fits.
inline bool SeedSoNextDrawsFall(std::initializer_list<DrawIn> _draws, std::uint64_t _limit = 2'000'000) {
    for (std::uint64_t seed = 1; seed < _limit; ++seed) {
        engine::RandomStream stream(seed);
        bool fits = true;
        for (const DrawIn& draw : _draws) {
            const float value = stream.Value();
            if (value < draw.min || value > draw.max) {
                fits = false;
                break;
            }
        }
        if (fits) {
            engine::Random::Seed(seed);
            return true;
        }
    }
    ADD_FAILURE() << "no seed below " << _limit << " makes the draws land where asked";
    return false;
}

}  // namespace testing_support
