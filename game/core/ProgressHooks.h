#pragma once

#include <cstdint>
#include <functional>

namespace game {

// How the progress record and the difficulty reach the parts of the game built above them. Each
// part installs its slot when it starts (ProgressHooks::Installed().ScoreModifier = ...); until
// then every slot has a safe default.
struct ProgressHooks {
    // Heals the heroine agent present in the scene by _amount; nothing when there is none.
    // Installed by the battle layer.
    std::function<void(float _amount)> HealHeroineAgent = [](float) {};
    // The debug overlay's multiplier of score, global progress and the difficulty step (1, or 100
    // with its score toggle).
    std::function<std::uint32_t()> ScoreModifier = [] { return 1u; };

    static ProgressHooks& Installed() {
        static ProgressHooks hooks;
        return hooks;
    }
    // Puts every slot back to its default (tests, and a part that goes away).
    static void ResetAll() { Installed() = {}; }
};

}  // namespace game
