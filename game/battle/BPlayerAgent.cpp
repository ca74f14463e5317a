/*
 * Runs the heroine's fight as coroutines that advance frame by frame. doAttack plays one strike
 * clip, then starts itself for the next combo step, hands over to chargeAttack when the input
 * stayed held, or ends the sequence. Clip events do not strike by themselves: their handlers raise
 * flags such as attackLandFlag, which the running coroutine reads on its next pass. The attack
 * state taken by a press stays held across these handovers, so the routine that ends the sequence
 * has to give it back. Start finds the bars before filling them, and health goes through the
 * healthRecord reference that a subclass supplies.
 */
#include "game/battle/BPlayerAgent.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/anim/ClipData.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/BCameraShake.h"
#include "game/battle/BCharacterBlinker.h"
#include "game/battle/BEffectsPool.h"
#include "game/battle/BPlayerInput.h"
#include "game/core/AttackPacket.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValues.h"
#include "game/core/DesignValuesAgents.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/mods/BActiveRefreshMod.h"
#include "game/mods/BBaseMod.h"
#include "game/mods/BCritMod.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/util/BAudioManager.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

using engine::Time;
using engine::Vec2;

// These names must match the HUD objects, clips and clip events exactly. A name that is not found
// mostly raises no error: the bar, event time or flag that depends on it is simply left unset.
constexpr std::string_view HealthUIName = "Health UI";
constexpr std::string_view FillAreaName = "Fill Area";
constexpr std::string_view ChargeClip = "ChargeAttack";
constexpr std::string_view ChargeReturnClip = "Attack3ChargeReturn";
constexpr std::string_view IdleClip = "Idle";
constexpr std::string_view VFXTriggerEvent = "VFXTrigger";
constexpr std::string_view ContactEventPart = "Contact";
constexpr std::string_view ChargeStartEvent = "ChargeStart";
constexpr std::string_view ChargeEndEvent = "ChargeEnd";
constexpr std::string_view ChargeContactEvent = "ChargeContact";

// One stat point of health or stamina is ten units of bar width.
constexpr float BarUnitsPerPoint = 10.0f;
constexpr float LowStaminaWarning = 10.0f;
constexpr float StaminaPulseScale = 1.05f;
constexpr float StaminaPulseTime = 0.2f;
constexpr float BackingCatchUpTime = 0.2f;
constexpr float BarsFillDelay = 0.5f;
constexpr float ShieldHeight = 100.0f;
constexpr float HitEffectHeightShare = 0.3f;
constexpr float ReviveButtonsDelay = 1.0f;

constexpr float ChargeMinPower = 1.0f;
constexpr float ChargeMaxPower = 3.5f;
// The power a charge has when the input was already up as it began.
constexpr float ChargeUnheldPower = 0.5f;
// chargeAttack passes the hold time in seconds straight to Lerp as its fraction, which works
// because this value is 1. With another value the time would have to be divided by it first.
constexpr float FullChargeTime = 1.0f;
constexpr float ChargeBlinkPeriod = 0.15f;
constexpr float ChargeStaminaShare = 0.7f;

constexpr float StrikeVolume = 0.5f;
constexpr float StrikePitchMin = 0.9f;
constexpr float StrikePitchMax = 1.1f;
constexpr float VoiceChance = 0.5f;

// Null covers both a missing child and a child without a Slider, so callers make one test. The
// index must not be negative, as only the upper end is checked.
engine::Slider* BarAt(const engine::Transform& _parent, int _index) {
    if (_index >= _parent.ChildCount()) return nullptr;
    return _parent.GetChild(_index)->gameObject().GetComponent<engine::Slider>();
}

void SetBarWidth(engine::Slider& _bar, float _width) {
    if (auto* rect = _bar.gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta.x = _width;
}

// An empty reference is skipped, so a HUD that lacks one of the bars still works with the others.
void SetBar(const engine::Ref<engine::Slider>& _bar, float _value) {
    if (engine::Slider* bar = _bar.Get()) bar->SetValue(_value);
}

// Pauses or resumes the tweens of an object and of the renderers below it (a shadow's fades).
void PauseTweensOf(engine::GameObject& _object, bool _pause) {
    auto& tweens = engine::TweenSystem::Current();
    const auto apply = [&](const engine::Object* _target) {
        if (_pause) tweens.Pause(_target);
        else tweens.Play(_target);
    };
    apply(&_object);
    for (engine::Renderer* renderer : _object.GetComponentsInChildren<engine::Renderer>(true)) apply(renderer);
}

// A node counts as being under itself, and a null ancestor gives false, so a heroine without a
// shadow has no renderer left out of her bounds.
bool IsUnder(const engine::Transform& _node, const engine::GameObject* _ancestor) {
    return _ancestor && (&_node == &_ancestor->transform() || _node.IsChildOf(&_ancestor->transform()));
}

}  // namespace

