#include "game/battle/BBruteAgent.h"

#include <memory>
#include <optional>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesEnemies.h"

namespace game {

namespace {
using Table = DesignValues::Scuba;
}  // namespace

float BBruteAgent::MinBlockTime() const { return Table::MinBlockTime / enemy_kind::DifficultySpeed(); }
float BBruteAgent::MaxBlockTime() const { return Table::MaxBlockTime / enemy_kind::DifficultySpeed(); }
float BBruteAgent::BlockCooldownTime() const { return Table::HiddenStats.BlockCooldownTime; }
float BBruteAgent::idleTime() const { return Table::IdleTime; }
float BBruteAgent::AttackWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Attack); }
float BBruteAgent::BlockWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::Block); }
float BBruteAgent::DoNothingWeight() const { return enemy_kind::ActionWeight(Table::Weights, AgentActions::DoNothing); }

float BBruteAgent::baseHealthStat() const { return Table::Stats.Health; }
float BBruteAgent::baseStaminaStat() const { return Table::Stats.Stamina; }
float BBruteAgent::baseAttackStat() const { return Table::Stats.Attack; }
float BBruteAgent::baseShieldStat() const { return Table::Stats.Shield; }
float BBruteAgent::attack1Power() const { return Table::Attack1Power; }
float BBruteAgent::attack2Power() const { return Table::Attack2Power; }
float BBruteAgent::attackCooldownTime() const { return Table::HiddenStats.AttackCooldownTime; }

engine::Routine BBruteAgent::doAttack() { return bruteAttack(); }

engine::Routine BBruteAgent::bruteAttack() {
    const bool heads = engine::Random::Value() <= 0.5f;
    if (isDead || !BattleManager::InBattle()) {
        // The press already claimed the attack; give it back so a later battle can swing again.
        onEndAttack();
        canAttack = true;
        co_return;
    }

    std::shared_ptr<engine::TrackEntry> swing = safePlayClip(heads ? "Attack1" : "Attack2");
    safePlayAudio(effectsData.TelegraphSound, 1.0f, 0.5f);
    // Each swing winds up to its own contact.
    const char* contactEvent = heads ? "Attack1Contact" : "Attack2Contact";
    if (swing)
        if (const std::optional<engine::ClipEvent> contact = swing->Clip().FindEventWithName(contactEvent))
            timeTillLandAttack = contact->time;

    const engine::Ref<BBruteAgent> self(this);
    engine::ScopedConnection events;
    if (swing)
        events = engine::ScopedConnection(swing->KeyedEvent, [self](engine::TrackEntry&, const engine::ClipEvent& _event) {
            if (self) self->onAttackEvent(_event.name);
        });

    bool tookDamage = false;
    bool armourBroke = false;
    bool contactReached = false;
    // A swing replaced on its track (the death clip) will never complete: that ends it too.
    while (swing && !swing->IsComplete() && !swing->IsEnded()) {
        // Read off the clip, which plays on the brute's clock: the last report is 1 at the contact.
        if (!contactReached && timeTillLandAttack > 0.0f) {
            const float share = enemy_kind::WindUpShare(swing->TrackTime(), timeTillLandAttack);
            sendTelegraphUpdate(share, timeTillLandAttack);
            contactReached = share >= 1.0f;
        }
        co_await engine::NextFrame{};
        if (shouldBreakForTakeDamage(tookDamage)) {
            armourBroke = true;
            break;
        }
    }

    // The end of the attack brings the rest pose back, unless a hit reaction plays (a critical
    // hit broke the swing): that one shows out in full.
    onEndAttack();
    if (tookDamage && !armourBroke) canAttack = true;
    else StartRoutine(doCooldown());
}

void BBruteAgent::onAttackEvent(std::string_view _event) {
    if (!BattleManager::InBattle() || !BattleManager::PlayerPartyLead()) return;
    if (_event == "Attack1Contact") strike(attack1Power());
    else if (_event == "Attack2Contact") strike(attack2Power());
}

void BBruteAgent::strike(float _power) {
    if (_power <= 0.0f) return;
    auto packet = std::make_shared<AttackPacket>(engine::Ref<BattleCombatant>(this), rawAttackStat(), _power,
                                                 enemy_kind::HeroineIsStunned());
    safePlayAudio(effectsData.AttackSounds, engine::Random::Range(0.9f, 1.1f), 0.5f);
    decreaseStaminaByValue(staminaForAttack());
    BattleManager::AttackOpponent(std::move(packet));
}

}  // namespace game
