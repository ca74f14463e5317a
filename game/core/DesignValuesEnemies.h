#pragma once

#include <array>
#include <utility>

#include "game/core/BaseStats.h"
#include "game/core/DesignValues.h"
#include "game/core/GameEnums.h"
#include "game/core/HiddenBaseStats.h"
#include "game/core/RandomRangedValue.h"

namespace game {

// The enemy kinds. Weights are the AI's action choice, walked in the order written; ranges are
// drawn afresh on every read.
template <std::size_t N>
using ActionWeights = std::array<std::pair<AgentActions, float>, N>;

// The brute.
struct DesignValues::Scuba {
    static constexpr BaseStats Stats{7.0f, 1.5f, 3.0f, 2.0f};
    static constexpr HiddenBaseStats HiddenStats{0.85f, 1.0f, 1.2f, 3.0f, 3.0f};
    static constexpr ActionWeights<3> Weights{{{AgentActions::Attack, 4.5f}, {AgentActions::Block, 1.0f}, {AgentActions::DoNothing, 2.0f}}};
    static constexpr float Attack1Power = 4.0f;
    static constexpr float Attack2Power = 6.0f;
    static constexpr float IdleTime = 1.0f;
    static constexpr float MinBlockTime = 1.0f;
    static constexpr float MaxBlockTime = 3.0f;
};

// The big brute, who rages after a run of attacks.
struct DesignValues::Tank {
    static constexpr BaseStats Stats{10.0f, 2.5f, 3.5f, 2.0f};
    static constexpr HiddenBaseStats HiddenStats{0.85f, 1.0f, 1.2f, 3.5f, 3.0f};
    static constexpr ActionWeights<5> Weights{{{AgentActions::Attack, 4.0f},
                                               {AgentActions::RageAttack, 5.0f},
                                               {AgentActions::Block, 1.0f},
                                               {AgentActions::DoNothing, 4.0f},
                                               {AgentActions::RageDoNothing, 1.5f}}};
    static constexpr float Attack1Power = 5.5f;
    static constexpr float Attack2Power = 8.0f;
    static constexpr float IdleTime = 1.0f;
    static constexpr float MinBlockTime = 1.0f;
    static constexpr float MaxBlockTime = 4.0f;
    static constexpr float RageAttack = 5.0f;
    static constexpr int AttacksTillRage = 4;
};

// The flyer.
struct DesignValues::Squid {
    static constexpr BaseStats Stats{4.5f, 2.25f, 3.0f, 1.0f};
    static constexpr HiddenBaseStats HiddenStats{0.5f, 0.7f, 0.8f, 15.0f, 3.0f};
    static constexpr ActionWeights<3> Weights{{{AgentActions::Attack, 5.0f}, {AgentActions::Attack2, 2.0f}, {AgentActions::DoNothing, 1.0f}}};
    static constexpr float Attack1Power = 3.0f;
    static constexpr float IdleTime = 1.5f;
    static constexpr float RawStaminaDamage = 5.0f;
    static constexpr float IdleTimeWhenPlayerStunned = 0.0f;
    static constexpr ActionWeights<3> WeightsWhenPlayerStunned{
        {{AgentActions::Attack, 1.0f}, {AgentActions::Attack2, 0.0f}, {AgentActions::DoNothing, 0.0f}}};
    static constexpr RandomRangedValue Pattern1TravelTime{0.8f, 1.2f};
};

// The boss at an island's end (also read by the big flyer).
struct DesignValues::Viduri {
    static constexpr BaseStats Stats{20.0f, 5.0f, 7.0f, 3.0f};
    static constexpr HiddenBaseStats HiddenStats{0.4f, 0.7f, 0.8f, 15.0f, 3.0f};
    static constexpr ActionWeights<3> Weights{{{AgentActions::Attack, 5.0f}, {AgentActions::Attack2, 2.0f}, {AgentActions::DoNothing, 1.0f}}};
    static constexpr float Attack1Power = 3.5f;
    static constexpr float IdleTime = 1.0f;
    static constexpr float RawStaminaDamage = 6.5f;
    static constexpr float IdleTimeWhenPlayerStunned = 0.0f;
    static constexpr ActionWeights<3> WeightsWhenPlayerStunned{
        {{AgentActions::Attack, 1.0f}, {AgentActions::Attack2, 0.0f}, {AgentActions::DoNothing, 0.0f}}};
    static constexpr RandomRangedValue Pattern1TravelTime{0.5f, 0.7f};
    static constexpr RandomRangedValue Pattern2TravelTime{0.7f, 1.1f};
    static constexpr RandomRangedValue Pattern3TravelTime{0.7f, 1.0f};
};

// The spinner: several hits in a loop.
struct DesignValues::Spinner {
    static constexpr BaseStats Stats{5.0f, 2.0f, 2.0f, 1.0f};
    static constexpr HiddenBaseStats HiddenStats{1.0f, 0.7f, 0.8f, 3.0f, 3.0f};
    static constexpr ActionWeights<3> Weights{{{AgentActions::Attack, 4.0f}, {AgentActions::Block, 2.0f}, {AgentActions::DoNothing, 2.0f}}};
    static constexpr float Attack1Power = 3.5f;
    static constexpr float IdleTime = 1.0f;
    static constexpr float MinBlockTime = 2.0f;
    static constexpr float MaxBlockTime = 4.0f;
    // Hits per loop, a whole number.
    static constexpr RandomRangedValue LoopHitRange{1, 2};
};

// The driller, a spinner with longer loops.
struct DesignValues::Driller {
    static constexpr BaseStats Stats{7.0f, 3.0f, 3.0f, 1.0f};
    static constexpr HiddenBaseStats HiddenStats{1.0f, 0.7f, 0.8f, 3.0f, 3.0f};
    static constexpr ActionWeights<3> Weights{{{AgentActions::Attack, 4.0f}, {AgentActions::Block, 2.0f}, {AgentActions::DoNothing, 2.0f}}};
    static constexpr float Attack1Power = 3.5f;
    static constexpr float IdleTime = 1.0f;
    static constexpr float MinBlockTime = 2.0f;
    static constexpr float MaxBlockTime = 4.0f;
    // Hits per loop, a whole number.
    static constexpr RandomRangedValue LoopHitRange{1, 5};
};

// The tutorial's training enemy.
struct DesignValues::Tutorial {
    static constexpr BaseStats Stats{10.0f, 1.5f, 3.0f, 2.0f};
    static constexpr HiddenBaseStats HiddenStats{0.85f, 1.5f, 1.5f, 1.0f, 3.0f};
    static constexpr ActionWeights<3> Weights{{{AgentActions::Attack, 4.5f}, {AgentActions::Block, 1.0f}, {AgentActions::DoNothing, 2.0f}}};
    static constexpr float Attack1Power = 1.0f;
    static constexpr float IdleTime = 1.0f;
    static constexpr float TelegraphTime = 1.5f;
    static constexpr float PerfectBlockTime = 1.2f;
    // Hits per loop, a whole number.
    static constexpr RandomRangedValue LoopHitRange{1, 1};
};

}  // namespace game
