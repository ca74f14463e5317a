#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "game/core/GameEnums.h"
#include "src/AppBoot.h"
#include "tests/support/HeadlessGame.h"

namespace bench_support {

// The game as `skerry --headless --bot --skip-tutorial [--mods A,B] --seed N` boots it, on an
// in-memory save: the tutorial marked done, the mods equipped, the seeded bot in "Gameplay", laid
// out for a screen of the given size.
class GameplayHarness : public testing_support::HeadlessGame {
public:
    explicit GameplayHarness(std::uint64_t _seed, std::span<const game::ModType> _mods = {}, int _width = 1280,
                             int _height = 720) {
        engine::Log::SetQuiet(true);
        engine::Screen::SetSize(_width, _height);
        app::SkipTutorialInSave();
        if (!_mods.empty()) app::EquipModsInSave(_mods);
        engine::Random::Seed(_seed);
        StartGameplay();
    }
};

}  // namespace bench_support
