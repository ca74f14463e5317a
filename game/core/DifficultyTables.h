#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Keyframe.h"
#include "game/core/EnemyWeight.h"

namespace game {

// The authored side of difficulty, written by the content and read by the difficulty manager:
// the enemy-kind weight sets from easiest to hardest, and the curve from difficulty position
// (0..1) to enemy strength.
struct DifficultyTables {
    std::vector<EnemyWeight> difficultyWeights;
    std::vector<engine::Keyframe<float>> difficultyCurve;

    // The curve at _x; 0 when it has no keys.
    float EvaluateCurve(float _x) const;

    // Why the tables cannot drive the difficulty, or nothing when they can: at least one weight
    // set, no negative or non-finite weight, every set with some weight, curve keys sorted by
    // time and a curve that rises above 0 at its end (the speed modifier divides by it).
    static std::optional<std::string> Problem(const DifficultyTables& _tables);

    // Makes the tables the ones every difficulty manager reads from its creation on. Tables with a
    // problem are refused with one log line; the ones installed before stay.
    static bool Install(DifficultyTables _tables);
    // The installed tables; empty until the content installs them.
    static const DifficultyTables& Installed();
    // Forgets the installed tables (tests).
    static void Uninstall();
};

}  // namespace game
