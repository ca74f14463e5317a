/*
 * Drives one fighter through a battle: its stamina, guard, stun, counter, incoming hits and bars.
 * A hit enters through SetTakeDamagePacket, which keeps one pending packet; onTakeDamage consumes
 * it at once, or a running block or attack picks it up. From there it becomes a perfect block,
 * lost stamina or lost health, and then a reaction or death. Stamina that reaches zero starts the
 * stun, which drops the guard and refills the bar. Blocks, stuns, reactions and waiting periods
 * are coroutines, and their handles and the shared flags decide what may start next.
 */
#include "game/battle/BAgent.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Slider.h"
#include "game/battle/AgentClips.h"
#include "game/battle/BCharacterBlinker.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/BGameplaySleep.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesAgents.h"
#include "game/core/PlayerManager.h"
#include "game/mods/BShieldMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/util/BAudioManager.h"
#include "game/util/BCoroutine.h"
#include "game/util/ObjectPool.h"
#include "game/world/BLevelSorter.h"

namespace game {

namespace {

namespace Clips = AgentClips;
using Stats = DesignValues::BaseAgentStats;
using Feel = DesignValues::PlayerBattleFeel;

// Replaces the agent's own fill rates while no battle runs: a frame of 0.02 seconds gives back 2
// points.
constexpr float OutsideBattleFillRatePerSecond = 100.0f;
constexpr float SliderTweenTime = 0.2f;
constexpr float SliderBackingHangTime = 0.5f;
constexpr float TakeHitSoundVolume = 0.5f;
constexpr float EffectSoundVolume = 0.5f;
constexpr float BlinkDuration = 0.3f;
constexpr float BlinkPeriod = 0.15f;
constexpr float PerfectBlockSleepDelay = 0.15f;
constexpr float CounterAttackPower = 2.0f;
constexpr float CounterSleepTime = 0.3f;

// The base stats have no default, so a concrete agent has to override them; reaching one of these
// versions throws. Being noreturn lets the getters below go without a return statement.
[[noreturn]] void RequiredStat() { throw engine::NotImplementedError("not implemented"); }

float RandomPitch() { return engine::Random::Range(0.9f, 1.1f); }

// Tweens a slider's value from where it is when the tween starts.
engine::TweenHandle TweenSliderTo(engine::Slider& _slider, float _to, float _duration) {
    // The callbacks hold a Ref, not the reference itself, because the slider may be destroyed
    // while its tween still runs; they then read 0 and write nothing.
    const engine::Ref<engine::Slider> slider(&_slider);
    return engine::TweenSystem::Current().To<float>(
        &_slider,
        [slider] {
            const engine::Slider* live = slider.Get();
            return live ? live->Value() : 0.0f;
        },
        [slider](float _value) {
            if (engine::Slider* live = slider.Get()) live->SetValue(_value);
        },
        _to, _duration);
}

engine::TweenHandle TweenSliderFromTo(engine::Slider& _slider, float _from, float _to, float _duration) {
    const engine::Ref<engine::Slider> slider(&_slider);
    return engine::TweenSystem::Current().FromTo<float>(
        &_slider,
        [slider](float _value) {
            if (engine::Slider* live = slider.Get()) live->SetValue(_value);
        },
        _from, _to, _duration);
}

// Replaces what the slider's tween ran with a fill from _from to _to after _delay; nothing
// without the slider.
void TweenSliderUp(const engine::Ref<engine::Slider>& _slider, engine::TweenHandle& _tween, float _from, float _to,
                   float _delay) {
    engine::Slider* slider = _slider.Get();
    if (!slider) return;
    // The old tween has to go before its handle is overwritten, or two tweens would write to the
    // same slider.
    _tween.Kill();
    _tween = TweenSliderFromTo(*slider, _from, _to, SliderTweenTime).SetDelay(_delay);
}

// Plays the shield's exit clip and gives it back to its pool when the clip is done; without the
// clip it goes back at once. With the effects pool gone the pool went with it: the object is
// simply destroyed.
void ReleaseShield(engine::GameObject& _shield, ObjectPool* _pool) {
    if (_pool && BEffectsPool::Instance()) _pool->Release(&_shield);
    else _shield.GetWorld().Destroy(&_shield);
}

}  // namespace

// Decides how safePlayClip plays a clip: names in this set loop, others run once. A new pose that
// is meant to be held has to be added here.
const std::set<std::string_view> BAgent::loopedAnims{Clips::Block, Clips::Idle, Clips::Stun, Clips::DeathIdle};

BAgent::BAgent() { canAttack = true; }

// ---------------------------------------------------------------- lifecycle

void BAgent::Awake() { findRig(); }

void BAgent::Start() {
    // Fills the bar to the agent's own maximum, so the stat getters must already give their values
    // by now.
    Stamina = MaxStamina();
    // A start time of -1 stands for no block being up; stopBlocking writes the same value.
    blockStartTime = -1.0f;
    findRig();
    if (engine::Renderer* renderer = rend.Get()) BLevelSorter::SetSortOrder(*renderer);
}

void BAgent::Update() { regenerateStamina(); }

void BAgent::findRig() {
    // Fields that are already set are kept, so calling this from both Awake and Start searches
    // again just for what was not found the first time.
    if (!skeleton) skeleton = gameObject().GetComponentInChildren<engine::SkeletalAnimation>(true);
    if (!rend) {
        // The body's renderer sits on or under the rig; a shadow or other child may come first.
        if (engine::SkeletalAnimation* rig = skeleton.Get())
            rend = rig->gameObject().GetComponentInChildren<engine::Renderer>(true);
        if (!rend) rend = gameObject().GetComponentInChildren<engine::Renderer>(true);
    }
}

engine::SkeletalAnimation* BAgent::Skeleton() const { return skeleton.Get(); }

engine::Renderer* BAgent::Rend() const { return rend.Get(); }

engine::Vec2 BAgent::PopupPosition() const { return transform().GetPosition() + engine::Vec2{0.0f, ImageHeight()}; }

// ---------------------------------------------------------------- stats

float BAgent::MaxHealth() const {
    // Base and acquired points are added before scaling, and the flat part is added afterwards
    // unscaled. With a modifier of 10 and a flat 50, 3 base and 2 acquired points would give 100.
    return (baseHealthStat() + static_cast<float>(acquired.Health())) * Stats::MaxHealthModifier + Stats::BaseAgentHealth;
}

float BAgent::MaxStamina() const {
    return (baseStaminaStat() + static_cast<float>(acquired.Stamina())) * Stats::MaxStaminaModifier +
           Stats::BaseAgentStamina;
}

float BAgent::rawAttackStat() const { return baseAttackStat() + static_cast<float>(acquired.Attack()); }

float BAgent::shieldReductionPercentage() const {
    // Yields the share of a blocked hit that still costs stamina, not the share taken off: a
    // shield stat of 20 over a divisor of 100 would give 0.8.
    return 1.0f - (baseShieldStat() + static_cast<float>(acquired.Shield())) / Stats::ShieldReductionDivisor;
}

float BAgent::baseHealthStat() const { RequiredStat(); }
float BAgent::baseStaminaStat() const { RequiredStat(); }
float BAgent::baseAttackStat() const { RequiredStat(); }
float BAgent::baseShieldStat() const { RequiredStat(); }
float BAgent::attack1Power() const { RequiredStat(); }
float BAgent::attack2Power() const { RequiredStat(); }
float BAgent::attackCooldownTime() const { RequiredStat(); }

float BAgent::staminaForAttack() const { return Stats::StaminaData.Attack; }
float BAgent::staminaFillCooldownTime() const { return Stats::StaminaData.FillCooldownTime; }
float BAgent::staminaFillRatePerSecond() const { return Stats::StaminaData.FillRatePerSecond; }
float BAgent::staminaFillRateWhileBlockingPerSecond() const { return Stats::StaminaData.FillRateWhileBlocking; }
float BAgent::stunnedTime() const { return Stats::StunnedTime; }

// The step that waitOnOwnClock and takeHitReaction count with. The stun and the stamina fill count
// engine time directly, so overriding this does not change them.
float BAgent::clockDeltaTime() const { return engine::Time::DeltaTime(); }

engine::Routine BAgent::waitOnOwnClock(float _seconds) {
    float timer = 0.0f;
    // Time is tested before the first wait, so zero or a negative length ends at once. Otherwise
    // it ends on the first frame that reaches the length: 0.05 seconds at steps of 0.02 takes
    // three frames.
    while (timer < _seconds) {
        co_await engine::NextFrame{};
        timer += clockDeltaTime();
    }
}

// ---------------------------------------------------------------- clips and sounds

std::shared_ptr<engine::TrackEntry> BAgent::safePlayClip(std::string_view _name, std::string_view _next,
                                                         float _speedScalar) {
    // Once isDead is set no clip starts any more, which keeps late reactions from replacing the
    // death pose. onDeath therefore plays its clips before it sets the flag.
    if (isDead) return nullptr;
    if (_name.empty()) {
        // Without a first clip the next one moves up and starts immediately at normal speed; the
        // speed scalar is meant for the first clip and is dropped.
        if (_next.empty()) return nullptr;
        return safePlayClip(_next, {}, 1.0f);
    }
    engine::SkeletalAnimation* rig = skeleton.Get();
    std::shared_ptr<engine::TrackEntry> first;
    if (rig && rig->HasClip(_name)) {
        first = rig->SetAnimation(0, _name, loopedAnims.contains(_name));
        if (first) first->SetTimeScale(_speedScalar);
    } else {
        engine::Log::Warning("{0} does not have first anim, {1}", gameObject().name, _name);
    }
    // The follow-up is queued even if the first clip was missing, so a null result does not mean
    // that nothing was played.
    if (!_next.empty()) {
        if (rig && rig->HasClip(_next)) {
            const bool loops = loopedAnims.contains(_next);
            rig->AddAnimation(0, _next, loops, 0.0f);
            // A follow-up that runs once would leave the rig on its last frame, so Idle is queued
            // behind it. Looping ones such as Stun or DeathIdle stay until something replaces
            // them.
            if (!loops && rig->HasClip(Clips::Idle)) rig->AddAnimation(0, Clips::Idle, true, 0.0f);
        } else {
            engine::Log::Warning("{0} does not have next anim, {1}", gameObject().name, _next);
        }
    }
    return first;
}

bool BAgent::hasClip(std::string_view _name) const {
    const engine::SkeletalAnimation* rig = skeleton.Get();
    return rig && rig->HasClip(_name);
}

float BAgent::getTimeForClip(std::string_view _name) const {
    const engine::SkeletalAnimation* rig = skeleton.Get();
    // Without a rig the length is 0, so waits built on it end without delay. takeHitReaction calls
    // this version by its qualified name and so bypasses an override.
    return rig ? rig->GetClipDuration(_name) : 0.0f;
}

void BAgent::safePlayAudio(const AgentEffectsData::Clip& _clip, float _pitch, float _volume) {
    if (!_clip) return;
    if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(_clip, false, _volume, _pitch);
}

void BAgent::safePlayAudio(const AgentEffectsData::Clips& _clips, float _pitch, float _volume) {
    // An empty list has no valid index, so it must be left before the draw. The index is used
    // unchecked and relies on the upper bound being exclusive.
    if (_clips.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(_clips.size()));
    safePlayAudio(_clips[static_cast<std::size_t>(index)], _pitch, _volume);
}

void BAgent::PlayTakeHitBlockSound() {
    if (effectsData.TakehitBlockSounds.empty()) return;
    safePlayAudio(effectsData.TakehitBlockSounds, RandomPitch(), TakeHitSoundVolume);
}

// ---------------------------------------------------------------- stamina

void BAgent::regenerateStamina() {
    const float max = MaxStamina();
    // Three things hold the fill back: a stun, which refills the bar itself in baseStun, a full
    // bar, and the delay that decreaseStaminaByValue starts after a loss.
    if (IsStunned() || Stamina >= max || staminaFillDelayRoutine.IsRunning()) return;
    float rate = OutsideBattleFillRatePerSecond;
    if (BattleManager::InBattle())
        rate = IsBlocking() ? staminaFillRateWhileBlockingPerSecond() : staminaFillRatePerSecond();
    const float before = Stamina;
    Stamina = std::clamp(Stamina + rate * engine::Time::DeltaTime(), 0.0f, max);
    if (!engine::Approximately(before, Stamina)) onStaminaChanged(Stamina);
}

void BAgent::decreaseStaminaByValue(float _delta) {
    // Outside a battle stamina costs nothing. During a stun a loss is ignored too, because
    // baseStun sets the value from its own timer.
    if (!BattleManager::InBattle() || IsStunned()) return;
    const float before = Stamina;
    Stamina = std::clamp(Stamina - _delta, 0.0f, MaxStamina());
    if (!engine::Approximately(before, Stamina)) onStaminaChanged(Stamina);
    // Each loss restarts the delay from zero. With a cooldown of 1 second, a second loss after 0.6
    // seconds lets the fill begin 1.6 seconds after the first.
    stopRoutine(staminaFillDelayRoutine);
    staminaFillDelayRoutine = StartRoutine(staminaFillDelay());
    // Has to come after the new value is stored, since it looks for an exact zero.
    checkIfStunned();
}

void BAgent::IncreaseStamina(float _amount) {
    // Leaves a running fill delay untouched, and the bar is told even if the value was already at
    // its limit.
    Stamina = std::clamp(Stamina + _amount, 0.0f, MaxStamina());
    onStaminaChanged(Stamina);
}

engine::Routine BAgent::staminaFillDelay() { co_await engine::WaitSeconds(staminaFillCooldownTime()); }

void BAgent::checkIfStunned() {
    // The second test keeps a stun in progress from being started again.
    if (!engine::Approximately(Stamina, 0.0f) || IsStunned()) return;
    // The guard must fall before the stun starts. The startBlocking call below then queues a fresh
    // doBlock, which sits in its waiting loop until the stun ends and gives up if the button is no
    // longer held.
    stopBlocking();
    stunRoutine = StartRoutine(doStun());
    // A block still held resumes once the stun is over.
    startBlocking();
}

void BAgent::clampStamina() { Stamina = std::clamp(Stamina, 0.0f, MaxStamina()); }

void BAgent::clampHealth() {
    float value = std::clamp(Health(), 0.0f, MaxHealth());
    // Only an exact 0 kills: a sliver of health stays on screen as one point.
    if (value > 0.0f && value < 1.0f) value = 1.0f;
    SetHealth(value);
}

engine::Routine BAgent::doStun() { return baseStun(); }

// Runs the stun in two phases on one timer: a long fill under the Stun clip, then the rest of the
// time under StunExit. An attack still in progress is allowed to finish first.
engine::Routine BAgent::baseStun() {
    while (IsAttacking) co_await engine::NextFrame{};
    safePlayAudio(effectsData.StunnedVO, 1.0f, 1.0f);
    safePlayClip(Clips::StunEnter, Clips::Stun);
    const float fullTime = stunnedTime();
    // The exit clip is taken off the end so that it finishes with the stun: 3 seconds of stun and
    // an exit clip of 0.5 leave 2.5 for the first phase.
    const float baseTime = fullTime - getTimeForClip(Clips::StunExit);

    safePlayAudio(effectsData.ShieldBreakSound, 1.0f, EffectSoundVolume);
    const engine::Transform* stunPos = transform().Find("StunPos");
    const engine::Vec2 stunAt = stunPos ? stunPos->GetPosition() : transform().GetPosition();
    stunEffect = BEffectsPool::CreateStunEffectAtPos(stunAt, stunEffectSize(), baseTime);

    // This cooldown comes before the timer starts, so it is added to the stunned time: 1 second of
    // cooldown and 3 of stun make about 4.
    co_await engine::WaitSeconds(staminaFillCooldownTime());
    float timer = 0.0f;
    // The first test avoids a division by zero or less when the exit clip is as long as the stun
    // or longer; this phase is then skipped.
    while (baseTime > 0.0f && timer <= baseTime) {
        // The tutorial's pause holds back the stamina value alone; the timer runs on and the stun
        // does not get longer.
        if (!BTutorialManager::PauseStaminaFill) {
            Stamina = engine::Lerp(0.0f, MaxStamina(), timer / baseTime);
            onStaminaChanged(Stamina);
        }
        co_await engine::NextFrame{};
        timer += engine::Time::DeltaTime();
    }

    // The effect expires by itself.
    stunEffect = nullptr;
    safePlayClip(Clips::StunExit, Clips::Idle);
    const float initialStamina = Stamina;
    // The timer carries on from the first phase instead of restarting. With 2.5 of 3 seconds gone,
    // the blend begins near 0.83 of the way from the value reached to the maximum.
    while (fullTime > 0.0f && timer <= fullTime) {
        Stamina = engine::Lerp(initialStamina, MaxStamina(), timer / fullTime);
        onStaminaChanged(Stamina);
        co_await engine::NextFrame{};
        timer += engine::Time::DeltaTime();
    }
}

// ---------------------------------------------------------------- blocking

void BAgent::OnBlockPressed() {
    // Remembers the button apart from the guard itself. Attacks and stuns may drop the guard while
    // this stays true, and baseBlock reads it to decide whether the guard comes up again.
    holdingBlock = true;
    startBlocking();
}

void BAgent::OnBlockReleased() {
    holdingBlock = false;
    stopBlocking();
}

void BAgent::startBlocking() {
    // A guard that is already up is left alone, so asking again does not renew its start time or
    // the perfect block window measured from it.
    if (!IsEnabled() || IsBlocking()) return;
    // A block request still waiting (behind an attack or a stun) is replaced, so one sequence at
    // most owns the block.
    stopRoutine(blockRoutine);
    blockRoutine = StartRoutine(doBlock());
}

void BAgent::stopBlocking() {
    if (!IsEnabled() || !IsBlocking() || BTutorialManager::ForceKeepBlockButtonHeldDown) return;
    // The block routine is not stopped here. baseBlock sees the change when it next runs, settles
    // a hit that arrived in between and plays the exit clip.
    blockStartTime = -1.0f;
    animateShieldOutAndRelease();
}

void BAgent::safeReleaseShieldEffect() {
    engine::GameObject* shield = shieldEffect.Get();
    // Cleared before the release so the agent no longer points at a shield that the pool may hand
    // to someone else.
    shieldEffect = nullptr;
    if (shield) ReleaseShield(*shield, ShieldPool);
}

void BAgent::animateShieldOutAndRelease() {
    engine::GameObject* shield = shieldEffect.Get();
    if (!shield) return;
    // The agent lets go of the shield right away, so a new block can have its own while this one
    // still plays its exit clip.
    shieldEffect = nullptr;
    engine::SkeletalAnimation* animation = shield->GetComponentInChildren<engine::SkeletalAnimation>(true);
    std::shared_ptr<engine::TrackEntry> exit;
    if (animation && animation->HasClip("EnergyBlockExit")) exit = animation->SetAnimation(0, "EnergyBlockExit", false);
    if (!exit) {
        ReleaseShield(*shield, ShieldPool);
        return;
    }
    const engine::Ref<engine::GameObject> handle(shield);
    ObjectPool* pool = ShieldPool;
    // Captures the shield's Ref and the pool but not the agent, which may be gone when the clip
    // ends. A shield that was destroyed or is already inactive is not released again.
    exit->Complete.Add([handle, pool](engine::TrackEntry&) {
        if (engine::GameObject* live = handle.Get(); live && live->ActiveSelf()) ReleaseShield(*live, pool);
    });
}

engine::Routine BAgent::doBlock() { return baseBlock(); }

// Carries one block from request to exit clip: it waits until the agent is free, raises the guard,
// settles hits while it is up, and cleans up after it falls.
engine::Routine BAgent::baseBlock(std::function<void()> _onBlockStarted) {
    while (IsAttacking || IsTakingHit() || IsStunned()) {
        // Letting go of the button or the end of the battle cancels a request that is still
        // waiting, before anything is shown.
        if (!holdingBlock || !BattleManager::InBattle()) co_return;
        co_await engine::NextFrame{};
    }
    if (!holdingBlock || !BattleManager::InBattle()) co_return;

    // Kept in a local as well, because stopBlocking overwrites the field and a late hit below
    // needs the original time.
    const float start = static_cast<float>(engine::Time::GameTime());
    blockStartTime = start;
    safePlayClip(Clips::BlockEnter, Clips::Block, blockStartSpeedScalar());
    safePlayAudio(effectsData.BlockStartSound, 1.0f, EffectSoundVolume);
    if (_onBlockStarted) _onBlockStarted();

    while (IsBlocking() && !IsStunned() && BattleManager::InBattle()) {
        // SetTakeDamagePacket leaves the packet alone while the guard is up, so this loop has to
        // look for it each frame.
        if (takeDamagePacket) onTakeDamage();
        co_await engine::NextFrame{};
    }
    if (takeDamagePacket) {
        // The hit arrived while the block was still up: it counts as blocked.
        blockStartTime = start;
        onTakeDamage();
        // Takes back the start time restored above; otherwise the agent would go on counting as
        // blocking after this routine has ended.
        stopBlocking();
    }
    // A stun or an attack plays its own clips, and the exit clip would cut into them.
    if (!IsStunned() && !IsAttacking) safePlayClip(Clips::BlockExit, Clips::Idle);
}

// ---------------------------------------------------------------- attacking

void BAgent::OnAttackPressed() {
    // Set before the checks, so it follows the button even when the press itself is refused.
    attackInputHeldRaw = true;
    if (!IsEnabled() || IsTakingHit() || isDead) return;
    if ((canAttack || canCounterAttack()) && !IsStunned() && !IsTakingHit()) {
        stopBlocking();
        // Must come before startBlocking: it raises IsAttacking, the flag that makes the new block
        // sequence wait. In the other order the guard could come up over the attack.
        onStartAttack();
        // The new block sequence waits while the attack runs, so a block still held resumes after it.
        startBlocking();
        StartRoutine(doAttack());
    } else if (canQueue) {
        // A press that comes too early for a new attack is remembered only while canQueue is open,
        // and otherwise lost.
        inputQueued = true;
    }
}

void BAgent::OnAttackReleased() { attackInputHeldRaw = false; }

void BAgent::onStartAttack() {
    // onEndAttack does not give this back. doCooldown does so after its wait, and doCounterAttack
    // at its end.
    canAttack = false;
    canQueue = false;
    inputQueued = false;
    IsAttacking = true;
}

void BAgent::onEndAttack() {
    IsAttacking = false;
    inputQueued = false;
    canQueue = false;
    // A hit still pending when the attack ends is dropped, so an attack that can be interrupted
    // has to ask shouldBreakForTakeDamage while it runs.
    takeDamagePacket.reset();
}

// The base agent has no attack. OnAttackPressed has already called onStartAttack, so an override
// must finish with onEndAttack and see that canAttack returns.
engine::Routine BAgent::doAttack() { co_return; }

engine::Routine BAgent::doCooldown() {
    co_await engine::WaitSeconds(attackCooldownTime());
    canAttack = true;
}

engine::Routine BAgent::doCounterAttack(float _delay) {
    // Closes the window first, so one perfect block cannot pay for two counters.
    stopRoutine(counterAttackWindowRoutine);
    onStartAttack();
    co_await engine::WaitSeconds(_delay);

    // Ends the block sequence, whether waiting or running, so its clips cannot replace the
    // counter's.
    stopRoutine(blockRoutine);
    safePlayClip("Attack1");
    while (engine::Time::TimeScale() < 1.0f) co_await engine::NextFrame{};
    // The loop above lets an earlier slowdown end before this one starts. The wait that follows is
    // in real time, because a wait in game time would stretch with the time scale.
    BGameplaySleep::Sleep(CounterSleepTime, 0.0f);
    co_await engine::WaitRealtime(CounterSleepTime);

    if (IsHeroine()) {
        // Sets when the visual appears and how long the damage below is held back after the sleep:
        // 0.25 seconds for Cinderjack, 0.3 for Voltcrag and none for Zipstreak.
        switch (const Alien alien = PlayerManager::GetActiveAlien()) {
            case Alien::Cinderjack:
                co_await engine::WaitSeconds(0.15);
                doCounterAttackVisual(alien, 1);
                co_await engine::WaitSeconds(0.1);
                break;
            case Alien::Voltcrag:
                co_await engine::WaitSeconds(0.3);
                doCounterAttackVisual(alien, 1);
                break;
            case Alien::Zipstreak: doCounterAttackVisual(alien, 1); break;
            default: break;
        }
    }

    safePlayAudio(effectsData.CounterAttackSound, 1.0f, EffectSoundVolume);
    // As every strike of the heroine, the counter on a stunned opponent is critical.
    const auto* opponent = dynamic_cast<const BAgent*>(BattleManager::GetOpponent(this));
    const bool critical = opponent && opponent->IsStunned();
    auto packet = std::make_shared<AttackPacket>(engine::Ref<BattleCombatant>(this), rawAttackStat(),
                                                 CounterAttackPower, critical);
    // The counter can never be perfect-blocked.
    packet->DamageLandTime = std::numeric_limits<float>::max();
    BattleManager::AttackOpponent(std::move(packet));

    co_await engine::WaitSeconds(getTimeForClip("Attack1"));
    safePlayClip("Attack1Return", Clips::Idle);
    co_await engine::WaitSeconds(getTimeForClip("Attack1Return"));
    // Given back directly instead of through doCooldown, so the next attack need not wait for a
    // cooldown after a counter.
    canAttack = true;
    onEndAttack();
    takeDamagePacket.reset();
}

// ---------------------------------------------------------------- damage

void BAgent::SetTakeDamagePacket(std::shared_ptr<AttackPacket> _packet) {
    // There is one slot: a second hit that arrives while the first still waits is discarded.
    if (!_packet || takeDamagePacket) return;
    takeDamagePacket = std::move(_packet);
    // A free agent takes the hit at once. Otherwise the block loop or the attack collects it at a
    // moment of its own choosing.
    if (!IsAttacking && !IsBlocking()) onTakeDamage();
}

bool BAgent::shouldBreakForTakeDamage(bool& _tookDamage) {
    if (!takeDamagePacket) return false;
    _tookDamage = true;
    onTakeDamage();
    // Read after onTakeDamage on purpose: a critical hit lowers super armor there, so it
    // interrupts an attack that a normal hit would not.
    return !superArmor;
}

bool BAgent::shouldBreakForTakeDamage() {
    bool tookDamage = false;
    return shouldBreakForTakeDamage(tookDamage);
}

// Empties the slot as it hands the packet over, so the same hit cannot be applied twice.
std::shared_ptr<AttackPacket> BAgent::takePendingPacket() { return std::exchange(takeDamagePacket, nullptr); }

void BAgent::BreakSuperArmor() {
    if (!superArmor) return;
    superArmor = false;
    // The armor is down for the current hit and comes back through a callback with no added delay.
    // The callback holds a Ref because the agent may be gone by then.
    const engine::Ref<BAgent> self(this);
    BCoroutine::WaitAndPerform(
        [self] {
            if (BAgent* live = self.Get()) live->superArmor = true;
        },
        0.0f);
}

// Settles the pending hit and tells whether health changed. Perfect blocks, hits paid in stamina
// and hits on a fallen agent give false.
bool BAgent::onTakeDamage() {
    if (!takeDamagePacket) return false;
    // Comes first because the sleep time, the reaction and shouldBreakForTakeDamage read
    // superArmor later.
    if (takeDamagePacket->Critical) BreakSuperArmor();
    const std::shared_ptr<AttackPacket> packet = takePendingPacket();
    // A fallen agent takes no more hits (it would die a second time).
    if (isDead) return false;

    const bool poison = dynamic_cast<const PoisonAttackPacket*>(packet.get()) != nullptr;
    const bool staminaOnly = dynamic_cast<const StaminaDamagePacket*>(packet.get()) != nullptr;

    // The lesson's perfect block is the heroine's: a friendly monster's strike on the enemy meanwhile
    // is a plain hit.
    if (BTutorialManager::ForcePerfectBlock && IsHeroine()) {
        didPerfectBlock = true;
    } else {
        // A guard raised at 10.0 and a hit landing at 10.1 give 0.1, which counts if the window is
        // longer. A guard raised after the landing gives a negative value and fails. The counter's
        // landing time, the largest float, lies far beyond the window.
        const float sinceBlock = packet->DamageLandTime - blockStartTime;
        didPerfectBlock = BTutorialManager::PerfectBlockAllowed() && sinceBlock > 0.0f &&
                          sinceBlock < Feel::PerfectBlockTimingWindow;
    }

    bool shieldDefended = false;
    bool modPerfect = false;
    // The shield mod stands in only while the heroine's own guard is down, so her own block and
    // its timing take precedence.
    if (IsHeroine() && !IsBlocking() && BShieldMod::IsDefending) {
        shieldDefended = true;
        modPerfect = BShieldMod::IsPerfect;
    }
    // Leaves before stamina or health is touched, so a perfect block costs nothing. Poison cannot
    // be blocked this way and goes on to the damage below.
    if (!poison && (modPerfect || didPerfectBlock)) {
        onPerfectBlock(modPerfect);
        return false;
    }

    const float healthBefore = Health();
    const bool blocked = IsBlocking() || shieldDefended;
    // Tested before the guard, so poison takes its full damage from health even while blocking.
    if (poison) {
        SetHealth(Health() - packet->Damage);
        clampHealth();
    } else if (staminaOnly) {
        // Blocked, it costs its damage in stamina; unblocked, it takes what stamina is left, which
        // leads to a stun through checkIfStunned.
        decreaseStaminaByValue(blocked ? packet->Damage : Stamina);
    } else if (blocked) {
        // A blocked hit is paid in stamina and leaves health alone: 50 damage at a share of 0.8
        // costs 40.
        decreaseStaminaByValue(packet->Damage * shieldReductionPercentage());
    } else {
        SetHealth(Health() - packet->Damage);
        clampHealth();
    }
    clampHealth();

    // Compared after clamping: at 1 health a hit of 0.5 leaves 0.5, which clampHealth lifts back
    // to 1, so nothing is shown and false is returned.
    const bool healthChanged = !engine::Approximately(healthBefore, Health());
    const bool willBeDead = engine::Approximately(Health(), 0.0f);
    if (healthChanged) {
        showHealthChange(-packet->Damage, packet->Critical);
        tweenHealthUIDown(Health(), Health(), packet->Damage, willBeDead);
    }

    float sleep = Feel::NormalHitSleepTime;
    // A blow that kills keeps the normal sleep even through super armor; the separate time is for
    // armored agents hit in the middle of an attack.
    if (superArmor && !willBeDead) sleep = IsAttacking ? Feel::SuperArmorHitSleepTime : Feel::NormalHitSleepTime;
    if (!poison && !BTutorialManager::InBlockTutorial) BGameplaySleep::Sleep(sleep, 0.0f);

    if (willBeDead) {
        // Normally the effect expires with the stun, but death cuts the stun short, so it is taken
        // away here.
        if (engine::GameObject* effect = stunEffect.Get()) BEffectsPool::ReleaseStunEffect(effect);
        stunEffect = nullptr;
        onDeath();
    } else if (healthChanged || IsBlocking()) {
        // The second condition covers a blocked hit, which leaves health unchanged but still needs
        // its sound and reaction. If that hit emptied the stamina, the guard is already down and
        // the stun takes over.
        onDamageTaken();
    }
    return healthChanged;
}

void BAgent::onDamageTaken() {
    const bool blocking = IsBlocking();
    if (blocking) {
        PlayTakeHitBlockSound();
    } else {
        if (!effectsData.TakehitNormalSounds.empty())
            safePlayAudio(effectsData.TakehitNormalSounds, RandomPitch(), TakeHitSoundVolume);
        if (!effectsData.TakeHitVOClips.empty() && engine::Random::Value() < 0.5f)
            safePlayAudio(effectsData.TakeHitVOClips, 1.0f, 1.0f);
        engine::SkeletalAnimation* rig = skeleton.Get();
        BCharacterBlinker::AddBlinkForDuration(rig ? rig->gameObject() : gameObject(), BlinkDuration, BlinkPeriod);
    }
    // Super armor keeps the current clip going through an unblocked hit; sound and blinking above
    // still happen. Dropping the running reaction first lets a new hit start its own from the
    // beginning.
    if (blocking || !superArmor) {
        stopRoutine(takeHitRoutine);
        takeHitRoutine = StartRoutine(takeHitReaction(blocking));
    }
}

engine::Routine BAgent::takeHitReaction(bool _blocking) {
    // Noted before the clip plays, so a hit taken during a stun returns to the stun pose, not to
    // Idle.
    const bool stunned = IsStunned();
    const std::string_view clip = _blocking ? Clips::TakeHitBlock : Clips::TakeHitNormal;
    if (_blocking) {
        // The guard pose follows the hit at once.
        safePlayClip(clip, Clips::Block);
        engine::SkeletalAnimation* rig = skeleton.Get();
        BEffectsPool::CreateNormalBlockEffectAtPos(rig ? rig->transform().GetPosition() : transform().GetPosition(),
                                                   blockHitScale());
    } else {
        safePlayClip(clip);
    }
    // The clip's own length on this agent's clock: an enemy's clips stretch with its time modifier
    // (and a frozen enemy's reaction waits for it to thaw instead of forever).
    const float clipLength = BAgent::getTimeForClip(clip);
    float timer = 0.0f;
    while (timer < clipLength) {
        co_await engine::NextFrame{};
        timer += clockDeltaTime();
    }
    if (_blocking) co_return;
    if (stunned) safePlayClip(Clips::StunEnter, Clips::Stun);
    else if (hasClip(Clips::TakeHitEnd)) safePlayClip(Clips::TakeHitEnd, Clips::Idle);
    else safePlayClip(Clips::Idle);
}

void BAgent::onPerfectBlock(bool _externalSource) {
    safePlayAudio(effectsData.PerfectBlockSound, 1.0f, EffectSoundVolume);
    // A perfect block from the shield mod gives the sound and the counter window but no guard
    // pose, sleep or effect, since the agent's own guard was not up.
    if (!_externalSource) {
        safePlayClip(Clips::Block);
        if (!BTutorialManager::InCounterAttackTutorial)
            BGameplaySleep::Sleep(Feel::PerfectBlockSleepTime, PerfectBlockSleepDelay);
        BEffectsPool::CreatePerfectBlockEffectAtPos(transform().GetPosition());
        const engine::Ref<BAgent> self(this);
        BCoroutine::WaitAndPerform(
            [self] {
                if (BAgent* live = self.Get()) live->didPerfectBlock = false;
            },
            -1.0f);
    }
    // Restarted rather than extended: a second perfect block gives a full new window from this
    // moment.
    stopRoutine(counterAttackWindowRoutine);
    counterAttackWindowRoutine = StartRoutine(counterAttackWindow());
}

// The wait is its whole job: the handle stands for the window, and doCounterAttack stops it early.
engine::Routine BAgent::counterAttackWindow() { co_await engine::WaitSeconds(Feel::CounterAttackWindow); }

void BAgent::onDeath() {
    // Cleared first, so a block still waiting gives up instead of rising on a fallen agent.
    holdingBlock = false;
    stopBlocking();
    safePlayClip(Clips::Death, Clips::DeathIdle);
    safePlayAudio(effectsData.DeathSound, 1.0f, EffectSoundVolume);
    isDead = true;
}

void BAgent::UpdateHealthAndUpdateUI(float _amount) {
    // Limited to the health that is missing, so the number shown is what is really gained: 30
    // points at 90 of 100 show 10. At full health the next line leaves without showing anything.
    const float amount = std::min(_amount, MaxHealth() - Health());
    if (!(amount > 0.0f)) return;
    showHealthChange(amount, false);
    const float before = Health();
    SetHealth(std::clamp(before + amount, 0.0f, MaxHealth()));
    tweenHealthUIUp(before, Health(), 0.0f);
}

void BAgent::showHealthChange(float _change, bool _critical) {
    BEffectsPool::CreateHealthChangeEffectAtPos(_change, PopupPosition(), _critical);
    HandleHealthChangeShown.Invoke(_change, _critical);
}

// ---------------------------------------------------------------- battle end, telegraphs

void BAgent::OnBattleEnd() {
    stopBlocking();
    // Listeners are removed with the battle, so they must subscribe again for the next one.
    HandleTelegraphUpdate.Clear();
}

void BAgent::sendTelegraphUpdate(float _percent, float _fullTime) {
    if (!HandleTelegraphUpdate.Empty()) HandleTelegraphUpdate.Invoke(_percent, _fullTime);
}

void BAgent::stopRoutine(engine::RoutineHandle& _handle) {
    if (_handle.IsRunning()) StopRoutine(_handle);
    else _handle.Reset();
}

// ---------------------------------------------------------------- bars

void BAgent::tweenHealthUIDown(float _from, float _to, float _totalDamage, bool _willBeDead) {
    // The front bar jumps to the new health while the backing shows the loss for a moment. With 60
    // of 100 left after a hit of 30, the front goes to 0.6 and the backing to at least 0.9, then
    // eases to 0.6 after 0.5 seconds.
    const float max = MaxHealth();
    const float target = _willBeDead ? 0.0f : engine::Clamp01(_to / max);
    healthBarTween.Kill();
    if (engine::Slider* bar = healthSlider.Get()) bar->SetValue(target);
    engine::Slider* backing = healthSliderBacking.Get();
    if (!backing) return;
    healthBackingTween.Kill();
    // Taking the larger value keeps the loss from an earlier hit visible when another lands before
    // the backing has moved.
    backing->SetValue(std::max(backing->Value(), engine::Clamp01(_totalDamage / max + target)));
    // The number makes callbacks of earlier hits stale, so the hang time counts from the latest
    // hit.
    const int generation = ++healthBackingGeneration;
    const engine::Ref<BAgent> self(this);
    // Real time, so the sleep that follows a hit does not lengthen the hang.
    BCoroutine::WaitAndPerformRealtime(
        [self, generation, target, _willBeDead] {
            if (BAgent* live = self.Get()) live->easeHealthBackingDown(generation, target, _willBeDead);
        },
        SliderBackingHangTime);
}

void BAgent::easeHealthBackingDown(int _generation, float _target, bool _realtime) {
    engine::Slider* backing = healthSliderBacking.Get();
    if (!backing || _generation != healthBackingGeneration) return;
    healthBackingTween = TweenSliderTo(*backing, _target, SliderTweenTime).SetEase(engine::Ease::Linear).SetUnscaled(_realtime);
}

void BAgent::tweenHealthUIUp(float _from, float _to, float _delay) {
    // Makes an ease-down that is still waiting stale; it would otherwise pull the backing below
    // the healed value.
    ++healthBackingGeneration;
    const float max = MaxHealth();
    TweenSliderUp(healthSlider, healthBarTween, _from / max, _to / max, _delay);
    TweenSliderUp(healthSliderBacking, healthBackingTween, _from / max, _to / max, _delay);
}

void BAgent::tweenStaminaUIUp(float _from, float _to, float _delay) {
    const float max = MaxStamina();
    TweenSliderUp(staminaSlider, staminaBarTween, _from / max, _to / max, _delay);
    TweenSliderUp(staminaSliderBacking, staminaBackingTween, _from / max, _to / max, _delay);
}

void BAgent::onStaminaChanged(float _to) {
    const float value = engine::Clamp01(_to / MaxStamina());
    engine::Slider* bar = staminaSlider.Get();
    // The backing is handled before the bar, because the comparison needs the bar's old value.
    if (engine::Slider* backing = staminaSliderBacking.Get()) {
        staminaBackingTween.Kill();
        if (!bar || value > bar->Value()) {
            backing->SetValue(value);
        } else {
            // On a loss the backing rests for half the fill cooldown and glides for the other
            // half, so it arrives about when the refill begins: 0.5 and 0.5 seconds for a cooldown
            // of 1.
            const float half = staminaFillCooldownTime() * 0.5f;
            staminaBackingTween = TweenSliderTo(*backing, value, half).SetEase(engine::Ease::Linear).SetDelay(half);
        }
    }
    if (bar) {
        staminaBarTween.Kill();
        bar->SetValue(value);
    }
}

}  // namespace game