Alien BPlayerAgent::HeroineAlien() const { return PlayerManager::GetActiveAlien(); }

// ---- health

float BPlayerAgent::Health() const { return healthRecord(); }

void BPlayerAgent::SetHealth(float _health) { healthRecord() = _health; }

// Health and SetHealth both go through this one reference, so a subclass redirects reading and
// writing with a single override. It is const yet hands out a writable float, because the value is
// not a member of the agent.
float& BPlayerAgent::healthRecord() const {
    throw engine::NotImplementedError("BPlayerAgent keeps no health of its own: only the heroine classes are made");
}

std::span<const ComboData> BPlayerAgent::comboData() const {
    throw engine::NotImplementedError("BPlayerAgent has no combo table: only the heroine classes are made");
}

int BPlayerAgent::comboCount() const {
    throw engine::NotImplementedError("BPlayerAgent has no combo length: only the heroine classes are made");
}

// The result refers into the heroine's table, so the table must outlive its use. Since comboIndex
// wraps at comboCount, that count must not be larger than the table.
const ComboData& BPlayerAgent::comboStep(int _index) const {
    const std::span<const ComboData> table = comboData();
    SK_ASSERT(_index >= 0 && static_cast<std::size_t>(_index) < table.size(), "combo index outside the heroine's table");
    return table[static_cast<std::size_t>(_index)];
}

// The counter ability must be unlocked before the base's own conditions are even asked.
bool BPlayerAgent::canCounterAttack() const { return acquiredStats().X3Unlocked() && BAgent::canCounterAttack(); }

// ---- lifecycle

void BPlayerAgent::HealHeroineInScene(float _amount) {
    if (!engine::World::HasCurrent()) return;
    // The cast gives null when there is no lead or the lead is another kind of combatant. The
    // search below then takes the first agent found that is not about to be destroyed.
    BPlayerAgent* target = dynamic_cast<BPlayerAgent*>(BattleManager::PlayerPartyLead());
    if (!target || target->IsDestroyPending()) {
        target = nullptr;
        for (BPlayerAgent* agent : engine::World::Current().FindObjectsOfType<BPlayerAgent>())
            if (!agent->IsDestroyPending()) {
                target = agent;
                break;
            }
    }
    if (target) target->UpdateHealthAndUpdateUI(_amount);
}

// The order matters: findHealthUI stores the sliders and sets them to zero, and the two fills then
// raise them from 0 to the current values after half a second.
void BPlayerAgent::Start() {
    BAgent::Start();
    findHealthUI();
    comboIndex = 0;
    modEquipRoutine = StartRoutine(equipModsWhenReady());
    UpdateHealthUI();
    tweenStaminaUIUp(0.0f, Stamina, BarsFillDelay);
    readChargeEventTimes();
}

void BPlayerAgent::Update() {
    BAgent::Update();
    // Checked every frame, so a shield still up when she dies is taken away without onDeath having
    // to handle each case.
    if (isDead && shieldEffect) animateShieldOutAndRelease();
}

void BPlayerAgent::OnDestroy() {
    // The HUD outlives the heroine: a pulse left running would never stop.
    stopStaminaPulse();
    // A charge cut off by destruction still owes its onChargeEnded call. chargeAttack clears
    // chargeInProgress just before making the same call, so a charge that finished is not reported
    // twice.
    if (chargeInProgress) onChargeEnded(chargeEffectLaunched);
    BAgent::OnDestroy();
}

// Relies on the child order of the HUD: child 0 is health, child 1 is stamina, and child 1 of each
// bar is its backing. Widths follow the maximum, so a maximum health of 12 gives a bar 120 units
// wide. A missing bar is skipped and its reference stays empty.
void BPlayerAgent::findHealthUI() {
    engine::GameObject* ui = GetWorld().Find(HealthUIName);
    if (!ui) return;
    if (engine::Slider* health = BarAt(ui->transform(), 0)) {
        healthSlider = health;
        healthSliderBacking = BarAt(health->transform(), 1);
        SetBarWidth(*health, MaxHealth() * BarUnitsPerPoint);
    }
    if (engine::Slider* stamina = BarAt(ui->transform(), 1)) {
        staminaSlider = stamina;
        staminaSliderBacking = BarAt(stamina->transform(), 1);
        SetBarWidth(*stamina, MaxStamina() * BarUnitsPerPoint);
    }
    for (const auto* bar : {&healthSlider, &healthSliderBacking, &staminaSlider, &staminaSliderBacking}) SetBar(*bar, 0.0f);
}

// Exactly the child whose index equals _variant is made active; an index beyond the last child
// would hide them all.
void BPlayerAgent::showHealthFillVariant(int _variant) {
    engine::Slider* bar = healthSlider.Get();
    if (!bar) return;
    engine::Transform* fillArea = bar->transform().Find(FillAreaName);
    if (!fillArea || fillArea->ChildCount() == 0) return;
    engine::Transform* fill = fillArea->GetChild(0);
    for (int i = 0; i < fill->ChildCount(); ++i) fill->GetChild(i)->gameObject().SetActive(i == _variant);
}

