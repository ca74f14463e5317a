/*
 * Turns button, key and mouse presses into attack and block calls on the party's lead, and moves
 * the HUD's groups between layouts. Each source of presses keeps its own HeldSource: a press that
 * is taken marks it, and ReleaseFrom passes a release on only when it finds that mark. Update
 * reads the keys, then the mouse events, then the back key. Layout changes run as real-time tweens
 * whose handles are kept here, so a later change can stop an earlier one. SwitchToSuperUI stores
 * the alphas that SwitchFromSuperUI later restores and clears.
 */
#include "game/battle/BPlayerInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Camera2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BAgent.h"
#include "game/core/BattleManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BBaseOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "game/core/ControlBindings.h"

namespace game {

namespace {

// The desktop controls skip pointer events with another id, so those reach attack and block only
// through the on-screen buttons.
constexpr int MouseId = 0;
constexpr int LeftMouseButton = 0;
constexpr int RightMouseButton = 1;

// A missing button counts as interactable: a HUD wired without on-screen buttons still takes keys
// and mouse, and only an existing button that is switched off refuses them.
bool Interactable(const engine::Ref<engine::Button>& _button) {
    const engine::Button* button = _button.Get();
    return !button || button->IsInteractable();
}

// This governs the keys and mouse too, since PressFrom asks the button before it takes a press. A
// hold taken earlier is not ended by switching off; its release still goes through.
void SetInteractable(const engine::Ref<engine::Button>& _button, bool _on) {
    if (engine::Button* button = _button.Get()) button->interactable = _on;
}

void SetGroupActive(const engine::Ref<engine::RectTransform>& _group, bool _active) {
    if (engine::RectTransform* group = _group.Get()) group->gameObject().SetActive(_active);
}

float Height(const engine::RectTransform& _rect) { return _rect.GetRect().height; }

// How far a row at the top (_top) or bottom edge must slide to take everything it holds out of
// sight, in its own units: its height, and more where a part of it hangs past its inner edge.
float OutOfSightDepth(const engine::RectTransform& _row, bool _top) {
    // The height is in the row's own units while the rectangles below are in screen units; the
    // ratio of the two heights converts between them at the end.
    const float height = Height(_row);
    const engine::Rect own = _row.GetScreenRect();
    // A row without height gives no ratio to convert with, and the division at the end would be by
    // zero.
    if (height <= 0.0f || own.height <= 0.0f) return height;
    float reach = own.height;
    for (const engine::RectTransform* part : _row.gameObject().GetComponentsInChildren<engine::RectTransform>()) {
        const engine::Rect box = part->GetScreenRect();
        // Screen y grows downwards here, so a top row is measured from its upper edge down to the
        // lowest part, and a bottom row from its lower edge up to the highest part.
        reach = std::max(reach, _top ? box.Max().y - own.y : own.Max().y - box.y);
    }
    // Example for a top row: 50 units high, drawn 100 high on screen from y 0, with a part hanging
    // down to 130. The reach is 130, so the row must slide 130 * 50 / 100 = 65 units instead of
    // 50.
    return reach * height / own.height;
}

}  // namespace

// Null when nobody leads the party or the lead is not a BAgent, so callers test the result before
// using it.
BAgent* BPlayerInput::Lead() { return dynamic_cast<BAgent*>(BattleManager::PlayerPartyLead()); }

// ---- the four battle inputs

void BPlayerInput::OnAttackPressed() {
    // Set ahead of the checks, so a lesson waiting for any input also sees a press that is then
    // refused.
    BTutorialManager::InputPressed = true;
    if (BTutorialManager::ForceDisableAttack || !BattleManager::InBattle()) return;
    BTutorialManager::AttackInputPressed = true;
    if (BAgent* lead = Lead()) lead->OnAttackPressed();
}

void BPlayerInput::OnAttackReleased() {
    // Unlike the press, the release does not ask ForceDisableAttack: a hold begun before a lesson
    // switched attacking off can still be ended.
    if (!BattleManager::InBattle()) return;
    BTutorialManager::AttackInputPressed = false;
    if (BAgent* lead = Lead()) lead->OnAttackReleased();
}

void BPlayerInput::OnBlockPressed() {
    BTutorialManager::InputPressed = true;
    if (BTutorialManager::ForceDisableBlock || !BattleManager::InBattle()) return;
    // Follows the hold, from here to OnBlockReleased, and is set even when there is no lead to
    // receive the block.
    BTutorialManager::BlockInputIsDown = true;
    if (BAgent* lead = Lead()) lead->OnBlockPressed();
}

void BPlayerInput::OnBlockReleased() {
    if (!BattleManager::InBattle()) return;
    BTutorialManager::BlockInputIsDown = false;
    if (BAgent* lead = Lead()) lead->OnBlockReleased();
}

void BPlayerInput::LaunchGirlSelectOverlay() {
    if (BattleManager::InBattle()) {
        BattleManager::SwitchPlayerMidBattle();
        return;
    }
    // Opening the picker enters CharacterSwap: from a battle that is starting, the battle would
    // never begin, and from an ending one the next step of the state machine would be lost.
    if (!BattleManager::InNavigation()) return;
    BGirlSelectOverlay::SpawnGirlSelect(false, false);
}

// ---- life cycle

void BPlayerInput::Awake() {
    // The component that woke last is the one Instance returns.
    instance = this;
    // The desktop controls read the frame's input, which the router takes in.
    GetWorld().System<engine::PointerRouter>();
    BindButtons();
    // The handler keeps a Ref and looks it up at each call, so a language change that arrives
    // after this component is gone does nothing.
    const engine::Ref<BPlayerInput> self(this);
    languageChanged = engine::ScopedConnection(engine::Localization::Current().LanguageChanged,
                                               [self](const std::string&) {
                                                   if (BPlayerInput* input = self.Get()) input->ShowAttackTerm();
                                               });
    // The event reports only later changes, so the label is filled once here in the current
    // language.
    ShowAttackTerm();
}

// Jumps straight to the navigation layout, so no slide is seen when the scene opens.
void BPlayerInput::Start() { SwitchToNavUI(true); }

void BPlayerInput::OnDestroy() {
    // Cleared only while it still points here; otherwise a newer instance that has taken over
    // would be lost.
    if (instance == this) instance = nullptr;
}

// The handlers live on the buttons and die with them; each looks this input up again.
void BPlayerInput::BindButtons() {
    const engine::Ref<BPlayerInput> self(this);
    if (engine::Button* attack = attackButton.Get()) {
        attack->onPointerDown.Add([self](const engine::PointerEventData&) {
            if (BPlayerInput* input = self.Get()) {
                // This path does not go through PressFrom, so it marks the source itself; without
                // the mark the release below would be dropped.
                input->attackButtonHeld.held = true;
                input->OnAttackPressed();
            }
        });
        // Serves both up and exit, so dragging off the button ends the press. Lifting the finger
        // afterwards finds held already false and does not release a second time.
        const auto release = [self](const engine::PointerEventData&) {
            if (BPlayerInput* input = self.Get()) input->ReleaseFrom(input->attackButtonHeld, true);
        };
        attack->onPointerUp.Add(release);
        attack->onPointerExit.Add(release);
    }
    if (engine::Button* block = blockButton.Get()) {
        block->onPointerDown.Add([self](const engine::PointerEventData&) {
            if (BPlayerInput* input = self.Get()) {
                input->blockButtonHeld.held = true;
                input->OnBlockPressed();
            }
        });
        const auto release = [self](const engine::PointerEventData&) {
            if (BPlayerInput* input = self.Get()) input->ReleaseFrom(input->blockButtonHeld, false);
        };
        block->onPointerUp.Add(release);
        block->onPointerExit.Add(release);
    }
}

// ---- every frame

void BPlayerInput::Update() {
    // Runs ahead of the back key, so this frame's presses are judged by the state before Pause is
    // called.
    ReadDesktopControls();

    BPauseOverlay* pause = BPauseOverlay::Instance();
    // The back key opens the pause only when no overlay is up, so it never stacks the pause on top
    // of another one.
    if (ControlBindings::BackDown() && pause && !BPauseOverlay::IsPaused &&
        BTutorialManager::AllowedToPause && !BBaseOverlay::AnyOpen())
        pause->Pause();
}

// Asked for presses only. Releases skip it, so a key let go during a pause or under an overlay
// still clears its held mark.
bool BPlayerInput::DesktopControlsLive() const {
    return BattleManager::InBattle() && !BPauseOverlay::IsPaused && !BBaseOverlay::AnyOpen();
}

void BPlayerInput::PressFrom(HeldSource& _source, const engine::Ref<engine::Button>& _button, bool _attack) {
    // The keys and mouse buttons stand for the on-screen buttons: while one is switched off (at a
    // battle's start, during a stun, in a lesson) its key does nothing either.
    if (_source.held || !DesktopControlsLive() || !Interactable(_button)) return;
    // Marked only once the checks have passed: a refused press leaves the source free, and its
    // later release is ignored.
    _source.held = true;
    if (_attack) OnAttackPressed();
    else OnBlockPressed();
}

void BPlayerInput::ReleaseFrom(HeldSource& _source, bool _attack) {
    if (!_source.held) return;
    // Cleared before the call and even outside battle, where the call itself does nothing, so the
    // source can take its next press.
    _source.held = false;
    if (_attack) OnAttackReleased();
    else OnBlockReleased();
}

void BPlayerInput::ReadDesktopControls() {
    using engine::Input;
    // A tap that goes down and up between two frames still presses before it releases.
    if (ControlBindings::Down(GameAction::Attack)) PressFrom(attackKey, attackButton, true);
    if (ControlBindings::Up(GameAction::Attack)) ReleaseFrom(attackKey, true);
    if (ControlBindings::Down(GameAction::Block)) PressFrom(blockKey, blockButton, false);
    if (ControlBindings::Up(GameAction::Block)) ReleaseFrom(blockKey, false);

    // The events are handled in the order they came, so several clicks within one frame each give
    // their own press and release.
    for (const engine::PointerEvent& event : Input::PointerEvents()) {
        if (event.pointerId != MouseId) continue;
        if (event.button != LeftMouseButton && event.button != RightMouseButton) continue;
        const bool attack = event.button == LeftMouseButton;
        // Keys and mouse buttons have separate marks, so letting go of one never clears the hold
        // of the other.
        HeldSource& source = attack ? attackMouse : blockMouse;
        switch (event.type) {
            case engine::PointerEvent::Type::Down: {
                // A press on UI belongs to that UI (a button, an overlay); only a press on the
                // battle scene itself is an attack or block. Checked per event: the router's
                // over-UI flag only tells about the frame's last one.
                const engine::PointerHit hit = GetWorld().System<engine::PointerRouter>().Raycast(event.screenPosition);
                if (!hit.IsUI()) PressFrom(source, attack ? attackButton : blockButton, attack);
                break;
            }
            case engine::PointerEvent::Type::Up:
                // No raycast here: a press that began on the scene may end over a button or an
                // overlay and must still be released.
                ReleaseFrom(source, attack);
                break;
            case engine::PointerEvent::Type::Move:
                break;
        }
    }
}

// ---- layouts

void BPlayerInput::Slide(const engine::Ref<engine::RectTransform>& _group, engine::TweenHandle& _slide, float _y,
                         bool _outBack, bool _now) {
    // A group that is not wired is skipped here. Callers that look it up first do so because they
    // need its size for the target.
    engine::RectTransform* group = _group.Get();
    if (!group) return;
    // A newer slide of the same group replaces the running one, so the last call decides where it rests.
    _slide.Kill();
    const engine::Ref<engine::RectTransform> rect(group);
    // Coming in with OutBack, a group overshoots its resting place and settles; leaving with
    // InBack, it first pulls back a little. Getter and setter look the group up on each use, as it
    // may be destroyed during the slide.
    _slide = GetWorld()
                 .System<engine::TweenSystem>()
                 .To<float>(
                     &group->gameObject(), [rect] { return rect ? rect->anchoredPosition.y : 0.0f; },
                     [rect](float _value) {
                         if (engine::RectTransform* live = rect.Get()) live->anchoredPosition.y = _value;
                     },
                     _y, SlideTime)
                 .SetEase(_outBack ? engine::Ease::OutBack : engine::Ease::InBack)
                 .SetUnscaled();
    // An immediate switch uses the same tween and finishes it at once, so both ways end at the
    // same position.
    if (_now) _slide.Complete();
}

void BPlayerInput::SwitchToBattleUI(bool _now) {
    // The navigation group leaves upwards by its own height: at 120 units high its y goes to 120.
    // Zero is the resting place of every group.
    if (engine::RectTransform* nav = navOnlyHUD.Get()) Slide(navOnlyHUD, navSlide, Height(*nav), false, _now);
    Slide(battleOnlyHUD, battleSlide, 0.0f, true, _now);
}

void BPlayerInput::SwitchToNavUI(bool _now) {
    Slide(navOnlyHUD, navSlide, 0.0f, true, _now);
    if (engine::RectTransform* battle = battleOnlyHUD.Get()) {
        // The battle group leaves downwards, by the height of its first child when that has a
        // RectTransform, else by its own. A group 300 high with a first child of 180 goes to y
        // -180, so changing the order of the children changes the distance.
        float depth = Height(*battle);
        if (battle->transform().ChildCount() > 0)
            if (const auto* first = battle->transform().GetChild(0)->gameObject().GetComponent<engine::RectTransform>())
                depth = Height(*first);
        Slide(battleOnlyHUD, battleSlide, -depth, false, _now);
    }
}

void BPlayerInput::FadeGraphic(engine::Graphic& _graphic, float _alpha) {
    // Only the alpha is written, leaving the rest of the colour to others. The handle joins
    // healthFades so the next layout change can stop the fade.
    const engine::Ref<engine::Graphic> graphic(&_graphic);
    healthFades.push_back(GetWorld()
                              .System<engine::TweenSystem>()
                              .To<float>(
                                  &_graphic, [graphic] { return graphic ? graphic->color.a : 0.0f; },
                                  [graphic](float _a) {
                                      if (engine::Graphic* live = graphic.Get()) live->color.a = _a;
                                  },
                                  _alpha, SlideTime)
                              .SetEase(engine::Ease::Linear)
                              .SetUnscaled());
}

void BPlayerInput::SwitchToSuperUI() {
    // The top row goes up and the bottom row down, each by its measured depth. This comes before
    // the search for the enemy, so the rows leave even when there is no enemy lead or health
    // canvas.
    if (engine::RectTransform* top = topButtonGroup.Get())
        Slide(topButtonGroup, topSlide, OutOfSightDepth(*top, true), false, false);
    if (engine::RectTransform* bottom = bottomButonGroup.Get())
        Slide(bottomButonGroup, bottomSlide, -OutOfSightDepth(*bottom, false), false, false);

    BattleCombatant* enemy = BattleManager::EnemyPartyLead();
    if (!enemy) return;
    engine::Transform* canvas = enemy->transform().Find(EnemyHealthCanvasName);
    if (!canvas) return;
    // Older fades are stopped first; two running on one graphic would both write its alpha.
    for (const engine::TweenHandle& fade : healthFades) fade.Kill();
    healthFades.clear();
    for (engine::Graphic* graphic : canvas->gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        // Asked twice in a row, the alpha to come back to is still the one from before the first time.
        const auto known = std::find_if(uiAlphaMapping.begin(), uiAlphaMapping.end(),
                                        [graphic](const auto& _entry) { return _entry.first == graphic; });
        if (known == uiAlphaMapping.end()) uiAlphaMapping.emplace_back(graphic, graphic->color.a);
        FadeGraphic(*graphic, 0.0f);
    }
}

void BPlayerInput::SwitchFromSuperUI() {
    Slide(topButtonGroup, topSlide, 0.0f, true, false);
    Slide(bottomButonGroup, bottomSlide, 0.0f, true, false);
    for (const engine::TweenHandle& fade : healthFades) fade.Kill();
    healthFades.clear();
    // The enemy may have been destroyed in the meantime; graphics that no longer exist are passed
    // over.
    for (const auto& [graphic, alpha] : uiAlphaMapping)
        if (engine::Graphic* live = graphic.Get()) FadeGraphic(*live, alpha);
    uiAlphaMapping.clear();
}

// ---- buttons

void BPlayerInput::DisableAttackButton() { SetInteractable(attackButton, false); }
void BPlayerInput::EnableAttackButton() { SetInteractable(attackButton, true); }
void BPlayerInput::DisableBlockButton() { SetInteractable(blockButton, false); }
void BPlayerInput::EnableBlockButton() { SetInteractable(blockButton, true); }

void BPlayerInput::ApplyGiftVisibility(bool _disable) {
    // Switching a group on or off does not touch its slide position, so it comes back wherever the
    // layout calls have put it. The bottom row is not switched here.
    SetGroupActive(navOnlyHUD, !_disable);
    SetGroupActive(battleOnlyHUD, !_disable);
    SetGroupActive(topButtonGroup, !_disable);
}

void BPlayerInput::DisableHUDForGiftOverlay(bool _disable, float _delay) {
    // Killed ahead of both branches, so an immediate call cancels a waiting one too: after (true,
    // 2) and then (false, 0) within those two seconds, the groups stay shown.
    giftSequence.Kill();
    if (_delay <= 0.0f) {
        ApplyGiftVisibility(_disable);
        return;
    }
    const engine::Ref<BPlayerInput> self(this);
    giftSequence = GetWorld().System<engine::TweenSystem>().CreateSequence(this);
    giftSequence.AppendInterval(_delay)
        .AppendCallback([self, _disable] {
            if (BPlayerInput* input = self.Get()) input->ApplyGiftVisibility(_disable);
        })
        .SetUnscaled();
}

// ---- anchors

engine::Vec2 BPlayerInput::AnchorPosition(const engine::Ref<engine::GameObject>& _anchor) const {
    const engine::GameObject* anchor = _anchor.Get();
    if (!anchor) return {};
    const engine::RectTransform* rect = anchor->GetComponent<engine::RectTransform>();
    // An anchor without a RectTransform already stands in the world, so its position needs no
    // conversion by the camera.
    if (!rect) return anchor->transform().GetPosition();
    const engine::Vec2 screen = rect->GetScreenRect().Center();
    if (const engine::Camera2D* camera = engine::Camera2D::Main()) return camera->ScreenToWorld(screen);
    return screen;
}

engine::Vec2 BPlayerInput::StaminaBarPosition() const { return AnchorPosition(staminaPointerLocation); }
engine::Vec2 BPlayerInput::CharacterSwapPosition() const { return AnchorPosition(characterSwapPointerLocation); }
engine::Vec2 BPlayerInput::TimerPosition() const { return AnchorPosition(timerPointerLocation); }

// ---- the aura

void BPlayerInput::ShowAttackTerm() {
    // The term is kept rather than the translated text, so a language change can translate it
    // again, for the aura as well.
    if (engine::UIText* label = attackText.Get()) label->text = engine::Localization::Current().Translate(attackTerm);
}

void BPlayerInput::SetAttackTextForAura() {
    const engine::Ref<engine::UIImage> glow = attackGlow;
    if (engine::UIImage* live = glow.Get()) live->gameObject().SetActive(false);
    attackTerm = AuraTerm;
    ShowAttackTerm();
    // A pulse that loops for ever has no end to jump to: killing it runs its reset.
    textTween.Kill(true);
    // Must follow the kill: the reset of an earlier pulse hides the glow, so showing it sooner
    // would leave it dark.
    if (engine::UIImage* live = glow.Get()) live->gameObject().SetActive(true);

    engine::UIText* label = attackText.Get();
    // Without a label there is nothing to pulse, but the glow stays on.
    if (!label) return;
    const engine::Ref<engine::UIText> text(label);
    // One way takes 0.05 seconds, so a full beat from 1 to 1.05 and back takes 0.1. The loop ends
    // only when textTween is killed, and OnKill then restores the scale and hides the glow.
    textTween = engine::TweenScale(label->transform(), AuraPulseScale, AuraPulseTime)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .OnKill([text, glow] {
                        if (engine::UIText* live = text.Get()) live->transform().localScale = {1.0f, 1.0f};
                        if (engine::UIImage* live = glow.Get()) live->gameObject().SetActive(false);
                    });
}

}  // namespace game
