#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace testing_support {

// A fresh world per test, stepped with a fixed delta so every run is the same.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void StepFrames(int _count, double _delta = Frame) {
        for (int i = 0; i < _count; ++i) world->Step(_delta);
    }
    // Steps until the scaled or real clock (whichever _real says) has moved by at least _seconds.
    void StepSeconds(double _seconds, double _delta = Frame) {
        const int frames = static_cast<int>(_seconds / _delta + 0.5);
        StepFrames(frames, _delta);
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
};

}  // namespace testing_support
