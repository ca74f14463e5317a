#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/battle/BAgent.h"
#include "game/core/ComboData.h"
#include "game/core/GameEnums.h"

namespace engine {
class GameObject;
class TrackEntry;
}  // namespace engine

namespace game {

class BCharacterBlinker;

// Raised after every strike of the heroine that lands (combo strikes and the charge strike).
using OnSuccessfulAttack = engine::Event<>;

// The agent the player fights with: the heroine who leads the party. Attack presses become a
// timed combo of up to three strikes, a held attack becomes a charge attack, a perfect block
// (with the Counter ability) opens a counter attack, the block raises a shield, a stun locks
// the battle buttons, a low stamina bar pulses, the equipped mods are attached before the first
// fight, and a rewarded advert revives her. Her health lives in the progress record, so it
// survives a swap and carries from one battle to the next. Only the three heroine classes are
// made; they supply the tables.
class BPlayerAgent : public BAgent {
public:
    OnSuccessfulAttack HandleSuccessfulAttack;

    // Heals the heroine agent in the scene (the party lead, else any living one) by _amount and
    // shows it on her bars; nothing when the scene has none.
    static void HealHeroineInScene(float _amount);

    bool IsHeroine() const override { return true; }
    // The heroine this agent plays; the kinds answer with their own, this base with the active one.
    virtual Alien HeroineAlien() const;

    // ---- state read by the tutorial, the HUD and tests
    // The charge attack is being held.
    bool IsCurrentlyCharging() const { return isCurrentlyCharging; }
    // Index in the combo table of the current strike; 0 outside a combo.
    int ComboIndex() const { return comboIndex; }
    // From the release of a charge until its clip completes; hits are dropped meanwhile.
    bool ReleasingCharge() const { return releasingCharge; }
    // Stamina spent by the strikes of the current combo.
    float StaminaOnAttackStart() const { return staminaOnAttackStart; }
    // The low-stamina pulse of the stamina bar is running.
    bool IsStaminaPulsing() const { return staminaBarTween.IsActive(); }
    // Zipstreak's cyclone while she charges; null otherwise.
    engine::GameObject* CycloneEffect() const { return cycloneEffect.Get(); }
    // Times of "ChargeStart" and "ChargeEnd" in the "ChargeAttack" clip (0 when absent).
    float ChargeStartTime() const { return chargeStartTime; }
    float ChargeEndTime() const { return chargeEndTime; }

    // ---- health kept in the progress record
    float Health() const override;
    void SetHealth(float _health) override;
    bool canCounterAttack() const override;

    // ---- BattleCombatant
    void SetTakeDamagePacket(std::shared_ptr<AttackPacket> _packet) override;
    void OnBattleStart() override;
    void OnBattleWon() override;
    void FakeZeroHealth() override;
    // After a watched revive advert: full health and stamina at once, the buttons 1 s later.
    void Revive() override;

    // The stamina bar shows empty without touching stamina (stun lesson).
    void FakeZeroOutStamina();
    // Fills the health bar from 0 to the current health after 0.5 s (when enabled).
    void UpdateHealthUI();
    // Where a hit on her shows: her body's position raised by 0.3 of its height.
    engine::Vec2 GetNormalHitEffectLoc() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- what the heroine classes supply ("not implemented" here)
    virtual std::span<const ComboData> comboData() const;
    virtual int comboCount() const;
    // The heroine's health field in the progress record.
    virtual float& healthRecord() const;

    // ---- Zipstreak's cyclone hangs on these; the others leave them empty
    virtual void onChargeBegan() {}
    virtual void onChargeReleased() {}
    // _launched: the charge effect took the cyclone over.
    virtual void onChargeEnded(bool _launched) {}

    // ---- BAgent hooks
    void onPerfectBlock(bool _externalSource) override;
    void onStaminaChanged(float _to) override;
    bool onTakeDamage() override;
    void onDeath() override;
    engine::Routine doAttack() override;
    engine::Routine doBlock() override;
    engine::Routine doStun() override;
    void doCounterAttackVisual(Alien _alien, int _step) override;

    // Hides variants 0 and 1 of the health bar's fill and shows variant 2 (every heroine).
    void showHealthFillVariant(int _variant);
    // Where the heroine's drawn body stands (feet), and the box around it.
    engine::Vec2 bodyPosition() const;
    engine::Rect bodyBounds() const;

    engine::Ref<engine::GameObject> cycloneEffect;

private:
    engine::Routine chargeAttack();
    engine::Routine equipModsWhenReady();
    engine::Routine enableButtonsAfter(float _seconds);

    const ComboData& comboStep(int _index) const;
    void strike(const ComboData& _step);
    // The end of a strike sequence: canAttack back (unless a cooldown gives it back), the return
    // clip unless she was hit, and the attack state cleared.
    void finishAttack(int _rememberedIndex, bool _tookDamage, bool _restoreCanAttack);
    // A sequence that may not run: gives back the attack state its press took.
    void abandonAttack();
    void listenToStrikeEvents(const std::shared_ptr<engine::TrackEntry>& _entry);
    void listenToChargeEvents(const std::shared_ptr<engine::TrackEntry>& _entry);
    void findHealthUI();
    void readChargeEventTimes();
    void equipMod(int _index);
    void stopChargeBlink();
    void stopStaminaPulse();
    // Switches the battle HUD's attack and block buttons on or off together.
    static void EnableBattleButtons(bool _enable);

    bool isCurrentlyCharging = false;
    bool releasingCharge = false;
    bool attackLandFlag = false;
    bool playAttackEffectsFlag = false;
    // Set by onPerfectBlock inside one damage resolution.
    bool perfectBlocked = false;
    // A charge attack runs, and its effect has taken Zipstreak's cyclone over.
    bool chargeInProgress = false;
    bool chargeEffectLaunched = false;
    int comboIndex = 0;
    float chargeStartTime = 0.0f;
    float chargeEndTime = 0.0f;
    float staminaOnAttackStart = 0.0f;
    std::shared_ptr<engine::TrackEntry> currentChargeTrack;
    engine::TweenHandle staminaBarTween;
    engine::Ref<BCharacterBlinker> chargeBlinker;
    engine::RoutineHandle modEquipRoutine;
    engine::RoutineHandle reviveButtonsRoutine;
};

}  // namespace game