// A missing clip or event leaves its time at 0, so the wind-up loop or the release would then jump
// to the start of the clip.
void BPlayerAgent::readChargeEventTimes() {
    engine::SkeletalAnimation* skeleton = Skeleton();
    const engine::ClipData* clip = skeleton ? skeleton->FindClip(ChargeClip) : nullptr;
    if (!clip) return;
    if (const auto start = clip->FindEventWithName(ChargeStartEvent)) chargeStartTime = start->time;
    if (const auto end = clip->FindEventWithName(ChargeEndEvent)) chargeEndTime = end->time;
}

// ---- mods

engine::Routine BPlayerAgent::equipModsWhenReady() {
    // A heroine who will be taught the charge attack gets her mods only once that lesson is over.
    if (!BTutorialManager::ChargeLessonDone() && acquiredStats().AuraUnlocked()) {
        // Two waits are needed because the flag is also false before the lesson begins. Waiting
        // just for false would pass at once and attach the mods too early.
        const auto lessonRunning = [] { return BTutorialManager::InChargeAttackTutorial; };
        engine::WaitUntil started(lessonRunning);
        co_await started;
        const auto lessonOver = [] { return !BTutorialManager::InChargeAttackTutorial; };
        engine::WaitUntil over(lessonOver);
        co_await over;
    }
    // The slots are read here, after the waits, so a change made to them during the lesson is
    // still picked up.
    equipMod(PlayerManager::SlotOneIndex());
    equipMod(PlayerManager::SlotTwoIndex());
}

// A negative index means an empty slot. Other numbers are looked up among the enum's values first,
// so an unknown index logs a warning and is never cast to a mod type.
void BPlayerAgent::equipMod(int _index) {
    if (_index < 0) return;
    const auto& types = Utilities::GetValues<ModType>();
    const auto found = std::find_if(types.begin(), types.end(), [_index](ModType _type) { return static_cast<int>(_type) == _index; });
    if (found == types.end()) {
        engine::Log::Warning("{}: no mod with index {}, slot left empty", gameObject().name, _index);
        return;
    }
    // This type may fill a slot, but it adds no component to the heroine.
    if (*found == ModType::IdleEarn) return;
    BBaseMod::Attach(gameObject(), *found);
}

// ---- bars and presentation

void BPlayerAgent::UpdateHealthUI() {
    if (IsEnabled()) tweenHealthUIUp(0.0f, Health(), BarsFillDelay);
}

// Passing 0 takes the same path as a real change, so the low-stamina pulse starts too, since 0 is
// below the warning level of 10.
void BPlayerAgent::FakeZeroOutStamina() { onStaminaChanged(0.0f); }

// The bar drops from the current health to 0 while the health record keeps its value.
void BPlayerAgent::FakeZeroHealth() { tweenHealthUIDown(Health(), 0.0f, Health(), true); }

void BPlayerAgent::OnBattleStart() { safePlayAudio(effectsData.BattleStartVOClips); }

// Slides the backing bar to the value the health bar shows now. That end value is read once, when
// the tween is made, so later changes of the health bar are not followed.
void BPlayerAgent::OnBattleWon() {
    safePlayAudio(effectsData.VictoryVOClips);
    engine::Slider* backing = healthSliderBacking.Get();
    engine::Slider* bar = healthSlider.Get();
    if (!backing || !bar) return;
    // The tween can outlive the HUD, so its callbacks hold a Ref and test it rather than keep the
    // raw pointer.
    const engine::Ref<engine::Slider> backingRef(backing);
    engine::TweenSystem::Current()
        .To<float>(
            backing, [backingRef] { return backingRef ? backingRef->Value() : 0.0f; },
            [backingRef](float _value) {
                if (backingRef) backingRef->SetValue(_value);
            },
            bar->Value(), BackingCatchUpTime)
        .SetEase(engine::Ease::Linear);
}

// Starts one pulse below 10 and ends it at 10 or above. Going from 12 to 9 starts it, 9 to 6 keeps
// the same tween because it is still active, and 6 to 10 stops it.
void BPlayerAgent::onStaminaChanged(float _to) {
    BAgent::onStaminaChanged(_to);
    if (_to < LowStaminaWarning) {
        engine::Slider* bar = staminaSlider.Get();
        if (bar && !staminaBarTween.IsActive())
            staminaBarTween = engine::TweenScale(bar->transform(), StaminaPulseScale, StaminaPulseTime)
                                  .SetEase(engine::Ease::InOutQuad)
                                  .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Yoyo);
    } else if (staminaBarTween.IsActive()) {
        stopStaminaPulse();
    }
}

