// The lessons after the first play, each shown once (the charge attack again if given up), and the
// looting reminder.

#include <limits>

#include "engine/time/Time.h"
#include "game/battle/BEnemyAgent.h"
#include "game/battle/BPlayerAgent.h"
#include "game/core/BattleManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGirlSelectOverlay.h"

namespace game {

namespace {

using Hand = TutorialVisuals::Hand;

// Real seconds, since timerLesson counts them with waitRealtime; the stun and charge delays below
// go through WaitSeconds instead.
constexpr float TimerLessonDelay = 1.2f;
constexpr float TimerLessonShowTime = 3.0f;
constexpr float StunLessonDelay = 0.15f;
// After this long into an attack, a heroine who is not charging made a plain strike.
constexpr float ChargeCheckDelay = 0.467f;
// Waited twice after a plain strike, once before the enemy is healed and once after, so a new try
// comes two seconds later.
constexpr float ChargeRetryPause = 1.0f;
// Seconds of charging before "keep holding", then seconds more after it.
constexpr float ChargeFirstHold = 0.7f;
constexpr float ChargeSecondHold = 0.3f;
constexpr float KeepHoldingReadTime = 2.0f;
constexpr float CounterReadTime = 0.5f;
constexpr float CounterLockTime = 1.0f;

// Does nothing when the enemy is gone or is not a BEnemyAgent.
void PauseEnemy(const engine::Ref<BAgent>& _enemy, bool _pause) {
    if (auto* enemy = dynamic_cast<BEnemyAgent*>(_enemy.Get())) enemy->SetAIPause(_pause);
}

}  // namespace

// Every frame of a battle: the lessons its situation calls for.
void BTutorialManager::watchForLessons() {
    BPlayerAgent* heroine = Heroine();
    // The shown flag is set before the routine starts; set any later, the next frame would start a
    // second copy of the lesson.
    if (heroine && !ShownStun && heroine->IsStunned()) {
        ShownStun = true;
        StartRoutine(stunLesson());
    }
    // abortChargeLesson clears this flag again, which is what lets a given-up lesson restart from
    // here.
    if (heroine && !ShownChargeAttackTutorial && heroine->acquiredStats().AuraUnlocked()) {
        ShownChargeAttackTutorial = true;
        chargeRoutine = StartRoutine(chargeAttackLesson());
    }
    // Moving on to -1 makes the reminder start once per count.
    if (RoomsSinceLooted == 0) {
        RoomsSinceLooted = -1;
        StartRoutine(lootReminder());
    }
}

engine::Routine BTutorialManager::characterSwapLesson() {
    InCharacterSwapTutorial = true;
    ForceDisableAttack = true;
    co_await engine::NextFrame{};
    freezeTime();
    showHint(alienSwitch, Ask::SwapHeroine);
    pointAt(Hand::Point, PointTarget::CharacterSwap);
    // Opening the heroine select is the only way out of this wait, so the game stays frozen until
    // then.
    engine::WaitUntil pickerWait(&BGirlSelectOverlay::IsShowing);
    co_await pickerWait;
    hideHand(Hand::Point);
    hideHint();
    resumeTime();
    ForceDisableAttack = false;
    // Marked as shown only once the select has opened, and before Save so that the record includes
    // it.
    ShownCharacterSwap = true;
    SaveLoadManager::Save();
    InCharacterSwapTutorial = false;
}

engine::Routine BTutorialManager::timerLesson() {
    BlockMovement = true;
    engine::Routine settle = waitRealtime(TimerLessonDelay);
    co_await std::move(settle);
    freezeTime();
    showHint(timerText, Ask::Read);
    pointAt(Hand::Point, PointTarget::Timer);
    // The game is frozen here, so the reading time has to be real time.
    engine::Routine showing = waitRealtime(TimerLessonShowTime);
    co_await std::move(showing);
    hideHand(Hand::Point);
    hideHint();
    resumeTime();
    BlockMovement = false;
}

engine::Routine BTutorialManager::stunLesson() {
    InStunTutorial = true;
    co_await engine::WaitSeconds(StunLessonDelay);
    const engine::Ref<BPlayerAgent> heroine(Heroine());
    // The callback holds a Ref and checks it when it runs, because the heroine may be gone by
    // then.
    engine::Routine pointer = pointToStamina(staminaExausted, 0.0f, [heroine] {
        if (BPlayerAgent* live = heroine.Get()) live->FakeZeroOutStamina();
    });
    co_await std::move(pointer);
    if (BPlayerAgent* live = heroine.Get()) live->ResetTakeDamage();
    InStunTutorial = false;
    SaveLoadManager::Save();
}

// Undoes what chargeAttackLesson has set up to its first wait. The charge override and the freeze
// come later in that routine, so they need no undoing here.
void BTutorialManager::abortChargeLesson(const engine::Ref<BAgent>& _enemy) {
    ForceDisableBlock = ForceDisableAttack = false;
    InChargeAttackTutorial = false;
    ShownChargeAttackTutorial = false;
    hideHint();
    if (_enemy && !_enemy->IsDead()) PauseEnemy(_enemy, false);
}

engine::Routine BTutorialManager::chargeAttackLesson() {
    InChargeAttackTutorial = true;
    const engine::Ref<BAgent> enemy(Enemy());
    const engine::Ref<BPlayerAgent> heroine(Heroine());
    ForceDisableBlock = true;
    PauseEnemy(enemy, true);

    for (;;) {
        // A failed try leaves the attack switched off, so each pass switches it on again.
        ForceDisableAttack = false;
        showHint(powerAttack, Ask::HoldAttack);
        // The heroine select (or the battle's end) gives the lesson up; it comes back later.
        const auto attackedOrLeft = [heroine] {
            return !heroine || heroine->IsAttacking || BGirlSelectOverlay::IsShowing() || !BattleManager::InBattle();
        };
        engine::WaitUntil attackWait(attackedOrLeft);
        co_await attackWait;
        // The wait also ends without a strike; a strike already under way carries the lesson on
        // even if the select is open.
        if (!heroine || !heroine->IsAttacking) {
            abortChargeLesson(enemy);
            co_return;
        }
        co_await engine::WaitSeconds(ChargeCheckDelay);
        if (heroine && heroine->IsCurrentlyCharging()) break;
        // A plain strike: the enemy gets its health back and the lesson asks again.
        ForceDisableAttack = true;
        hideHint();
        co_await engine::WaitSeconds(ChargeRetryPause);
        // The largest float covers any missing health, so the damage need not be worked out as
        // blockLesson does.
        if (BAgent* live = enemy.Get()) live->UpdateHealthAndUpdateUI(std::numeric_limits<float>::max());
        co_await engine::WaitSeconds(ChargeRetryPause);
    }

    ChargeTutorialInputOverride = true;
    // First pass: 0.7 seconds of charging, then the frozen "keep holding" hint. Second pass: 0.3
    // more, then the break below skips the hint.
    for (const float hold : {ChargeFirstHold, ChargeSecondHold}) {
        // The game moves only while the attack is held.
        for (float timer = 0.0f; timer <= hold;) {
            // Letting go halts the count without resetting it: released at 0.4 of 0.7 seconds, the
            // charge still needs 0.3 once the attack is held again.
            if (AttackInputPressed) resumeTime();
            else freezeTime();
            co_await engine::NextFrame{};
            timer += engine::Time::DeltaTime();
        }
        if (hold != ChargeFirstHold) break;
        showHint(keepHolding, Ask::Read);
        freezeTime();
        engine::Routine reading = waitRealtime(KeepHoldingReadTime);
        co_await std::move(reading);
        // The hint stays up, but it now asks for the hold that the second pass counts.
        setAsk(Ask::HoldAttack);
    }
    ChargeTutorialInputOverride = false;
    // From here time runs whether or not the attack is held, so the strike can finish and end the
    // wait below.
    resumeTime();
    // Charged: letting go is the player's to choose.
    setAsk(Ask::Nothing);

    const auto attacking = [heroine] { return heroine && heroine->IsAttacking; };
    engine::WaitWhile attackOver(attacking);
    co_await attackOver;
    ForceDisableBlock = false;
    hideHint();
    if (enemy && !enemy->IsDead()) PauseEnemy(enemy, false);
    InChargeAttackTutorial = false;
    SaveLoadManager::Save();
}

engine::Routine BTutorialManager::counterAttackLesson() {
    InCounterAttackTutorial = true;
    showHint(counterattack, Ask::Read);
    freezeTime();
    engine::Routine reading = waitRealtime(CounterReadTime);
    co_await std::move(reading);
    // Both inputs stay locked for another real second while the hint is read, 1.5 seconds in all
    // with the wait above.
    ForceDisableAttack = ForceDisableBlock = true;
    engine::Routine locked = waitRealtime(CounterLockTime);
    co_await std::move(locked);
    ForceDisableAttack = false;
    // Drops a press left over from the fight, which would otherwise end the wait below at once.
    AttackInputPressed = false;
    setAsk(Ask::Attack);
    engine::Routine press = waitForPress([] { return AttackInputPressed; });
    co_await std::move(press);
    // Block stays off until the attack press arrives, leaving the counter attack as the one answer
    // to the hint.
    ForceDisableBlock = false;
    hideHint();
    resumeTime();
    InCounterAttackTutorial = false;
    ShownCounterAttackTutorial = true;
    SaveLoadManager::Save();
}

engine::Routine BTutorialManager::lootReminder() {
    // The count can reach zero while the battle still runs, and the body to point at is there only
    // after the win.
    engine::WaitUntil wonWait(&BattleManager::InNavigation);
    co_await wonWait;
    engine::Routine pointing = pointToLootBattle();
    co_await std::move(pointing);
}

}  // namespace game
