/*
 * Gives an enemy its difficulty-scaled stats, its own clock, its reaction to hits, its death and a
 * ground pound attack. TimeModifier feeds DeltaTime, the rig's speed and the clip lengths, so
 * movement and timed logic slow down together. A hit arrives in takeDamagePacket; onTakeDamage
 * lets the base class resolve it, then adds the camera shake, hit effect and mod effects. Death
 * reports the lead's fall to the battle, then dieWithLoot turns the body into a lootable and
 * destroys the agent.
 */
#include "game/battle/BEnemyAgent.h"

#include <memory>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/ui/Slider.h"
#include "game/battle/BCameraShake.h"
#include "game/battle/BEffectsPool.h"
#include "game/battle/BEnemyAI.h"
#include "game/battle/EnemyKindSupport.h"
#include "game/core/BDifficultyManager.h"
#include "game/core/BattleManager.h"
#include "game/mods/BPoisonMod.h"
#include "game/mods/BSapMod.h"
#include "game/mods/BSlowMod.h"
#include "game/util/BCoroutine.h"
#include "game/world/BLootable.h"

namespace game {

namespace {

// Also the delay before the body becomes a lootable, so the old shadow has had its full fade time
// by then.
constexpr float ShadowFadeTime = 0.5f;
constexpr float DeathShadowFadeTime = 0.15f;
// The part of the clip after which the blow lands: a 1.5 s clip lands it at 0.9 s.
constexpr float GroundPoundLandShare = 0.6f;
constexpr float GroundPoundVolume = 0.5f;

// Used for values that have no default here: a call that reaches one of these getters throws
// instead of running on an invented number. Being noreturn, it lets them omit a return statement.
[[noreturn]] void RequiredValue() { throw engine::NotImplementedError("not implemented"); }

// The backing bar drawn behind a bar: the bar's child 1, when it is a slider.
engine::Slider* BackingOf(const engine::Slider* _bar) {
    if (!_bar) return nullptr;
    const engine::Transform& bar = _bar->transform();
    // Index 1 is the second child, so a bar with a single child has no backing.
    if (bar.ChildCount() < 2) return nullptr;
    return bar.GetChild(1)->gameObject().GetComponent<engine::Slider>();
}

}  // namespace

// ---------------------------------------------------------------- tuning

float BEnemyAgent::MinBlockTime() const { return 1.0f / TimeModifier(); }
float BEnemyAgent::MaxBlockTime() const { return 2.0f / TimeModifier(); }
float BEnemyAgent::BlockCooldownTime() const { RequiredValue(); }
float BEnemyAgent::idleTime() const { RequiredValue(); }
float BEnemyAgent::AttackWeight() const { RequiredValue(); }
float BEnemyAgent::BlockWeight() const { RequiredValue(); }
float BEnemyAgent::DoNothingWeight() const { RequiredValue(); }

// The slow mod and the difficulty multiply: 0.5 and 1.2 give 0.6, so a 0.02 s frame counts as
// 0.012 s for this enemy. Without a difficulty manager its factor is 1.
float BEnemyAgent::TimeModifier() const {
    const BDifficultyManager* difficulty = BDifficultyManager::Instance();
    return BSlowMod::SpeedModifier * (difficulty ? difficulty->SpeedModifier() : 1.0f);
}

int BEnemyAgent::GetGoldYield() const { return engine::Random::Range(1, 3); }

float BEnemyAgent::DeltaTime() const { return engine::Time::DeltaTime() * TimeModifier(); }

// Varies the idle by up to 10% either way: 2 s gives 1.8 to 2.2 s. The result is in seconds of the
// enemy's clock, so it must be waited out with DeltaTime and not divided by TimeModifier as well.
float BEnemyAgent::DrawIdleTime() const {
    const float idle = idleTime();
    return engine::Random::Range(0.9f * idle, 1.1f * idle);
}

// The same draw converted to game time: 2 s at a modifier of 0.5 becomes 4 s. Each call draws
// again, so two results can differ.
float BEnemyAgent::ModifiedIdleTime() const { return DrawIdleTime() / TimeModifier(); }

float BEnemyAgent::MaxHealth() const {
    const BDifficultyManager* difficulty = BDifficultyManager::Instance();
    return BAgent::MaxHealth() * (difficulty ? difficulty->HealthModifier() : 1.0f);
}

float BEnemyAgent::MaxStamina() const {
    const BDifficultyManager* difficulty = BDifficultyManager::Instance();
    return BAgent::MaxStamina() * (difficulty ? difficulty->StaminaModifier() : 1.0f);
}

float BEnemyAgent::rawAttackStat() const {
    const BDifficultyManager* difficulty = BDifficultyManager::Instance();
    return BAgent::rawAttackStat() * (difficulty ? difficulty->DamageModifier() : 1.0f);
}

// Returns how long the clip lasts in game time: 1.2 s at a modifier of 0.8 takes 1.5 s. Code that
// counts with DeltaTime needs the base class's length instead, or the modifier would apply twice.
float BEnemyAgent::getTimeForClip(std::string_view _name) const {
    const float length = BAgent::getTimeForClip(_name);
    return length > 0.0f ? length / TimeModifier() : 0.0f;
}

// ---------------------------------------------------------------- lifecycle

void BEnemyAgent::Start() {
    SetHealth(MaxHealth());
    BAgent::Start();
    // Set after the base Start so that this value stands. With it, a hit does not break off a
    // ground pound.
    superArmor = true;
    // A backing that is already assigned is kept; the child lookup only fills an empty one.
    if (!healthSliderBacking) healthSliderBacking = BackingOf(healthSlider.Get());
    if (!staminaSliderBacking) staminaSliderBacking = BackingOf(staminaSlider.Get());
}

void BEnemyAgent::Update() {
    BAgent::Update();
    // Refreshed every frame because the modifier can change in the middle of a clip.
    if (engine::SkeletalAnimation* rig = Skeleton()) rig->timeScale = TimeModifier();
}

void BEnemyAgent::SetAIPause(bool _pause) {
    // A paused loop starts no new idle, and one already idling makes no decision at its end. An
    // attack or block in progress still runs on.
    for (BEnemyAIBase* ai : gameObject().GetComponents<BEnemyAIBase>()) ai->PauseAI = _pause;
}

// ---------------------------------------------------------------- damage

bool BEnemyAgent::onTakeDamage() {
    // With no player lead the hit is dropped without damage, and clearing the packet keeps it from
    // being handled later.
    if (!BattleManager::PlayerPartyLead()) {
        takeDamagePacket.reset();
        return false;
    }
    // This copy keeps the packet alive through the base call, since its type and damage are still
    // needed below.
    const std::shared_ptr<AttackPacket> packet = takeDamagePacket;
    if (!packet) return false;
    // Health and the blocking state are read before the base class resolves the hit, which can
    // change them.
    const float healthBefore = Health();
    const bool blocking = IsBlocking();
    const bool healthChanged = BAgent::onTakeDamage();

    if (!didPerfectBlock) {
        if (blocking) {
            // Poison damage falls through both branches. Otherwise each poison hit would shake the
            // camera and apply poison and slow again.
            if (BCameraShake* shake = BCameraShake::Instance()) shake->SmallShake();
        } else if (!dynamic_cast<const PoisonAttackPacket*>(packet.get())) {
            // The shake is given the health actually lost: from 80 to 65 passes 15.
            if (BCameraShake* shake = BCameraShake::Instance()) shake->GameShake(healthBefore - Health());
            if (BSlowMod* slow = BBaseMod::OnPlayerLead<BSlowMod>()) slow->SetSpeedModifier();
            if (BPoisonMod* poison = BBaseMod::OnPlayerLead<BPoisonMod>()) poison->ApplyPosion(*this);
            engine::Vec2 at = transform().GetPosition();
            if (const engine::Renderer* body = Rend()) {
                at = body->transform().GetPosition();
                // Raises the effect by half the body's height, so 200 units of height lift it by
                // 100. Without a renderer it appears at the agent's own position.
                if (const auto bounds = body->WorldBounds()) at.y += bounds->height * 0.5f;
            }
            BEffectsPool::CreateNormalHitEffectAtPos(at);
        }
    }

    const BSapMod* sap = BBaseMod::OnPlayerLead<BSapMod>();
    // Checked after the hit is resolved, so an enemy it has just stunned loses no further stamina.
    // The drain is a share of the packet's damage, not of the health lost: 0.1 of 20 takes 2.
    if (healthChanged && !IsStunned() && sap) {
        if (const float share = sap->StaminaDamagePercent(); share > 0.0f) {
            decreaseStaminaByValue(share * packet->Damage);
            BEffectsPool::CreateSapFX();
        }
        return true;
    }
    return healthChanged;
}

void BEnemyAgent::onEndAttack() {
    BAgent::onEndAttack();
    // A hit in progress keeps its own animation; the closing clips would replace it.
    if (IsTakingHit()) return;
    if (hasClip("AttackEnd")) safePlayClip("AttackEnd", "Idle");
    else safePlayClip("Idle");
}

// ---------------------------------------------------------------- death

void BEnemyAgent::onDeath() {
    BAgent::onDeath();
    // Only the death of the current lead is reported; another party member just leaves its loot.
    if (BattleManager::EnemyPartyLead() == this) BattleManager::OnCurrentEnemyLeadDied();
    dieWithLoot();
}

void BEnemyAgent::dieWithLoot() {
    if (engine::GameObject* canvas = healthCanvas.Get()) canvas->SetActive(false);
    if (engine::GameObject* shadow = shadowObject.Get())
        for (engine::Renderer* part : shadow->GetComponentsInChildren<engine::Renderer>(true))
            engine::TweenFade(*part, 0.0f, ShadowFadeTime).SetEase(engine::Ease::Linear);

    // The agent may be destroyed during the delay, so the callback holds a Ref and checks it
    // instead of using a raw pointer.
    const engine::Ref<BEnemyAgent> self(this);
    BCoroutine::WaitAndPerform(
        [self] {
            BEnemyAgent* enemy = self.Get();
            if (!enemy || enemy->IsDestroyPending()) return;
            engine::GameObject& body = enemy->gameObject();
            engine::World& world = body.GetWorld();
            for (BEnemyAIBase* ai : body.GetComponents<BEnemyAIBase>()) world.Destroy(ai);

            // The loot values are copied from the agent here, before it is destroyed below.
            auto* loot = body.AddComponent<BLootable>();
            loot->CoinsToDrop = enemy->GetGoldYield();
            loot->LootRattle = enemy->effectsData.LootRattle;

            if (engine::GameObject* floorShadow = enemy->deathShadow.Get()) {
                floorShadow->SetActive(true);
                for (engine::Renderer* part : floorShadow->GetComponentsInChildren<engine::Renderer>(true)) {
                    // The part's own alpha is the target of the fade: one drawn at 0.6 starts at 0
                    // and returns to 0.6.
                    const float alpha = part->color.a;
                    part->color.a = 0.0f;
                    engine::TweenFade(*part, alpha, DeathShadowFadeTime).SetEase(engine::Ease::Linear);
                }
            }
            // The body stays as the lootable; the agent goes with its AI.
            world.Destroy(enemy);
        },
        ShadowFadeTime);
}

// ---------------------------------------------------------------- ground pound

engine::RoutineHandle BEnemyAgent::DoGroundPound() { return StartRoutine(groundPound()); }

engine::Routine BEnemyAgent::groundPound() {
    if (!canAttack) co_return;
    onStartAttack();
    safePlayAudio(effectsData.GroundPoundSounds, 1.0f, GroundPoundVolume);
    safePlayClip("Attack1");
    // Measured on the enemy's clock, on which the clip lasts its unscaled length.
    const float total = BAgent::getTimeForClip("Attack1");
    const float landTime = GroundPoundLandShare * total;
    float timer = 0.0f;
    bool dealt = false;
    for (;;) {
        // Tested before the blow, so an enemy that has died deals none. A clip length of 0 also
        // ends the attack on the first pass.
        if (timer >= total || IsDead()) {
            onEndAttack();
            canAttack = true;
            co_return;
        }
        // The last report is 1, with the blow.
        if (!dealt) sendTelegraphUpdate(enemy_kind::WindUpShare(timer, landTime), landTime);
        // The flag limits the pound to one blow, although later frames also pass the landing time.
        // The stamina cost is paid with it, so a pound cut short earlier does not reach that
        // charge.
        if (timer >= landTime && !dealt) {
            dealt = true;
            BattleManager::AttackOpponent(
                std::make_shared<StaminaDamagePacket>(engine::Ref<BattleCombatant>(this), rawAttackStat(), attack2Power()));
            decreaseStaminaByValue(staminaForAttack());
        }
        co_await engine::NextFrame{};
        // Counts the enemy's clock: with a landing time of 1.2 s and a modifier of 0.5, the blow
        // comes after 2.4 s of game time.
        timer += DeltaTime();
        // A waiting hit is resolved inside the attack. With super armor the pound carries on, and
        // if the hit was fatal the check at the top of the loop ends it in the same frame.
        if (takeDamagePacket) {
            onTakeDamage();
            if (!superArmor) {
                onEndAttack();
                // Each way out after onStartAttack restores canAttack; if it were left false, the
                // guard at the top would refuse the next pound.
                canAttack = true;
                co_return;
            }
        }
    }
}

}  // namespace game
