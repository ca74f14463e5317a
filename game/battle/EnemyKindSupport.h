#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Assert.h"
#include "game/battle/BAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BDifficultyManager.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesEnemies.h"
#include "game/core/GameEnums.h"

namespace game {

// What the enemy kinds look up alike: a weight of their action table, the heroine they fight and
// the difficulty's speed.
namespace enemy_kind {

// The weight the table gives the action. A table without the action is a kind asked for a weight
// it does not supply: "not implemented", as with any other missing tuning.
template <std::size_t N>
float ActionWeight(const ActionWeights<N>& _weights, AgentActions _action) {
    for (const auto& [action, weight] : _weights)
        if (action == _action) return weight;
    throw engine::NotImplementedError("no weight for action " + std::to_string(static_cast<int>(_action)));
}

// A heroine lead exists and is alive.
inline bool HeroineAlive() {
    const BattleCombatant* lead = BattleManager::PlayerPartyLead();
    return lead && !lead->IsDead();
}

// Blows against a stunned heroine are critical.
inline bool HeroineIsStunned() {
    const BAgent* heroine = PlayerLeadAgent();
    return heroine && heroine->IsStunned();
}

// The difficulty's speed factor (S of the block times); 1 outside the gameplay scene.
inline float DifficultySpeed() {
    const BDifficultyManager* difficulty = BDifficultyManager::Instance();
    return difficulty ? difficulty->SpeedModifier() : 1.0f;
}

}  // namespace enemy_kind

}  // namespace game