// The tween can be killed anywhere between scale 1 and 1.05, so the scale is set back by hand;
// otherwise the bar would stay slightly enlarged.
void BPlayerAgent::stopStaminaPulse() {
    if (!staminaBarTween.IsActive()) return;
    staminaBarTween.Kill();
    staminaBarTween.Reset();
    if (engine::Slider* bar = staminaSlider.Get()) bar->transform().localScale = {1.0f, 1.0f};
}

// Takes the skeleton's position first, then the renderer's, then the agent's own. bodyBounds picks
// its object in the same order, so position and box belong to the same body.
Vec2 BPlayerAgent::bodyPosition() const {
    if (engine::SkeletalAnimation* skeleton = Skeleton()) return skeleton->transform().GetPosition();
    if (engine::Renderer* rend = Rend()) return rend->transform().GetPosition();
    return transform().GetPosition();
}

engine::Rect BPlayerAgent::bodyBounds() const {
    // The rig may draw her with many pieces; the box around all of them (the shadow left out)
    // is her body.
    const Vec2 at = bodyPosition();
    const engine::GameObject* body = nullptr;
    if (engine::SkeletalAnimation* skeleton = Skeleton()) body = &skeleton->gameObject();
    else if (engine::Renderer* rend = Rend()) body = &rend->gameObject();
    // With nothing to measure, the box has no size but still lies at her position, so callers that
    // add a share of its height just get the position.
    if (!body) return {at.x, at.y, 0.0f, 0.0f};
    std::optional<engine::Rect> box;
    for (engine::Renderer* renderer : body->GetComponentsInChildren<engine::Renderer>()) {
        if (IsUnder(renderer->transform(), shadowObject.Get())) continue;
        const std::optional<engine::Rect> part = renderer->WorldBounds();
        if (!part) continue;
        if (!box) {
            box = part;
            continue;
        }
        // Grows the box to hold both rectangles. Parts at x 0 with width 2 and at x 1 with width 3
        // give x 0 and width 4, the right edge being the larger of 2 and 4.
        const float minX = std::min(box->x, part->x), minY = std::min(box->y, part->y);
        const float maxX = std::max(box->x + box->width, part->x + part->width);
        const float maxY = std::max(box->y + box->height, part->y + part->height);
        box = engine::Rect{minX, minY, maxX - minX, maxY - minY};
    }
    return box.value_or(engine::Rect{at.x, at.y, 0.0f, 0.0f});
}

Vec2 BPlayerAgent::GetNormalHitEffectLoc() const {
    return bodyPosition() + Vec2{0.0f, HitEffectHeightShare * bodyBounds().height};
}

// doAttack passes the combo index plus one, while chargeAttack passes 4 for the release of a
// charge. Zipstreak's charge effect also receives the cyclone, and Cinderjack takes 4 through the
// same call as the other steps.
void BPlayerAgent::doCounterAttackVisual(Alien _alien, int _step) {
    const Vec2 at = bodyPosition();
    switch (_alien) {
        case Alien::Cinderjack: BEffectsPool::CreateCinderjackAttackEffect(_step, at); break;
        case Alien::Zipstreak:
            if (_step == 4) BEffectsPool::CreateZipstreakChargeAttackEffect(at, cycloneEffect.Get());
            else BEffectsPool::CreateZipstreakAttackEffect(_step, at);
            break;
        case Alien::Voltcrag:
            if (_step == 4) BEffectsPool::CreateVoltcragChargeAttackEffect(at);
            else BEffectsPool::CreateVoltcragAttackEffect(_step, at);
            break;
        case Alien::None: break;
    }
}

// ---- damage

void BPlayerAgent::SetTakeDamagePacket(std::shared_ptr<AttackPacket> _packet) {
    // The packet is refused before it becomes pending, so nothing is left over to hit her once the
    // release is finished.
    if (releasingCharge) return;
    BAgent::SetTakeDamagePacket(std::move(_packet));
}

bool BPlayerAgent::onTakeDamage() {
    if (!HasPendingPacket()) return false;
    // A fallen heroine takes no more hits; the base drops the packet.
    if (isDead) return BAgent::onTakeDamage();
    // Taking the packet and dropping it matters: left pending, it would land as soon as these
    // conditions no longer hold.
    if (!BattleManager::EnemyPartyLead() || BDebugOverlay::Invincible || BTutorialManager::InStunTutorial) {
        takePendingPacket();
        return false;
    }
    // Blocking is read before the base resolves the hit, so the choice of shake below rests on the
    // state the hit met. The base call may set perfectBlocked through onPerfectBlock, hence the
    // reset first; a perfect block skips both the shake and the hit effect.
    const bool wasBlocking = IsBlocking();
    perfectBlocked = false;
    const bool healthChanged = BAgent::onTakeDamage();
    if (perfectBlocked) return healthChanged;
    BCameraShake* shake = BCameraShake::Instance();
    if (wasBlocking) {
        if (shake) shake->SmallShake();
    } else {
        BEffectsPool::CreateNormalHitEffectAtPos(GetNormalHitEffectLoc());
        if (shake) shake->MediumShake();
    }
    return healthChanged;
}

