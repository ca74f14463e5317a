#include "game/core/BDifficultyManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/BGameplayInit.h"
#include "game/core/DesignValuesWorld.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

// Keeps a position on the grid of its step, so that adding a step a hundred times in single
// precision lands on 1 (and ten weight steps on the next set) instead of just below it.
float SnapToStep(float _value, float _step) {
    return static_cast<float>(std::round(static_cast<double>(_value) / _step) * static_cast<double>(_step));
}

}  // namespace

void BDifficultyManager::Awake() {
    instance = this;
    tables = DifficultyTables::Installed();
    if (tables.difficultyWeights.empty())
        engine::Log::WarningOnce("difficulty-tables-missing", "no difficulty tables installed: enemies keep their base strength and kind");
    maxValueInDifficultyCurve = tables.EvaluateCurve(1.0f);
}

void BDifficultyManager::Start() {
    weights.clear();
    for (const EnemyType kind : Utilities::GetValues<EnemyType>()) weights[kind] = 0.0f;
    UpdateWeights();
}

void BDifficultyManager::IncrementDifficulty() {
    const auto& step = DesignValues::WorldGenerator::DifficultyStep;
    const float curveStep = step * static_cast<float>(BDebugOverlay::ScoreModifier);
    const float curve = SnapToStep(PlayerManager::DifficultyCurveValue() + curveStep, step);
    PlayerManager::SetDifficultyCurveValue(std::clamp(curve, 0.0f, 1.0f));

    const auto& weightStep = DesignValues::WorldGenerator::DifficultyWeightStep;
    const float index = SnapToStep(PlayerManager::DifficultyWeightIndex() + weightStep, weightStep);
    PlayerManager::SetDifficultyWeightIndex(std::clamp(index, 0.0f, LastWeightSet()));
    UpdateWeights();
}

void BDifficultyManager::UpdateWeights() {
    if (tables.difficultyWeights.empty()) return;
    // A saved position past the list (a save from a longer list of sets) reads the last set.
    const float saved = PlayerManager::DifficultyWeightIndex();
    const float position = std::isfinite(saved) ? std::clamp(saved, 0.0f, LastWeightSet()) : 0.0f;
    const EnemyWeight& set = tables.difficultyWeights[static_cast<std::size_t>(position)];
    for (const EnemyType kind : Utilities::GetValues<EnemyType>()) weights[kind] = set[kind];
}

EnemyType BDifficultyManager::EnemyToSpawn() const { return Utilities::GetWeightedRandomItem(weights); }

float BDifficultyManager::LastWeightSet() const {
    return tables.difficultyWeights.empty() ? 0.0f : static_cast<float>(tables.difficultyWeights.size() - 1);
}

float BDifficultyManager::CurveValue() const { return tables.EvaluateCurve(PlayerManager::DifficultyCurveValue()); }

float BDifficultyManager::HealthModifier() const {
    const float modifier = CurveValue() + 1.0f;
    return BGameplayInit::EasyEnemies > 0 ? modifier * 0.5f : modifier;
}

float BDifficultyManager::SpeedModifier() const {
    if (maxValueInDifficultyCurve <= 0.0f) return 1.0f;
    return CurveValue() / (2.0f * maxValueInDifficultyCurve) + 1.0f;
}

}  // namespace game
