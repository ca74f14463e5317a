#include "game/tutorial/BTutorialManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Camera2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BPlayerAgent.h"
#include "game/battle/BPlayerInput.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BattleManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BPauseOverlay.h"
#include "game/world/BLootable.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

namespace {

using Hand = TutorialVisuals::Hand;

constexpr const char* KeysSuffix = "/Keys";
constexpr const char* PadSuffix = "/Pad";
// Puts the desktop keys beside a hint: "{TEXT} ({KEYS})".
constexpr const char* WithKeysTerm = "Tutorial/WithKeys";
// The point hand turned to point left, at something on its left.
constexpr float PointLeftDegrees = 90.0f;

engine::Vec2 ToScreen(engine::Vec2 _world) {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    return camera ? camera->WorldToScreen(_world) : _world;
}

void SetButtonsUsable(bool _attack, bool _block) {
    BPlayerInput* input = BPlayerInput::Instance();
    if (!input) return;
    if (_attack) input->EnableAttackButton();
    else input->DisableAttackButton();
    if (_block) input->EnableBlockButton();
    else input->DisableBlockButton();
}

bool ButtonUsable(const engine::Ref<engine::Button>& _button) {
    const engine::Button* button = _button.Get();
    return button && button->interactable;
}

}  // namespace

// ---- life cycle

void BTutorialManager::Awake() {
    instance = this;
    visuals.Bind(elements);
}

void BTutorialManager::Start() {
    RoomsSinceLooted = 3;
    const engine::Ref<BTutorialManager> self(this);
    enemyDefeated = engine::ScopedConnection(BattleManager::HandleDefeatEnemy, [self](BattleCombatant* _enemy) {
        if (BTutorialManager* live = self.Get(); live && _enemy) live->lastDefeated = &_enemy->gameObject();
    });
    if (InTutorial) {
        AllowedToPause = false;
        roomEntered = engine::ScopedConnection(BWorldMapDragger::HandleEnteredNewRoom,
                                               [self](std::shared_ptr<RoomNode> _room, bool _newRoom) {
                                                   if (BTutorialManager* live = self.Get()) live->onEnteredNewRoom(std::move(_room), _newRoom);
                                               });
        unregister = true;
        hideHands();
        StartRoutine(firstPlay());
        return;
    }
    AllowedToPause = true;
    if (engine::UIImage* swipe = elements.swipeHand.Get()) GetWorld().Destroy(&swipe->gameObject());
    // Only the loot reminder (the press hand) and the timer lesson's pointing can still come.
    if (ShownCharacterSwap && ShownStun && ShownChargeAttackTutorial && ShownCounterAttackTutorial && ShownTimer) {
        if (engine::UIImage* glow = elements.attackGlow.Get()) GetWorld().Destroy(&glow->gameObject());
        if (engine::UIImage* point = elements.pointHand.Get()) GetWorld().Destroy(&point->gameObject());
        if (engine::UIText* text = elements.tutorialText.Get()) GetWorld().Destroy(&text->gameObject());
        if (engine::UIImage* backing = elements.tutorialTextBacking.Get()) GetWorld().Destroy(&backing->gameObject());
        return;
    }
    hideHands();
}

void BTutorialManager::Update() {
    if (BattleManager::InBattle()) watchForLessons();
}

// A pause ends by giving the game its time back; a hint that froze the game keeps it frozen.
void BTutorialManager::LateUpdate() {
    if (holdsFreeze && !BPauseOverlay::IsPaused && engine::Time::TimeScale() != 0.0f) engine::Time::SetTimeScale(0.0f);
}

void BTutorialManager::OnDestroy() {
    if (unregister) roomEntered.Reset();
    enemyDefeated.Reset();
    listenToSuccessfulAttacks(false);
    // A charge lesson cut short by leaving the scene comes back, as one given up for the heroine
    // select does.
    if (chargeRoutine.IsRunning()) ShownChargeAttackTutorial = false;
    releaseControls();
    if (instance == this) instance = nullptr;
}