// The flag is raised for onTakeDamage, which is still waiting for the base call to return. The
// counter lesson opens only when a counter is really possible and has not been shown yet.
void BPlayerAgent::onPerfectBlock(bool _externalSource) {
    BAgent::onPerfectBlock(_externalSource);
    perfectBlocked = true;
    if (canCounterAttack() && !BTutorialManager::ShownCounterAttackTutorial)
        BTutorialManager::PaueForCounterAttack();
}

void BPlayerAgent::onDeath() {
    BAgent::onDeath();
    if (engine::GameObject* shadow = shadowObject.Get()) {
        shadow->SetActive(false);
        // The shadow's tweens are paused, not killed, so Revive can let them go on from where they
        // stopped.
        PauseTweensOf(*shadow, true);
    }
    // Only the party lead ends her turn in the battle this way; the death of another member is not
    // reported as the lead's.
    if (BattleManager::PlayerPartyLead() == this) {
        safeReleaseShieldEffect();
        BattleManager::OnCurrentPlayerLeadDied();
    }
    safePlayAudio(effectsData.FaintVOClips);
}

// Health is written before the bar is filled because the tween takes its end value from Health().
// onStaminaChanged then gets the full value, which also stops the pulse when that value is 10 or
// more.
void BPlayerAgent::Revive() {
    isDead = false;
    SetHealth(MaxHealth());
    tweenHealthUIUp(0.0f, Health(), 0.0f);
    Stamina = MaxStamina();
    onStaminaChanged(Stamina);

    if (BAudioManager* audio = BAudioManager::Instance()) audio->PlayHealSound();
    BEffectsPool::CreateHealEffectAtPos(bodyPosition() + Vec2{0.0f, bodyBounds().height * 0.5f});
    safePlayClip(IdleClip);

    OnAttackReleased();
    OnBlockReleased();
    // Stopping the earlier wait makes the delay count from the latest revive.
    StopRoutine(reviveButtonsRoutine);
    reviveButtonsRoutine = StartRoutine(enableButtonsAfter(ReviveButtonsDelay));

    if (engine::GameObject* shadow = shadowObject.Get()) {
        shadow->SetActive(true);
        PauseTweensOf(*shadow, false);
    }
}

void BPlayerAgent::EnableBattleButtons(bool _enable) {
    BPlayerInput* input = BPlayerInput::Instance();
    if (!input) return;
    if (_enable) {
        input->EnableBlockButton();
        input->EnableAttackButton();
    } else {
        input->DisableBlockButton();
        input->DisableAttackButton();
    }
}

engine::Routine BPlayerAgent::enableButtonsAfter(float _seconds) {
    engine::WaitSeconds wait(_seconds);
    co_await wait;
    EnableBattleButtons(true);
}

// ---- block and stun

engine::Routine BPlayerAgent::doBlock() {
    // The callback is handed to the base routine and may run later, so it holds a Ref and does
    // nothing if she is gone by then.
    const engine::Ref<BPlayerAgent> self(this);
    std::function<void()> raiseShield = [self] {
        BPlayerAgent* agent = self.Get();
        if (!agent) return;
        // shieldEffect holds a single shield, so the old one is released before its reference is
        // overwritten.
        agent->safeReleaseShieldEffect();
        agent->shieldEffect = BEffectsPool::CreateShieldEffectAtPos(
            agent->transform().GetPosition() + Vec2{0.0f, ShieldHeight}, *agent);
    };
    engine::Routine block = baseBlock(std::move(raiseShield));
    co_await std::move(block);
}

// The buttons stay locked for as long as baseStun runs, because it is awaited between the two
// calls.
engine::Routine BPlayerAgent::doStun() {
    EnableBattleButtons(false);
    engine::Routine stun = baseStun();
    co_await std::move(stun);
    EnableBattleButtons(true);
}

// ---- attacks

void BPlayerAgent::listenToStrikeEvents(const std::shared_ptr<engine::TrackEntry>& _entry) {
    if (!_entry) return;
    const engine::Ref<BPlayerAgent> self(this);
    _entry->KeyedEvent.Add([self](engine::TrackEntry&, const engine::ClipEvent& _event) {
        BPlayerAgent* agent = self.Get();
        if (!agent) return;
        if (_event.name == VFXTriggerEvent) agent->playAttackEffectsFlag = true;
        // Matches any event whose name contains "Contact", whereas the effect event has to match
        // in full. The handler just raises flags; doAttack strikes when its loop next sees them.
        if (_event.name.find(ContactEventPart) != std::string::npos) agent->attackLandFlag = true;
    });
}

