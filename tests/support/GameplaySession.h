#pragma once

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

namespace testing_support {

// The whole game booted as the app boots it headless, with the autoplayer driving the gameplay
// scene.
class GameplaySession : public ::testing::Test, public HeadlessGame {
protected:
    // Loads "Gameplay" with the autoplayer on and runs _seconds of 1/60 s frames.
    game::AutoPlayer& Play(double _seconds) {
        EXPECT_TRUE(StartGameplay());
        Step(_seconds);
        return *bot;
    }
};

}  // namespace testing_support
