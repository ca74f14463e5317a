#include "content/difficulty/DifficultyContent.h"

namespace content {

namespace {

// One weight set: scuba, spinner, squid, tank, driller; the boss never has weight.
game::EnemyWeight Set(float _scuba, float _spinner, float _squid, float _tank, float _driller) {
    return game::EnemyWeight{_scuba, _spinner, _squid, _tank, _driller, 0.0f};
}

}  // namespace

game::DifficultyTables BuildDifficultyTables() {
    game::DifficultyTables tables;
    // A new set takes over every ten defeated enemies: first brutes alone, then spinners and
    // flyers join, then the big brute and the driller, until the hardest kinds dominate.
    tables.difficultyWeights = {
        Set(1.0f, 0.0f, 0.0f, 0.0f, 0.0f),
        Set(3.0f, 1.0f, 0.0f, 0.0f, 0.0f),
        Set(3.0f, 2.0f, 1.0f, 0.0f, 0.0f),
        Set(2.0f, 2.0f, 2.0f, 1.0f, 0.0f),
        Set(2.0f, 2.0f, 2.0f, 1.5f, 1.0f),
        Set(1.5f, 1.5f, 2.0f, 2.0f, 1.5f),
        Set(1.0f, 1.5f, 2.0f, 2.5f, 2.0f),
        Set(1.0f, 1.0f, 2.0f, 3.0f, 3.0f),
    };
    // Strength over the first hundred defeats: gentle at first, steeper towards the end, where
    // enemies hit and last two and a half times as hard as at the start.
    tables.difficultyCurve = {
        {0.0f, 0.0f, engine::Curve::Linear},
        {0.25f, 0.2f, engine::Curve::Linear},
        {0.5f, 0.5f, engine::Curve::Linear},
        {0.75f, 0.95f, engine::Curve::Linear},
        {1.0f, 1.5f, engine::Curve::Linear},
    };
    return tables;
}

void RegisterDifficulty() { game::DifficultyTables::Install(BuildDifficultyTables()); }

}  // namespace content