void BTutorialManager::ClearLessonControls() {
    PauseStaminaFill = false;
    ForceKeepBlockButtonHeldDown = false;
    ForcePerfectBlock = false;
    InBlockTutorial = false;
    InCounterAttackTutorial = false;
    InStunTutorial = false;
    InChargeAttackTutorial = false;
    ChargeTutorialInputOverride = false;
    InCharacterSwapTutorial = false;
    ForceDisableAttack = false;
    ForceDisableBlock = false;
    AllowedToPause = true;
    InputPressed = false;
    AttackInputPressed = false;
    BlockInputIsDown = false;
}

void BTutorialManager::releaseControls() {
    ClearLessonControls();
    BlockMovement = false;
    asking = Ask::Nothing;
    if (holdsFreeze) resumeTime();
}

// ---- what the rest of the game calls

BTutorialManager::Ask BTutorialManager::Asking() {
    const BTutorialManager* manager = Instance();
    return manager ? manager->asking : Ask::Nothing;
}

void BTutorialManager::ShowTimerTutorial() {
    BTutorialManager* manager = Instance();
    if (!manager || ShownTimer) return;
    ShownTimer = true;
    SaveLoadManager::Save();
    manager->StartRoutine(manager->timerLesson());
}

void BTutorialManager::PaueForCounterAttack() {
    BTutorialManager* manager = Instance();
    if (!manager || ShownCounterAttackTutorial || InCounterAttackTutorial) return;
    InCounterAttackTutorial = true;
    manager->StartRoutine(manager->counterAttackLesson());
}

engine::Routine BTutorialManager::DoCharacterSwap() {
    BTutorialManager* manager = Instance();
    // The lesson points at the heroine switch of the walking HUD: a heroine brought in during a
    // battle learns it at a later bring-in.
    if (!manager || ShownCharacterSwap || !BattleManager::InNavigation()) co_return;
    const engine::RoutineHandle lesson = manager->StartRoutine(manager->characterSwapLesson());
    engine::WaitFor lessonOver(lesson);
    co_await lessonOver;
}

// ---- shared steps

BPlayerAgent* BTutorialManager::Heroine() { return dynamic_cast<BPlayerAgent*>(BattleManager::PlayerPartyLead()); }

BAgent* BTutorialManager::Enemy() { return EnemyLeadAgent(); }

void BTutorialManager::freezeTime() {
    holdsFreeze = true;
    engine::Time::SetTimeScale(0.0f);
}

void BTutorialManager::resumeTime() {
    holdsFreeze = false;
    // The pause owns the time scale while it holds the game; it gives it back itself.
    if (!BPauseOverlay::IsPaused) engine::Time::SetTimeScale(1.0f);
}

void BTutorialManager::showHint(const std::string& _term, Ask _ask) {
    const engine::Localization& texts = engine::Localization::Current();
    std::string line = texts.Translate(_term);
    // A pad player is told the pad's buttons; without a touch screen the keys and the mouse.
    std::string keys = _term + PadSuffix;
    if (!engine::Input::PadInUse() || !texts.HasTerm(keys)) keys = _term + KeysSuffix;
    if ((engine::Input::PadInUse() || !engine::Input::HasTouchScreen()) && texts.HasTerm(keys))
        line = texts.Translate(WithKeysTerm, {{"TEXT", line}, {"KEYS", texts.Translate(keys)}});
    visuals.ShowHint(line, texts.IsRightToLeft());
    asking = _ask;
}

void BTutorialManager::hideHint() {
    visuals.HideHint();
    asking = Ask::Nothing;
}