void BPlayerAgent::listenToChargeEvents(const std::shared_ptr<engine::TrackEntry>& _entry) {
    if (!_entry) return;
    const engine::Ref<BPlayerAgent> self(this);
    _entry->KeyedEvent.Add([self](engine::TrackEntry& _track, const engine::ClipEvent& _event) {
        BPlayerAgent* agent = self.Get();
        if (!agent) return;
        if (_event.name == VFXTriggerEvent) agent->playAttackEffectsFlag = true;
        // The wind-up loops while the button is held.
        if (_event.name == ChargeEndEvent && agent->isCurrentlyCharging) _track.SetTrackTime(agent->chargeStartTime);
        // A contact event counts only after the release, so the wind-up cannot land a hit.
        if (_event.name == ChargeContactEvent && agent->releasingCharge) agent->attackLandFlag = true;
    });
}

// Gives the state back only if a sequence really holds it, but resets the combo either way, so the
// next press starts at the first strike.
void BPlayerAgent::abandonAttack() {
    if (IsAttacking) {
        canAttack = true;
        onEndAttack();
    }
    comboIndex = 0;
}

// The strike's index is passed in because comboIndex may have moved on: after the last of three
// strikes it is already 0, while 2 is still needed to pick "Attack3ChargeReturn". Index 0 gives
// "Attack1Return". After a hit no return clip is played, so it does not replace the reaction.
void BPlayerAgent::finishAttack(int _rememberedIndex, bool _tookDamage, bool _restoreCanAttack) {
    if (_restoreCanAttack) canAttack = true;
    if (!_tookDamage) {
        const std::string clip =
            _rememberedIndex == 2 ? std::string(ChargeReturnClip) : fmt::format("Attack{}Return", _rememberedIndex + 1);
        safePlayClip(clip, IdleClip);
    }
    onEndAttack();
    comboIndex = 0;
}

void BPlayerAgent::strike(const ComboData& _step) {
    const auto& sounds = effectsData.AttackSounds;
    // A combo step without a sound entry strikes silently.
    if (comboIndex >= 0 && static_cast<std::size_t>(comboIndex) < sounds.size())
        safePlayAudio(sounds[static_cast<std::size_t>(comboIndex)], engine::Random::Range(StrikePitchMin, StrikePitchMax),
                      StrikeVolume);
    if (engine::Random::Value() < VoiceChance) safePlayAudio(effectsData.AttackVOClips);

    // The mod filters the base power first and the step's modifier multiplies the result: a
    // filtered power of 10 with a modifier of 1.5 sends 15.
    float power = attack1Power();
    bool modCrit = false;
    if (const BCritMod* crit = gameObject().GetComponent<BCritMod>()) {
        power = crit->FilterDamage(power);
        modCrit = crit->ShouldCrit();
    }
    // The stun is read before the attack is sent, since the hit itself may change the enemy's
    // state.
    const auto* enemy = dynamic_cast<const BAgent*>(BattleManager::EnemyPartyLead());
    // Every strike on a stunned enemy is critical.
    const bool critical = modCrit || (enemy && enemy->IsStunned());
    BattleManager::AttackOpponent(std::make_shared<AttackPacket>(engine::Ref<BattleCombatant>(this), rawAttackStat(),
                                                                 power * _step.DamageModifier, critical));
    // A critical hit that comes from the stun alone shows no crit effect, nor does one against a
    // blocking enemy.
    if (modCrit && !(enemy && enemy->IsBlocking())) BEffectsPool::CreateCritFX(true);

    // Adds up the cost over the whole combo; the refresh mod receives this sum when the combo
    // stops early.
    staminaOnAttackStart += staminaForAttack();
    decreaseStaminaByValue(staminaForAttack());
    HandleSuccessfulAttack.Invoke();
}

