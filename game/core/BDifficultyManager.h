#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DifficultyTables.h"
#include "game/core/GameEnums.h"
#include "game/core/OrderedMap.h"

namespace game {

// Difficulty in the gameplay scene. Every defeated enemy moves two saved positions on: one along
// the authored difficulty curve, which scales enemy damage, health, stamina and speed, and one
// through the authored list of enemy-kind weight sets, which decides the kinds that appear. Only a
// promotion moves them back. The tables are the installed DifficultyTables, taken on creation.
class BDifficultyManager : public engine::Component {
public:
    // The gameplay scene's manager, or null outside it.
    static BDifficultyManager* Instance() { return instance.Get(); }

    // One enemy more defeated: the curve position rises by one difficulty step (times the score
    // modifier) up to 1, the weight position by one weight step up to the last set.
    void IncrementDifficulty();

    // A kind drawn by the weights in force; Scuba while there are none.
    EnemyType EnemyToSpawn() const;
    float DamageModifier() const { return CurveValue() + 1.0f; }
    // Halved while the run's first, easy enemies are still to come.
    float HealthModifier() const;
    float StaminaModifier() const { return 0.5f * CurveValue() + 1.0f; }
    // 1 at the curve's start, 1.5 at its end.
    float SpeedModifier() const;

    // The weight set in force, by kind in EnemyType order.
    const OrderedMap<EnemyType, float>& Weights() const { return weights; }

protected:
    void Awake() override;
    void Start() override;

private:
    // The curve at the saved curve position.
    float CurveValue() const;
    // The position of the hardest weight set.
    float LastWeightSet() const;
    void UpdateWeights();

    static inline engine::Ref<BDifficultyManager> instance;

    DifficultyTables tables;
    OrderedMap<EnemyType, float> weights;
    float maxValueInDifficultyCurve = 0.0f;
};

}  // namespace game
