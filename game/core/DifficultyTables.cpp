#include "game/core/DifficultyTables.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

DifficultyTables& Slot() {
    static DifficultyTables tables;
    return tables;
}

}  // namespace

float DifficultyTables::EvaluateCurve(float _x) const {
    return difficultyCurve.empty() ? 0.0f : engine::SampleKeys(difficultyCurve, _x);
}

std::optional<std::string> DifficultyTables::Problem(const DifficultyTables& _tables) {
    if (_tables.difficultyWeights.empty()) return "there is no enemy weight set";
    for (std::size_t i = 0; i < _tables.difficultyWeights.size(); ++i) {
        float sum = 0.0f;
        for (const EnemyType kind : Utilities::GetValues<EnemyType>()) {
            const float weight = _tables.difficultyWeights[i][kind];
            if (!std::isfinite(weight) || weight < 0.0f) return "weight set " + std::to_string(i) + " has a negative or non-finite weight";
            sum += weight;
        }
        if (sum <= 0.0f) return "weight set " + std::to_string(i) + " gives no kind any weight";
    }
    const auto& keys = _tables.difficultyCurve;
    if (keys.empty()) return "the difficulty curve has no keys";
    if (!std::is_sorted(keys.begin(), keys.end(), [](const auto& _a, const auto& _b) { return _a.time < _b.time; }))
        return "the difficulty curve's keys are not sorted by time";
    for (const auto& key : keys)
        if (!std::isfinite(key.time) || !std::isfinite(key.value)) return "the difficulty curve has a non-finite key";
    if (!(_tables.EvaluateCurve(1.0f) > 0.0f)) return "the difficulty curve is not above 0 at its end";
    return std::nullopt;
}

bool DifficultyTables::Install(DifficultyTables _tables) {
    if (const auto problem = Problem(_tables)) {
        engine::Log::Error("difficulty tables refused: {}", *problem);
        return false;
    }
    Slot() = std::move(_tables);
    return true;
}

const DifficultyTables& DifficultyTables::Installed() { return Slot(); }

void DifficultyTables::Uninstall() { Slot() = {}; }

}  // namespace game
