#pragma once

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/HeadlessGame.h"

namespace bench_support {

// The game as `skerry --headless --bot --skip-tutorial --seed N` boots it, on an in-memory save:
// the tutorial marked done, the seeded bot in "Gameplay".
class GameplayHarness : public testing_support::HeadlessGame {
public:
    explicit GameplayHarness(std::uint64_t _seed) {
        engine::Log::SetQuiet(true);
        game::SaveLoadManager::Load();
        game::BTutorialManager::InTutorial = false;
        game::SaveLoadManager::Save();
        engine::Random::Seed(_seed);
        StartGameplay();
    }
};

}  // namespace bench_support
