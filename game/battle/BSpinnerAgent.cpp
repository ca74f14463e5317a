/*
 * Plays one attack clip as a variable number of strikes by moving the clip's play position from
 * its own events. Start reads the event times, doAttack draws the hit count and arms the counters,
 * and onAttackEvent then does the jumps and deals the hits while doAttack only watches frame by
 * frame. The two share maxHitCount, hitCounter, loopAnimCounter and isBlinking, so these must be
 * reset before the events are connected. The numbers come through virtual getters, which lets a
 * subclass with another table reuse the whole attack.
 */
#include "game/battle/BSpinnerAgent.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/anim/ClipData.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesEnemies.h"

namespace game {

namespace {
using Table = DesignValues::Spinner;
}  // namespace

float BSpinnerAgent::BlockCooldownTime() const { return Table::HiddenStats.BlockCooldownTime; }
float BSpinnerAgent::idleTime() const { return Table::IdleTime; }
float BSpinnerAgent::AttackWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Attack); }
float BSpinnerAgent::BlockWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Block); }
float BSpinnerAgent::DoNothingWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::DoNothing); }

float BSpinnerAgent::baseHealthStat() const { return Table::Stats.Health; }
float BSpinnerAgent::baseStaminaStat() const { return Table::Stats.Stamina; }
float BSpinnerAgent::baseAttackStat() const { return Table::Stats.Attack; }
float BSpinnerAgent::baseShieldStat() const { return Table::Stats.Shield; }
float BSpinnerAgent::attack1Power() const { return Table::Attack1Power; }
float BSpinnerAgent::attackCooldownTime() const { return Table::HiddenStats.AttackCooldownTime; }
const RandomRangedValue& BSpinnerAgent::hitCountRange() const { return Table::LoopHitRange; }

// The times are taken from the clip's events, so they follow the clip when it is retimed. If the
// rig, the clip or an event is absent, the field concerned keeps the value it had.
void BSpinnerAgent::Start() {
    BEnemyAgent::Start();
    const engine::SkeletalAnimation* rig = Skeleton();
    const engine::ClipData* attack = rig ? rig->FindClip("Attack") : nullptr;
    if (!attack) return;
    if (const std::optional<engine::ClipEvent> blink = attack->FindEventWithName("BlinkStart")) blinkStartTime = blink->time;
    if (const std::optional<engine::ClipEvent> blink = attack->FindEventWithName("BlinkStop")) blinkStopTime = blink->time;
    if (const std::optional<engine::ClipEvent> hit = attack->FindEventWithName("AttackHit")) timeTillLandAttack = hit->time;
}

engine::Routine BSpinnerAgent::doAttack() {
    if (isDead || !BattleManager::InBattle()) {
        // The press already claimed the attack; give it back so a later battle can spin again.
        onEndAttack();
        canAttack = true;
        co_return;
    }

    maxHitCount = hitCountRange().intValue();
    hitCounter = 0;
    isBlinking = false;
    std::shared_ptr<engine::TrackEntry> spin = safePlayClip("Attack");
    safePlayAudio(effectsData.TelegraphSound, 1.0f, 0.5f);
    bool tookDamage = false;
    // The clip plays the blink once by itself, so only the passes beyond that are counted: 3 hits
    // give 2 jumps back and 3 passes.
    loopAnimCounter = maxHitCount - 1;

    // The clip entry may outlive the agent, so the callback holds a Ref and tests it. The scoped
    // connection ends with this routine.
    const engine::Ref<BSpinnerAgent> self(this);
    engine::ScopedConnection events;
    if (spin)
        events = engine::ScopedConnection(spin->KeyedEvent, [self](engine::TrackEntry& _entry, const engine::ClipEvent& _event) {
            if (self) self->onAttackEvent(_entry, _event.name);
        });

    bool armourBroke = false;
    bool contactReached = false;
    // Needs the hit count drawn above; it stays fixed for the whole attack.
    const float windUp = windUpTime();
    // The first pass skips the damage check, so at least one frame goes by before damage can break
    // the attack.
    for (bool first = true;; first = false) {
        if (!first && shouldBreakForTakeDamage(tookDamage)) {
            armourBroke = true;
            break;
        }
        // A spin replaced on its track (the death clip) will never complete: that ends it too.
        if (!spin || spin->IsComplete() || spin->IsEnded()) break;
        // The last report is 1, at the first hit.
        if (!contactReached && windUp > 0.0f) {
            const float share = enemy_kind::WindUpShare(windUpElapsed(*spin), windUp);
            sendTelegraphUpdate(share, windUp);
            contactReached = share >= 1.0f;
        }
        co_await engine::NextFrame{};
    }

    safePlayAudio(effectsData.AttackCooldown, 1.0f, 0.5f);
    // The end of the attack brings the rest pose back, unless a hit reaction plays.
    onEndAttack();
    // A spin that took damage without being broken by it may attack again at once; a broken or
    // undisturbed one goes through doCooldown first.
    if (tookDamage && !armourBroke) canAttack = true;
    else StartRoutine(doCooldown());
}

float BSpinnerAgent::windUpTime() const {
    // With a blink from 0.2 to 0.5, a hit at 0.9 and 3 strikes this is 0.9 + 2 * 0.3 = 1.5
    // seconds.
    return timeTillLandAttack + static_cast<float>(std::max(maxHitCount - 1, 0)) * (blinkStopTime - blinkStartTime);
}

float BSpinnerAgent::windUpElapsed(const engine::TrackEntry& _entry) const {
    // Each jump back rewinds the track time, so the repeats already made are added again: in the
    // same example, one jump made and the track at 0.3 give 0.3 + 0.3 = 0.6.
    const int repeatsPlayed = std::max(maxHitCount - 1, 0) - loopAnimCounter;
    return static_cast<float>(repeatsPlayed) * (blinkStopTime - blinkStartTime) + _entry.TrackTime();
}

void BSpinnerAgent::onAttackEvent(engine::TrackEntry& _entry, std::string_view _event) {
    // Without a battle or a heroine lead the events do nothing, so the clip runs on to its end
    // without repeats or hits.
    if (!BattleManager::InBattle() || !BattleManager::PlayerPartyLead()) return;
    if (_event == "BlinkStop") {
        if (loopAnimCounter > 0) {
            isBlinking = true;
            --loopAnimCounter;
            _entry.SetTrackTime(blinkStartTime);
        } else {
            isBlinking = false;
        }
    } else if (_event == "AttackHit" && !isBlinking) {
        if (hitCounter == 0) safePlayAudio(effectsData.AttackSounds, 1.0f, 0.5f);
        // Counted before the packet goes out. With 3 strikes, "AttackOver" jumps back at counts 1
        // and 2 and lets the clip finish at 3.
        if (hitCounter < maxHitCount) {
            ++hitCounter;
            trackValueOnHit = _entry.TrackTime();
            auto packet = std::make_shared<AttackPacket>(engine::Ref<BattleCombatant>(this), rawAttackStat(),
                                                         attack1Power(), enemy_kind::HeroineIsStunned());
            decreaseStaminaByValue(staminaForAttack());
            BattleManager::AttackOpponent(std::move(packet));
        }
    } else if (_event == "AttackOver" && !isBlinking) {
        if (hitCounter < maxHitCount) _entry.SetTrackTime(trackValueOnHit);
    }
}

}  // namespace game
