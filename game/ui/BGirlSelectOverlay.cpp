/*
 * Shows the heroine picker, applies the choice and hides the picker again. One instance is reused:
 * it stays inactive between openings, and each activation runs OnEnable, which resets the pick and
 * close flags, sets up the buttons and slides them in. A pick or the escape key leads to Close,
 * which plays the exit animation and deactivates the object; OnDisable then restores the buttons
 * for the next opening. Callers can take over two steps, setting the active heroine and closing,
 * through flags passed to SpawnGirlSelect.
 */
#include "game/ui/BGirlSelectOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformShakes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/ui/BOverlayParallax.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"

namespace game {

namespace {

constexpr float ContainerPopTime = 0.02f;
constexpr float ButtonsInDelay = 0.45f;
// On the way out the buttons leave at 0.15 s and the background starts to fade at 0.45 s, so with
// equal durations the fade ends 0.3 s after the slides.
constexpr float ButtonsOutDelay = 0.15f;
constexpr float BackgroundOutDelay = 0.45f;
constexpr float ParallaxStopTime = 0.3f;
constexpr float PulseScale = 0.95f;
constexpr float PulseTime = 0.7f;
// Negative, so the picked button is first pressed inwards by a tenth and then swings back.
constexpr engine::Vec2 PickPunch{-0.1f, -0.1f};
constexpr float PickPunchTime = 0.75f;
constexpr float PictureHitAlpha = 0.1f;

// None gives 0, which ApplyEnableRules treats as unavailable.
float HealthOf(Alien _heroine) {
    switch (_heroine) {
        case Alien::Cinderjack: return PlayerManager::CinderjackHealth;
        case Alien::Zipstreak: return PlayerManager::ZipstreakHealth;
        case Alien::Voltcrag: return PlayerManager::VoltcragHealth;
        case Alien::None: break;
    }
    return 0.0f;
}

engine::RectTransform* RectOf(engine::GameObject& _widget) { return _widget.GetComponent<engine::RectTransform>(); }

// Half the design width plus half the widget: just beyond the screen edge.
float OffscreenX(const engine::RectTransform& _rect) {
    // With a design width of 1000 and a widget 200 wide this is 600: a centred widget then begins
    // exactly at the edge, at 500. The slides use the negative value for the left side.
    return engine::Camera2D::DesignWidth / 2.0f + _rect.sizeDelta.x / 2.0f;
}

}  // namespace

// StartCharacterSwap is called only once a picker is known to exist, so a failed spawn leaves the
// battle state alone. The flags must be stored before the object is activated, because OnEnable
// reads them. A first-time opening is activated on the next frame and without the menu sound.
BGirlSelectOverlay* BGirlSelectOverlay::SpawnGirlSelect(bool _firstTime, bool _hideCloseButton,
                                                        bool _callerWillCallSetActiveGirl, bool _callerWillCloseOverlay) {
    BGirlSelectOverlay* overlay = Instance();
    if (!overlay) {
        if (engine::GameObject* made = engine::Templates::Instantiate(TemplatePath))
            overlay = made->GetComponentInChildren<BGirlSelectOverlay>(true);
    }
    if (!overlay) {
        engine::Log::Error("no heroine picker in the scene and the template '{}' gives none", TemplatePath);
        return nullptr;
    }
    BattleManager::StartCharacterSwap();
    overlay->firstTime = _firstTime;
    overlay->hideCloseButton = _hideCloseButton;
    overlay->CallerWillCallSetActiveGirl = _callerWillCallSetActiveGirl;
    overlay->CallerWillCloseOverlay = _callerWillCloseOverlay;
    engine::GameObject& object = overlay->gameObject();
    // An opening while the picker is still up (or closing) starts over as a fresh opening.
    object.SetActive(false);
    if (_firstTime) {
        const engine::Ref<engine::GameObject> target(&object);
        object.GetWorld().RunNextFrame([target] {
            if (engine::GameObject* live = target.Get()) live->SetActive(true);
        });
    } else {
        object.SetActive(true);
        PlayMenuInSound();
    }
    return overlay;
}

// The instance outlives each opening, so its existence alone says nothing; the active state
// decides.
bool BGirlSelectOverlay::IsShowing() {
    const BGirlSelectOverlay* overlay = Instance();
    return overlay && overlay->gameObject().ActiveInHierarchy();
}

// The counterpart of the _callerWillCloseOverlay flag: Pick leaves the picker open and the caller
// ends it here. The flag is cleared first, so a repeated call does nothing.
void BGirlSelectOverlay::CloseIfCallerWillClose() {
    BGirlSelectOverlay* overlay = Instance();
    if (!overlay || !overlay->CallerWillCloseOverlay) return;
    overlay->CallerWillCloseOverlay = false;
    if (overlay->gameObject().ActiveInHierarchy()) overlay->Close(true);
}

void BGirlSelectOverlay::Awake() {
    BBaseOverlay::Awake();
    instance = this;
    // Scales and positions are recorded before animateOutScaleInstant and before any slide or
    // pulse, so the maps hold the resting layout that later animations return to.
    for (const Choice& choice : Choices()) {
        engine::GameObject& widget = choice.button->gameObject();
        buttonScales[&widget] = widget.transform().localScale;
    }
    for (engine::GameObject* widget : Widgets())
        if (const engine::RectTransform* rect = RectOf(*widget)) anchoredX[widget] = rect->anchoredPosition.x;
    canvas = gameObject().GetComponentInChildren<engine::Canvas>(true);
    parallax = gameObject().GetComponentInChildren<BOverlayParallax>(true);
    animateOutScaleInstant();
    gameObject().SetActive(false);
}

void BGirlSelectOverlay::Start() {
    // Makes the faint parts of a picture, below 0.1 alpha, ignore taps.
    for (const Choice& choice : Choices())
        if (choice.image) choice.image->alphaHitTestMinimumThreshold = PictureHitAlpha;
}

void BGirlSelectOverlay::OnDestroy() {
    CallerWillCallSetActiveGirl = false;
    CallerWillCloseOverlay = false;
    if (instance.Get() == this) instance = nullptr;
}

// A heroine whose button is unwired is left out, so users of the list need no check on button, but
// image may be null.
std::vector<BGirlSelectOverlay::Choice> BGirlSelectOverlay::Choices() const {
    std::vector<Choice> choices;
    const auto add = [&](const engine::Ref<engine::Button>& _button, const engine::Ref<engine::UIImage>& _image, Alien _who) {
        if (engine::Button* button = _button.Get()) choices.push_back({button, _image.Get(), _who});
    };
    add(corabel, corabelImage, Alien::Cinderjack);
    add(nimette, nimetteImage, Alien::Zipstreak);
    add(grettal, grettalImage, Alien::Voltcrag);
    return choices;
}

std::vector<engine::GameObject*> BGirlSelectOverlay::Widgets() const {
    std::vector<engine::GameObject*> widgets;
    if (LocalizedText* text = header.Get()) widgets.push_back(&text->gameObject());
    for (const Choice& choice : Choices()) widgets.push_back(&choice.button->gameObject());
    return widgets;
}

// firstTime skips ApplyEnableRules, because nobody is unlocked or active yet in that case and the
// rules would lock the choices. It also hides the close button, which makes onEscape do nothing.
void BGirlSelectOverlay::OnEnable() {
    BBaseOverlay::OnEnable();
    hasCalledClose = false;
    Selected = Alien::None;
    engine::Canvas* own = canvas.Get();
    LocalizedText* title = header.Get();
    if (firstTime) {
        if (own) own->sortingOrder = FirstTimeSortingOrder;
        if (title) title->SetTerm(chooseStartingCharacter);
    } else {
        ApplyEnableRules();
        if (own) own->sortingOrder = SortingOrder;
        if (title) title->SetTerm(chooseCharacter);
    }
    if (engine::GameObject* close = closeButton.Get()) close->SetActive(!firstTime && !hideCloseButton);
    AnimateIn();
}

void BGirlSelectOverlay::ApplyEnableRules() {
    const Alien active = PlayerManager::GetActiveAlien();
    for (const Choice& choice : Choices()) {
        const bool available = PlayerManager::IsGirlUnlocked(choice.heroine) && HealthOf(choice.heroine) > 0.0f;
        choice.button->interactable = available;
        if (choice.image) choice.image->color = available ? engine::Color::White() : engine::Color::Black();
        if (choice.heroine != active) continue;
        choice.button->interactable = false;
        engine::TweenScale(choice.button->transform(), PulseScale, PulseTime)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUnscaled();
    }
}

// The tweens are killed before the scales are restored, or a running pulse or punch could
// overwrite them.
void BGirlSelectOverlay::OnDisable() {
    KillWidgetTweens();
    for (const Choice& choice : Choices()) {
        choice.button->interactable = true;
        if (const auto scale = buttonScales.find(&choice.button->gameObject()); scale != buttonScales.end())
            choice.button->transform().localScale = scale->second;
    }
}

// Movement and scale tweens are addressed through the game object, the background's colour tweens
// through the image itself. The background matters most: Close hangs its final step on that fade.
void BGirlSelectOverlay::KillWidgetTweens() {
    engine::TweenSystem& tweens = GetWorld().System<engine::TweenSystem>();
    for (engine::GameObject* widget : Widgets()) tweens.Kill(widget);
    if (engine::GameObject* close = closeButton.Get()) tweens.Kill(close);
    if (engine::GameObject* panel = container.Get()) tweens.Kill(panel);
    if (engine::UIImage* image = bg.Get()) tweens.Kill(image);
}

void BGirlSelectOverlay::AnimateIn() {
    if (engine::UIImage* image = bg.Get()) {
        GetWorld().System<engine::TweenSystem>().Kill(image);
        TweenGraphicColor(*image, bgColor, tweenTime).SetEase(engine::Ease::Linear).SetUnscaled();
    }
    if (engine::GameObject* panel = container.Get())
        engine::TweenScale(panel->transform(), localScale, ContainerPopTime).SetDelay(tweenTime).SetUnscaled();
    if (BOverlayParallax* drift = parallax.Get()) drift->StartMotion(tweenTime);
    if (LocalizedText* title = header.Get()) SlideInFromLeft(title->gameObject(), tweenTime);
    if (engine::GameObject* close = closeButton.Get()) {
        close->transform().localScale = {0.0f, 0.0f};
        engine::TweenScale(close->transform(), 1.0f, tweenTime)
            .SetDelay(tweenTime)
            .SetEase(engine::Ease::OutBack)
            .SetUnscaled();
    }
    for (const Choice& choice : Choices()) SlideInFromLeft(choice.button->gameObject(), ButtonsInDelay);
}

// Returns the handle of the background fade so that Close can wait for it. Without a background
// the handle is empty and there is nothing to wait for.
engine::TweenHandle BGirlSelectOverlay::AnimateOut() {
    if (LocalizedText* title = header.Get()) SlideOutToRight(title->gameObject(), 0.0f);
    if (engine::GameObject* close = closeButton.Get()) {
        close->transform().localScale = {1.0f, 1.0f};
        engine::TweenScale(close->transform(), 0.0f, tweenTime).SetEase(engine::Ease::InBack).SetUnscaled();
    }
    for (const Choice& choice : Choices()) SlideOutToRight(choice.button->gameObject(), ButtonsOutDelay);
    if (engine::GameObject* panel = container.Get())
        engine::TweenScale(panel->transform(), 0.0f, ContainerPopTime).SetDelay(BackgroundOutDelay).SetUnscaled();
    engine::UIImage* image = bg.Get();
    if (!image) return {};
    // Set to the full colour first, so the fade out starts from there even if the fade in was cut
    // short.
    image->color = bgColor;
    return TweenGraphicAlpha(*image, 0.0f, tweenTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(BackgroundOutDelay)
        .SetUnscaled();
}

// The resting position was recorded in Awake for every widget with a rect. The check above the
// lookup matters, because indexing the map with an unknown widget would insert a position of 0.
void BGirlSelectOverlay::SlideInFromLeft(engine::GameObject& _widget, float _delay) {
    engine::RectTransform* rect = RectOf(_widget);
    if (!rect) return;
    TweenAnchoredX(*rect, -OffscreenX(*rect), anchoredX[&_widget], tweenTime)
        .SetDelay(_delay)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled();
}

void BGirlSelectOverlay::SlideOutToRight(engine::GameObject& _widget, float _delay) {
    engine::RectTransform* rect = RectOf(_widget);
    if (!rect) return;
    TweenAnchoredX(*rect, anchoredX[&_widget], OffscreenX(*rect), tweenTime)
        .SetDelay(_delay)
        .SetEase(engine::Ease::InBack)
        .SetUnscaled();
}

void BGirlSelectOverlay::Pick(Alien _heroine) {
    // One pick per opening: the buttons lock at once, and a late call changes nothing.
    if (Selected != Alien::None || hasCalledClose) return;
    const Alien active = PlayerManager::GetActiveAlien();
    // Choosing the heroine who is already active skips the unlocking, activation and save, but
    // still plays the sound and closes.
    if (active == Alien::None || _heroine != active) {
        if (firstTime) {
            PlayerManager::UnlockGirl(_heroine);
            PlayerManager::HealAllGirls();
        }
        // The caller takes over both activation and saving here, so a first-time unlock made above
        // is not saved by the picker in that case. The flag is used up by one pick.
        if (CallerWillCallSetActiveGirl) {
            CallerWillCallSetActiveGirl = false;
        } else {
            PlayerManager::SetActiveGirl(_heroine);
            SaveLoadManager::Save();
        }
    }
    PlayButtonBigSound();
    Selected = _heroine;
    engine::TweenSystem& tweens = GetWorld().System<engine::TweenSystem>();
    engine::Button* picked = nullptr;
    for (const Choice& choice : Choices()) {
        tweens.Kill(&choice.button->gameObject(), true);
        choice.button->interactable = false;
        if (choice.heroine == _heroine) picked = choice.button;
    }
    if (picked) {
        // The pulse may have left the button between 0.95 and its full size; the punch has to
        // start from the recorded scale.
        picked->transform().localScale = buttonScales[&picked->gameObject()];
        engine::TweenHandle punch = engine::PunchScale(picked->transform(), PickPunch, PickPunchTime, 10, 1.0f).SetUnscaled();
        // The picker closes when the punch has played out, unless the caller has kept that step
        // for CloseIfCallerWillClose.
        if (!CallerWillCloseOverlay) {
            const engine::Ref<BGirlSelectOverlay> self(this);
            punch.OnComplete([self] {
                if (BGirlSelectOverlay* overlay = self.Get()) overlay->Close(false);
            });
        }
    } else if (!CallerWillCloseOverlay) {
        Close(false);
    }
    if (BattleManager::CurrentGameState() != GameState::Limbo) PlaySelectedVoice(_heroine);
}

void BGirlSelectOverlay::PlaySelectedVoice(Alien _heroine) const {
    const std::vector<Clip>* lines = nullptr;
    switch (_heroine) {
        case Alien::Cinderjack: lines = &cinderjackSelectedVO; break;
        case Alien::Zipstreak: lines = &zipstreakSelectedVO; break;
        case Alien::Voltcrag: lines = &voltcragSelectedVO; break;
        case Alien::None: return;
    }
    if (lines->empty()) return;
    // Relies on Range leaving out its upper bound: with three lines the index is 0, 1 or 2. The
    // empty list was ruled out above.
    const Clip& line = (*lines)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lines->size())))];
    BAudioManager::Instance()->CreateAndPlayAudio(line, false, 1.0f);
}

