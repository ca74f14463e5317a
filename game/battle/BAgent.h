#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/battle/AgentEffectsData.h"
#include "game/core/AcquiredStats.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleCombatant.h"
#include "game/core/GameEnums.h"

namespace engine {
class GameObject;
class Renderer;
class SkeletalAnimation;
class Slider;
class TrackEntry;
}  // namespace engine

namespace game {

class ObjectPool;

// Raised by an agent while its attack wind-up progresses: the share of the wind-up done (0..1)
// and the wind-up's length in seconds.
using OnTelegraphUpdate = engine::Event<float /*_percent*/, float /*_totalTime*/>;

// What every fighter of a battle shares: health and stamina with their bars, stamina refill and
// the stun an empty bar causes, the gate on starting an attack, blocking and the perfect block
// with its counter window, super armour, the one pending incoming packet and its resolution, the
// take-hit reaction and death. The heroines and every enemy kind derive from it. All timing runs
// on the game clock unless it says real time; clips play on track 0 of the agent's rig.
class BAgent : public BattleCombatant {
public:
    // Clips that loop whenever they are played.
    static const std::set<std::string_view> loopedAnims;

    BAgent();

    OnTelegraphUpdate HandleTelegraphUpdate;
    // Raised with every health change the agent shows as a floating number (negative for damage,
    // positive for a heal) and whether it was critical.
    engine::Event<float /*_change*/, bool /*_critical*/> HandleHealthChangeShown;

    // Scene wiring, set by the template.
    engine::Ref<engine::GameObject> shadowObject;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Slider> staminaSlider;
    engine::Ref<engine::Slider> healthSliderBacking;
    engine::Ref<engine::Slider> staminaSliderBacking;
    AgentEffectsData effectsData;

    float Stamina = 0.0f;
    bool IsAttacking = false;
    // The pool the current shield effect came from, so it goes back there.
    ObjectPool* ShieldPool = nullptr;

    // ---- BattleCombatant
    bool IsDead() const override { return isDead; }
    void SetTakeDamagePacket(std::shared_ptr<AttackPacket> _packet) override;
    // Stops blocking and drops every wind-up listener.
    void OnBattleEnd() override;

    // ---- stats
    virtual float Health() const { return health; }
    virtual void SetHealth(float _health) { health = _health; }
    virtual float MaxHealth() const;
    virtual float MaxStamina() const;
    virtual float rawAttackStat() const;
    // The share of a blocked hit's damage taken from stamina.
    float shieldReductionPercentage() const;
    const AcquiredStats& acquiredStats() const { return acquired; }
    // Height above the agent's origin where popups appear.
    virtual float ImageHeight() const { return 0.0f; }

    // ---- derived state
    bool IsBlocking() const { return blockStartTime >= 0.0f; }
    bool IsStunned() const { return stunRoutine.IsRunning(); }
    bool IsTakingHit() const { return takeHitRoutine.IsRunning(); }
    virtual bool canCounterAttack() const { return counterAttackWindowRoutine.IsRunning(); }
    bool HasSuperArmor() const { return superArmor; }
    bool HasPendingPacket() const { return takeDamagePacket != nullptr; }
    bool CanAttack() const { return canAttack; }
    float BlockStartTime() const { return blockStartTime; }

    // ---- input side: the player input for the heroine, the AI for an enemy
    void OnAttackPressed();
    void OnAttackReleased();
    void OnBlockPressed();
    void OnBlockReleased();

    // ---- damage side
    // With a packet pending: sets _tookDamage, resolves it, and is true unless super armour held.
    bool shouldBreakForTakeDamage(bool& _tookDamage);
    bool shouldBreakForTakeDamage();
    // Drops the pending packet (tutorial).
    void ResetTakeDamage() { takeDamagePacket.reset(); }
    // Armour off now, back on a following frame.
    void BreakSuperArmor();
    // Heals by up to the missing health (the largest float heals fully) and shows the gain.
    void UpdateHealthAndUpdateUI(float _amount);
    // Spends stamina: ignored outside battle and while stunned; restarts the fill delay and stuns
    // on an empty bar.
    void decreaseStaminaByValue(float _delta);
    void IncreaseStamina(float _amount);
    void sendTelegraphUpdate(float _percent, float _fullTime);

    // ---- clips and sounds
    // Plays _name (then _next, then "Idle" after a _next that does not loop) on track 0. Nothing
    // while dead; a missing clip is a warning. Returns the first clip's entry, or null.
    std::shared_ptr<engine::TrackEntry> safePlayClip(std::string_view _name, std::string_view _next = {},
                                                     float _speedScalar = 1.0f);
    bool hasClip(std::string_view _name) const;
    // Seconds the clip plays for this agent.
    virtual float getTimeForClip(std::string_view _name) const;
    void safePlayAudio(const AgentEffectsData::Clip& _clip, float _pitch = 1.0f, float _volume = 1.0f);
    void safePlayAudio(const AgentEffectsData::Clips& _clips, float _pitch = 1.0f, float _volume = 1.0f);
    void PlayTakeHitBlockSound();
    engine::SkeletalAnimation* Skeleton() const;
    engine::Renderer* Rend() const;
    // The shield effect raised while the heroine blocks; null without one.
    const engine::GameObject* ShieldEffect() const { return shieldEffect.Get(); }
    // The agent's position raised by ImageHeight (where popups appear).
    engine::Vec2 PopupPosition() const;