engine::Routine BPlayerAgent::doAttack() {
    if (IsDead() || !BattleManager::InBattle() || IsTakingHit()) {
        // The press that started this sequence took the attack state; without it the heroine
        // could never attack again.
        abandonAttack();
        co_return;
    }
    // doAttack runs anew for each strike, so the sum is cleared only at the first one.
    if (comboIndex == 0) staminaOnAttackStart = 0.0f;
    // An open counter takes the place of the combo strike, and doCounterAttack carries the
    // sequence from here.
    if (canCounterAttack()) {
        StartRoutine(doCounterAttack(0.0f));
        co_return;
    }

    onStartAttack();
    const ComboData step = comboStep(comboIndex);
    const std::string clip = fmt::format("Attack{}", step.ComboAttackAnimNum);
    // Cleared before the clip starts so that an event left over from an earlier clip cannot strike
    // or show an effect.
    attackLandFlag = false;
    playAttackEffectsFlag = false;
    listenToStrikeEvents(safePlayClip(clip));
    const float length = getTimeForClip(clip);
    // For a 1 s clip with an early share of 0.3, a late time of 0.2 s and a block share of 0.4,
    // presses queue from 0.7 s, the late window lasts until 1.2 s and a held block may cut in from
    // 0.6 s.
    const float earlyThreshold = length * (1.0f - step.EarlyTimingPercent);
    const float lateThreshold = length + step.LateTimingDuration;
    const float reblockTime = length * (1.0f - step.ReallowBlockingPercent);
    const int rememberedIndex = comboIndex;
    const bool strikesTwice = HeroineAlien() == Alien::Zipstreak;

    bool tookDamage = false;
    bool nextStrikeQueued = false;
    bool struck = false;
    bool secondStruck = false;
    bool chargeHeld = true;
    // Cut short: hit, stunned, out of battle or turned into a block; finish at once.
    bool cut = false;
    float timer = 0.0f;

    while (timer < length) {
        if (playAttackEffectsFlag) {
            playAttackEffectsFlag = false;
            doCounterAttackVisual(HeroineAlien(), comboIndex + 1);
        }
        // The flag stays set after the first contact, so Zipstreak's second strike follows on the
        // next pass, a frame later. For the others struck ends it, however many contact events the
        // clip has.
        if (attackLandFlag && (!struck || (strikesTwice && !secondStruck))) {
            (struck ? secondStruck : struck) = true;
            strike(step);
            if (IsStunned()) {
                // The stun waits for the attack to end: the clip plays out without more strikes.
                engine::WaitSeconds rest(std::max(0.0f, length - timer));
                co_await rest;
                cut = true;
                break;
            }
        }
        co_await engine::NextFrame{};
        timer += Time::DeltaTime();
        if (!BattleManager::InBattle()) {
            engine::WaitSeconds rest(std::max(0.0f, length - timer));
            co_await rest;
            cut = true;
            break;
        }
        if (shouldBreakForTakeDamage(tookDamage)) {
            cut = true;
            break;
        }
        // Releases within the grace period are forgiven. After it, one frame with the input up
        // rules the charge out for this strike, even if the button is pressed again.
        if (timer > DesignValues::BaseAgentStats::ChargeGracePeriod) chargeHeld = chargeHeld && attackInputHeldRaw;
        // A press can queue the next strike only once the charge is ruled out, so a single hold
        // cannot count as both. nextStrikeQueued keeps the press for the rest of the clip.
        if (!chargeHeld && timer >= earlyThreshold) {
            canQueue = true;
            if (inputQueued) nextStrikeQueued = true;
        }
        // A held block ends the strike early unless a next strike is already queued, which then
        // wins.
        if (timer >= reblockTime && !nextStrikeQueued && holdingBlock) {
            cut = true;
            break;
        }
    }

    if (!cut) {
        // While the charge lesson runs, only the first strike of a combo may turn into a charge.
        const bool chargeAllowed = !BTutorialManager::InChargeAttackTutorial || comboIndex == 0;
        if (chargeHeld && acquiredStats().AuraUnlocked() && chargeAllowed) {
            // Returns without finishAttack because chargeAttack takes over the attack state and
            // ends it itself.
            StartRoutine(chargeAttack());
            co_return;
        }
        if (!nextStrikeQueued && BattleManager::InBattle()) {
            // The clip is over, but a slightly late press still continues the combo until the late
            // threshold.
            while (timer <= lateThreshold) {
                co_await engine::NextFrame{};
                timer += Time::DeltaTime();
                if (shouldBreakForTakeDamage(tookDamage)) {
                    cut = true;
                    break;
                }
                if (inputQueued) {
                    nextStrikeQueued = true;
                    break;
                }
            }
        }
    }

    if (cut) {
        // A sequence cut short starts no cooldown, so canAttack has to be given back here.
        finishAttack(rememberedIndex, tookDamage, true);
        co_return;
    }
    if (!nextStrikeQueued) {
        if (BActiveRefreshMod* refresh = gameObject().GetComponent<BActiveRefreshMod>()) refresh->StartTapWindow(staminaOnAttackStart);
        StartRoutine(doCooldown());
        finishAttack(rememberedIndex, tookDamage, false);
        co_return;
    }
    // With three strikes the index runs 0, 1, 2 and back to 0. Any value above 0 means another
    // strike follows; 0 means the combo is complete and the cooldown begins.
    comboIndex = (comboIndex + 1) % comboCount();
    if (comboIndex > 0) {
        StartRoutine(doAttack());
        co_return;
    }
    StartRoutine(doCooldown());
    finishAttack(rememberedIndex, tookDamage, false);
}

// Works with no blink running as well, which lets chargeAttack call it both at the release and in
// its closing steps.
void BPlayerAgent::stopChargeBlink() {
    if (BCharacterBlinker* blinker = chargeBlinker.Get()) blinker->Stop();
    chargeBlinker = nullptr;
}

