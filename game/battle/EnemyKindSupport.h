#pragma once

#include <algorithm>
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

// The share of a wind-up gone after _elapsed of its _windUp seconds: from 0 at its start to exactly
// 1 at its contact, never more, so whatever times a block off the wind-up meets the blow as it lands.
inline float WindUpShare(float _elapsed, float _windUp) {
    if (_windUp <= 0.0f) return 1.0f;
    const float share = _elapsed / _windUp;
    // Frame times summed in single precision may stop a hair short of the contact they reached.
    return share >= 1.0f - 1e-4f ? 1.0f : std::max(share, 0.0f);
}

// The difficulty's speed factor (S of the block times); 1 outside the gameplay scene.
inline float DifficultySpeed() {
    const BDifficultyManager* difficulty = BDifficultyManager::Instance();
    return difficulty ? difficulty->SpeedModifier() : 1.0f;
}

}  // namespace enemy_kind

}  // namespace game
