#pragma once

#include <string_view>

#include "game/battle/BEnemyAgent.h"
#include "game/core/RandomRangedValue.h"

namespace engine {
class TrackEntry;
}

namespace game {

// The spinner: one "Attack" clip that strikes several times in a row. Each attack draws its hit
// count N, repeats the blinking wind-up (from "BlinkStart" to "BlinkStop") N times, then strikes N
// times by jumping back from "AttackOver" to the last "AttackHit". The driller and the tutorial's
// training enemy are spinners with their own tables.
class BSpinnerAgent : public BEnemyAgent {
public:
    float ImageHeight() const override { return 350.0f; }

    // Unlike the brutes', a spinner's block times do not follow the difficulty's speed.
    float MinBlockTime() const override { return 2.0f; }
    float MaxBlockTime() const override { return 4.0f; }
    float BlockCooldownTime() const override;
    float idleTime() const override;
    float AttackWeight() const override;
    float BlockWeight() const override;
    float DoNothingWeight() const override;

    // Hits of the running (or last) attack, and how many of them have been dealt.
    int MaxHitCount() const { return maxHitCount; }
    int HitCounter() const { return hitCounter; }

protected:
    void Start() override;

    float baseHealthStat() const override;
    float baseStaminaStat() const override;
    float baseAttackStat() const override;
    float baseShieldStat() const override;
    float attack1Power() const override;
    float attackCooldownTime() const override;
    float blockHitScale() const override { return 0.8f; }
    // The whole-number range an attack's hit count is drawn from, both ends included.
    virtual const RandomRangedValue& hitCountRange() const;

    engine::Routine doAttack() override;
    // The wind-up before the first hit, repeats included, on the clip's own time.
    float windUpTime() const;
    // How much of it the clip at _entry has played.
    float windUpElapsed(const engine::TrackEntry& _entry) const;
    void onAttackEvent(engine::TrackEntry& _entry, std::string_view _event);

    // Play position of the last hit in the attack clip.
    float trackValueOnHit = 0.0f;
    int maxHitCount = 0;
    int hitCounter = 0;
    // Time of "BlinkStart" in the clip "Attack".
    float blinkStartTime = 0.0f;
    // Time of "BlinkStop" in the clip "Attack": each repeat of the wind-up replays the clip from
    // "BlinkStart" to here.
    float blinkStopTime = 0.0f;
    // The wind-up blink is being repeated.
    bool isBlinking = false;
    // Wind-up repeats still to play.
    int loopAnimCounter = 0;
};

}  // namespace game