// hasCalledClose lets one close run per opening, and OnEnable clears it. The object stays active
// until the exit animation is over, and finish looks the overlay up through a Ref, as it may be
// destroyed by then.
void BGirlSelectOverlay::Close(bool _playMenuOut) {
    if (hasCalledClose) return;
    hasCalledClose = true;
    if (BOverlayParallax* drift = parallax.Get()) drift->StopMotion(ParallaxStopTime);
    const engine::Ref<BGirlSelectOverlay> self(this);
    const auto finish = [self] {
        BGirlSelectOverlay* overlay = self.Get();
        if (!overlay) return;
        // Only the swap this picker began ends in Navigation: a battle the state machine has
        // resumed meanwhile (a fast hand-over) must not be thrown out of Battle by a late close.
        if (!overlay->firstTime && BattleManager::CurrentGameState() == GameState::CharacterSwap)
            BattleManager::SetCurrentGameState(GameState::Navigation);
        overlay->gameObject().SetActive(false);
    };
    engine::TweenHandle closing = AnimateOut();
    if (closing.IsActive()) closing.OnComplete(finish);
    else finish();
    if (_playMenuOut) PlayMenuOutSound();
}

// Escape works only where the close button is offered and a heroine is active, so a forced choice
// cannot be skipped.
void BGirlSelectOverlay::onEscape() {
    const engine::GameObject* close = closeButton.Get();
    if (close && close->ActiveSelf() && PlayerManager::GetActiveAlien() != Alien::None) Close(false);
}

}  // namespace game
