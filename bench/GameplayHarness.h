#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameEnums.h"
#include "src/AppBoot.h"
#include "tests/support/HeadlessGame.h"

namespace bench_support {

// The game as `skerry --headless --bot --skip-tutorial [--mods A,B] --seed N` boots it, on an
// in-memory save: the tutorial marked done, the mods equipped, the seeded bot in "Gameplay".
class GameplayHarness : public testing_support::HeadlessGame {
public:
    explicit GameplayHarness(std::uint64_t _seed, std::span<const game::ModType> _mods = {}) {
        engine::Log::SetQuiet(true);
        app::SkipTutorialInSave();
        if (!_mods.empty()) app::EquipModsInSave(_mods);
        engine::Random::Seed(_seed);
        StartGameplay();
    }
};

}  // namespace bench_support