    // ---- bars
    void tweenHealthUIDown(float _from, float _to, float _totalDamage, bool _willBeDead);
    void tweenHealthUIUp(float _from, float _to, float _delay);
    void tweenStaminaUIUp(float _from, float _to, float _delay);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // ---- tuning every kind supplies (the base raises "not implemented")
    virtual float baseHealthStat() const;
    virtual float baseStaminaStat() const;
    virtual float baseAttackStat() const;
    virtual float baseShieldStat() const;
    virtual float attack1Power() const;
    virtual float attack2Power() const;
    virtual float attackCooldownTime() const;

    // ---- tuning with defaults
    virtual float staminaForAttack() const;
    virtual float staminaFillCooldownTime() const;
    virtual float staminaFillRatePerSecond() const;
    virtual float staminaFillRateWhileBlockingPerSecond() const;
    virtual float stunnedTime() const;
    virtual float stunEffectSize() const { return 1.0f; }
    virtual float blockStartSpeedScalar() const { return 1.0f; }
    virtual float blockHitScale() const { return 1.0f; }

    // ---- hooks of the sequences
    virtual void onStartAttack();
    virtual void onEndAttack();
    virtual void onPerfectBlock(bool _externalSource);
    virtual void onStaminaChanged(float _to);
    // Resolves the pending packet; true when health changed.
    virtual bool onTakeDamage();
    virtual void onDeath();
    virtual engine::Routine doAttack();
    virtual engine::Routine doBlock();
    virtual engine::Routine doStun();
    virtual void doCounterAttackVisual(Alien _alien, int _step) {}

    // The counter attack after a perfect block (started by the heroine's attack press).
    engine::Routine doCounterAttack(float _delay);
    // Waits attackCooldownTime, then the agent may attack again.
    engine::Routine doCooldown();
    // The base stun sequence: refill, "StunExit", recovery.
    engine::Routine baseStun();
    // The base block sequence; _onBlockStarted runs once the block has begun (the heroine's shield).
    engine::Routine baseBlock(std::function<void()> _onBlockStarted = {});
    // Stamina refill of one frame (the base "every frame").
    void regenerateStamina();
    void onDamageTaken();
    void checkIfStunned();
    void clampHealth();
    void clampStamina();
    void startBlocking();
    void stopBlocking();
    void safeReleaseShieldEffect();
    void animateShieldOutAndRelease();
    // The pending packet and the slot cleared (the resolution's first step).
    std::shared_ptr<AttackPacket> takePendingPacket();
    // Stops the routine the handle names, if it runs, and empties the handle.
    void stopRoutine(engine::RoutineHandle& _handle);
    // Frame time on this agent's own clock (an enemy's runs at its time modifier).
    virtual float clockDeltaTime() const;
    // Waits _seconds on this agent's own clock, frame by frame.
    engine::Routine waitOnOwnClock(float _seconds);
    // Replaces the heroine's record of bought stats (the heroine classes, on creation).
    void setAcquiredStats(const AcquiredStats& _stats) { acquired = _stats; }

    bool canAttack = true;
    bool canQueue = false;
    bool inputQueued = false;
    bool holdingBlock = false;
    bool attackInputHeldRaw = false;
    bool superArmor = false;
    bool didPerfectBlock = false;
    bool isDead = false;
    float blockStartTime = -1.0f;
    float health = 0.0f;

    engine::Ref<engine::GameObject> shieldEffect;
    engine::Ref<engine::GameObject> stunEffect;
    std::shared_ptr<AttackPacket> takeDamagePacket;

    engine::RoutineHandle blockRoutine;
    engine::RoutineHandle stunRoutine;
    engine::RoutineHandle staminaFillDelayRoutine;
    engine::RoutineHandle counterAttackWindowRoutine;
    engine::RoutineHandle takeHitRoutine;

private:
    void findRig();
    void showHealthChange(float _change, bool _critical);
    void easeHealthBackingDown(int _generation, float _target, bool _realtime);
    engine::Routine staminaFillDelay();
    engine::Routine counterAttackWindow();
    engine::Routine takeHitReaction(bool _blocking);

    AcquiredStats acquired;
    engine::Ref<engine::SkeletalAnimation> skeleton;
    engine::Ref<engine::Renderer> rend;
    engine::TweenHandle healthBackingTween;
    engine::TweenHandle healthBarTween;
    engine::TweenHandle staminaBarTween;
    engine::TweenHandle staminaBackingTween;
    // Bumped by every hit, so only the newest hit's deferred backing-bar ease runs.
    int healthBackingGeneration = 0;
};

}  // namespace game