engine::Routine BPlayerAgent::chargeAttack() {
    currentChargeTrack = safePlayClip(ChargeClip);
    // The local copy keeps this track alive and distinct, since currentChargeTrack is later
    // replaced by the return clip's track.
    const std::shared_ptr<engine::TrackEntry> chargeTrack = currentChargeTrack;
    listenToChargeEvents(chargeTrack);
    float timer = 0.0f;
    float powerFactor = ChargeUnheldPower;
    bool fullyCharged = false;
    isCurrentlyCharging = true;
    attackLandFlag = false;
    playAttackEffectsFlag = false;
    safePlayAudio(effectsData.ChargingVOClips);
    onChargeBegan();

    bool tookDamage = false;
    bool broken = false;
    chargeInProgress = true;
    chargeEffectLaunched = false;

    // Hold: the power grows with the hold time up to a full charge after one second.
    while (attackInputHeldRaw || BTutorialManager::ChargeTutorialInputOverride) {
        // A hold of 0.5 s gives 1 + 2.5 * 0.5 = 2.25, and from 1 s on the power stays at 3.5. If
        // the input is already up, the loop never runs and 0.5 remains.
        powerFactor = engine::Lerp(ChargeMinPower, ChargeMaxPower, std::min(timer, FullChargeTime));
        if (timer > FullChargeTime && !fullyCharged) {
            fullyCharged = true;
            engine::SkeletalAnimation* rig = Skeleton();
            chargeBlinker = BCharacterBlinker::AddBlinkForDuration(rig ? rig->gameObject() : gameObject(), -1.0f,
                                                                   ChargeBlinkPeriod);
        }
        co_await engine::NextFrame{};
        timer += Time::DeltaTime();
        // A hit during the hold skips the strike and the return clip, but the closing steps below
        // still run.
        if (shouldBreakForTakeDamage(tookDamage)) {
            broken = true;
            break;
        }
    }

    // Release: the strike plays out; hits are dropped until the clip completes.
    if (!broken) {
        stopChargeBlink();
        onChargeReleased();
        // Both flags change before the track jumps to the "ChargeEnd" time; if she still counted
        // as charging, that event could send the clip back into the wind-up loop.
        releasingCharge = true;
        isCurrentlyCharging = false;
        if (chargeTrack) chargeTrack->SetTrackTime(chargeEndTime);
        safePlayAudio(effectsData.ChargeAttackSound, 1.0f, StrikeVolume);
        safePlayAudio(effectsData.ChargeAttackVOClips);
        bool landed = false;
        for (;;) {
            if (playAttackEffectsFlag) {
                playAttackEffectsFlag = false;
                doCounterAttackVisual(HeroineAlien(), 4);
                chargeEffectLaunched = true;
            }
            // landed allows one strike per charge, and the telegraph update gets a frame of its
            // own before the attack is sent.
            if (attackLandFlag && !landed) {
                landed = true;
                sendTelegraphUpdate(1.0f, 1.0f);
                co_await engine::NextFrame{};
                BattleManager::AttackOpponent(std::make_shared<AuraAttackPacket>(
                    engine::Ref<BattleCombatant>(this), rawAttackStat(), powerFactor, fullyCharged));
                // The cost follows the power: a base cost of 10 takes 24.5 at full charge (10 *
                // 3.5 * 0.7) and 3.5 for a charge that was never held.
                decreaseStaminaByValue(staminaForAttack() * powerFactor * ChargeStaminaShare);
                HandleSuccessfulAttack.Invoke();
            }
            // Without a track no contact event can come, so the loop ends on its first pass
            // instead of waiting forever.
            if (!chargeTrack || chargeTrack->IsComplete() || chargeTrack->IsEnded()) break;
            co_await engine::NextFrame{};
            if (shouldBreakForTakeDamage(tookDamage)) {
                broken = true;
                break;
            }
        }
    }

    if (!broken) {
        // Cleared before the return clip, so she can be hit again while it plays; such a hit ends
        // the wait early.
        releasingCharge = false;
        currentChargeTrack = safePlayClip(ChargeReturnClip);
        const std::shared_ptr<engine::TrackEntry> returnTrack = currentChargeTrack;
        while (returnTrack && !returnTrack->IsComplete() && !returnTrack->IsEnded()) {
            co_await engine::NextFrame{};
            if (shouldBreakForTakeDamage(tookDamage)) break;
        }
    }

    // Every way out of the charge that reaches the end of the routine passes here, including a
    // hit. The idle clip is left out after a hit or during a stun so it does not replace that
    // animation, and the cooldown is started before the attack state is closed.
    stopChargeBlink();
    chargeInProgress = false;
    onChargeEnded(chargeEffectLaunched);
    if (!IsStunned() && !tookDamage) safePlayClip(IdleClip);
    releasingCharge = false;
    isCurrentlyCharging = false;
    currentChargeTrack.reset();
    StartRoutine(doCooldown());
    onEndAttack();
    comboIndex = 0;
}

}  // namespace game
