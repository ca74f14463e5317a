#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class BAgent;

// The battle HUD's input: forwards the presses and releases of the attack and block controls
// (on-screen buttons, J / K, left / right mouse button) to the heroine leading the player party,
// slides the HUD between its navigation, battle and reduced layouts, switches the two battle
// buttons on and off, opens the heroine switch and, on the back key, the pause overlay. The
// combat rules themselves live in the agents. One instance, on the HUD's canvas.
class BPlayerInput : public engine::Component {
public:
    // Length of every slide and fade of the layouts, seconds of real time.
    static constexpr float SlideTime = 0.2f;
    // The attack label's pulse while the aura is up: scale and half period.
    static constexpr float AuraPulseScale = 1.05f;
    static constexpr float AuraPulseTime = 0.05f;
    // The localisation terms the attack label shows.
    static constexpr const char* AttackTerm = "Attack";
    static constexpr const char* AuraTerm = "Aura!";
    // The child of the enemy lead that holds its health display.
    static constexpr const char* EnemyHealthCanvasName = "Health Canvas";

    // The live instance, or null.
    static BPlayerInput* Instance() { return instance.Get(); }

    // Scene wiring, set by the template before the component wakes up.
    engine::Ref<engine::RectTransform> navOnlyHUD;
    engine::Ref<engine::RectTransform> battleOnlyHUD;
    engine::Ref<engine::RectTransform> topButtonGroup;
    engine::Ref<engine::RectTransform> bottomButonGroup;
    engine::Ref<engine::Button> blockButton;
    engine::Ref<engine::Button> attackButton;
    engine::Ref<engine::UIText> attackText;
    engine::Ref<engine::UIImage> attackGlow;
    // The running pulse of the attack label, or none.
    engine::TweenHandle textTween;
    engine::Ref<engine::GameObject> staminaPointerLocation;
    engine::Ref<engine::GameObject> characterSwapPointerLocation;
    engine::Ref<engine::GameObject> timerPointerLocation;
    // Each graphic of the enemy's health display with the alpha it had before the reduced layout
    // faded it out; empty outside the reduced layout.
    std::vector<std::pair<engine::Ref<engine::Graphic>, float>> uiAlphaMapping;

    // ---- the four battle inputs (the on-screen buttons, keys and mouse end up here); each tells
    // the tutorial's flags (InputPressed, AttackInputPressed, BlockInputIsDown)
    // Counts as an input press for the tutorial; reaches the heroine only in battle and while the
    // tutorial allows attacking.
    void OnAttackPressed();
    // Ignored outside battle.
    void OnAttackReleased();
    void OnBlockPressed();
    void OnBlockReleased();
    // In battle: the mid-battle heroine switch; in navigation: the heroine picker with its close
    // button. Nothing in the states between (a battle starting or ending, a picker already open).
    void LaunchGirlSelectOverlay();

    // ---- layouts; _now jumps to the end at once
    void SwitchToBattleUI(bool _now);
    void SwitchToNavUI(bool _now);
    // The reduced layout: the button rows slide wholly out of sight and the enemy's health display
    // fades out.
    void SwitchToSuperUI();
    void SwitchFromSuperUI();

    void DisableAttackButton();
    void EnableAttackButton();
    void DisableBlockButton();
    void EnableBlockButton();
    // After _delay seconds of real time the navigation group, the battle group and the top row are
    // shown exactly when _disable is false. A later call replaces one still waiting.
    void DisableHUDForGiftOverlay(bool _disable, float _delay);

    // World positions (through the main camera) of the three anchors of the tutorial's hand; the
    // screen point when there is no camera, zero when the anchor is missing.
    engine::Vec2 StaminaBarPosition() const;
    engine::Vec2 CharacterSwapPosition() const;
    engine::Vec2 TimerPosition() const;

    // The attack button announces the aura: "Aura!" on a pulsing label over the shown glow.
    void SetAttackTextForAura();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A source of presses that holds its press until its own release (the on-screen button, a
    // key, a mouse button), so a release only follows a press that was taken.
    struct HeldSource {
        bool held = false;
    };

    static BAgent* Lead();
    void BindButtons();
    void ShowAttackTerm();
    void ReadDesktopControls();
    // Whether the desktop controls may act now: in battle, not paused, no overlay open.
    bool DesktopControlsLive() const;
    // A key or mouse button of the desktop controls went down or up.
    void PressFrom(HeldSource& _source, const engine::Ref<engine::Button>& _button, bool _attack);
    void ReleaseFrom(HeldSource& _source, bool _attack);
    void Slide(const engine::Ref<engine::RectTransform>& _group, engine::TweenHandle& _slide, float _y, bool _outBack,
               bool _now);
    void FadeGraphic(engine::Graphic& _graphic, float _alpha);
    void ApplyGiftVisibility(bool _disable);
    engine::Vec2 AnchorPosition(const engine::Ref<engine::GameObject>& _anchor) const;

    static inline engine::Ref<BPlayerInput> instance;

    std::string attackTerm = AttackTerm;
    engine::ScopedConnection languageChanged;
    HeldSource attackButtonHeld;
    HeldSource blockButtonHeld;
    HeldSource attackKey;
    HeldSource blockKey;
    HeldSource attackMouse;
    HeldSource blockMouse;
    engine::TweenHandle navSlide;
    engine::TweenHandle battleSlide;
    engine::TweenHandle topSlide;
    engine::TweenHandle bottomSlide;
    std::vector<engine::TweenHandle> healthFades;
    engine::SequenceHandle giftSequence;
};

}  // namespace game
