#pragma once

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/HeadlessGame.h"

namespace bench_support {

// The game as `skerry --headless --bot --skip-tutorial --seed N` boots it, on an in-memory save:
// the tutorial marked done, the seeded bot in "Gameplay", laid out for a screen of the given size.
class GameplayHarness : public testing_support::HeadlessGame {
public:
    explicit GameplayHarness(std::uint64_t _seed, int _width = 1280, int _height = 720) {
        engine::Log::SetQuiet(true);
        engine::Screen::SetSize(_width, _height);
        game::SaveLoadManager::Load();
        game::BTutorialManager::InTutorial = false;
        engine::Random::Seed(_seed);
        StartGameplay();
    }
};

}  // namespace bench_support