void BTutorialManager::pointAt(Hand _hand, PointTarget _target, engine::Vec2 _world) {
    const BPlayerInput* input = BPlayerInput::Instance();
    bool sideways = false;
    switch (_target) {
        case PointTarget::Stamina:
            _world = input ? input->StaminaBarPosition() : engine::Vec2{};
            sideways = true;
            break;
        case PointTarget::Timer:
            _world = input ? input->TimerPosition() : engine::Vec2{};
            sideways = true;
            break;
        case PointTarget::CharacterSwap: _world = input ? input->CharacterSwapPosition() : engine::Vec2{}; break;
        case PointTarget::Loot: break;
    }
    visuals.SetHandRotation(_hand, sideways ? PointLeftDegrees : 0.0f);
    visuals.FadeHandIn(_hand, ToScreen(_world));
    visuals.Point(_hand, sideways);
}

void BTutorialManager::hideHand(Hand _hand) {
    visuals.StopPointing(_hand);
    visuals.FadeHand(_hand, 0.0f);
}

void BTutorialManager::hideHands() {
    visuals.FadeHand(Hand::Swipe, 0.0f);
    hideHand(Hand::Press);
    hideHand(Hand::Point);
}

engine::Routine BTutorialManager::waitRealtime(float _seconds) {
    float left = _seconds;
    while (left > 0.0f) {
        co_await engine::NextFrame{};
        if (!BPauseOverlay::IsPaused) left -= engine::Time::UnscaledDeltaTime();
    }
}

engine::Routine BTutorialManager::waitForPress(std::function<bool()> _pressed) {
    BPlayerInput* input = BPlayerInput::Instance();
    const bool attackWas = input && ButtonUsable(input->attackButton);
    const bool blockWas = input && ButtonUsable(input->blockButton);
    SetButtonsUsable(true, true);
    // Outside a battle no battle press comes: the wait ends with the battle.
    while (!_pressed() && BattleManager::InBattle()) co_await engine::NextFrame{};
    // What the battle switched off (a stun) stays off until the battle switches it on again.
    if (BPlayerInput::Instance() == input) SetButtonsUsable(attackWas, blockWas);
}

engine::Routine BTutorialManager::pointToStamina(std::string _term, float _delay, std::function<void()> _postDelayAction) {
    ForceDisableBlock = ForceDisableAttack = true;
    PauseStaminaFill = true;
    co_await engine::WaitSeconds(_delay);
    if (_postDelayAction) _postDelayAction();

    showHint(_term, Ask::Read);
    pointAt(Hand::Point, PointTarget::Stamina);

    // A moment to read before a press can move on.
    freezeTime();
    engine::Routine reading = waitRealtime(preventSkipBufferTime);
    co_await std::move(reading);
    resumeTime();

    freezeTime();
    InputPressed = false;
    setAsk(Ask::AnyInput);
    engine::Routine press = waitForPress([] { return InputPressed; });
    co_await std::move(press);

    hideHand(Hand::Point);
    hideHint();
    resumeTime();
    PauseStaminaFill = false;
    ForceDisableBlock = ForceDisableAttack = false;
}

engine::Routine BTutorialManager::pointToLootBattle() {
    // The body the last defeated enemy leaves (its object turns into it a moment after the death).
    const engine::Ref<engine::GameObject> fallen = lastDefeated;
    const auto bodyThere = [fallen] { return !fallen || fallen->GetComponent<BLootable>() != nullptr; };
    // Looked at once first: a body already lying there is pointed at in this very frame, before a
    // quick tap can take its loot unseen.
    if (!bodyThere()) {
        engine::WaitUntil bodyWait(bodyThere);
        co_await bodyWait;
    }
    const engine::Ref<BLootable> body(fallen ? fallen->GetComponent<BLootable>() : nullptr);
    // Looted already (or gone): nothing to point at.
    if (!body || !body->HasLootLeft()) co_return;

    if (elements.tutorialText) showHint(lootText, Ask::Loot);
    else setAsk(Ask::Loot);
    pointAt(Hand::Press, PointTarget::Loot, body->TapPoint());
    const auto lootLeft = [body] { return body && body->HasLootLeft(); };
    engine::WaitWhile lootWait(lootLeft);
    co_await lootWait;
    hideHand(Hand::Press);
    hideHint();
}

}  // namespace game
