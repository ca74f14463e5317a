#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// The sounds of one agent kind. Any clip may be missing and any list empty: playing those does
// nothing. A list plays one element chosen uniformly at random.
struct AgentEffectsData {
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using Clips = std::vector<Clip>;

    Clip TelegraphSound;
    // Indexed by combo step.
    Clips AttackSounds;
    Clip AttackCooldown;
    Clip ChargeAttackSound;
    Clip CounterAttackSound;
    Clip BlockStartSound;
    Clip PerfectBlockSound;
    Clip ShieldBreakSound;
    Clips TakehitNormalSounds;
    Clips TakehitBlockSounds;
    Clip DeathSound;
    Clip LootRattle;
    Clips GroundPoundSounds;
    Clips BattleStartVOClips;
    Clips AttackVOClips;
    Clips ChargingVOClips;
    Clips ChargeAttackVOClips;
    Clips FaintVOClips;
    Clips VictoryVOClips;
    Clip StunnedVO;
    Clips TakeHitVOClips;
};

}  // namespace game
