#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class BControlsPanel;
class BOverlayParallax;
class BTitleOverlay;
class LocalizedText;

// The options opened from the title: the options panel (settings, credits, rate us, privacy and
// terms, the developer panel) and the settings panel beside it (the mute switches, notifications,
// language, the controls panel, reduced flashing, the screen shake, the data reset). Panels slide sideways by the canvas width; taps wait while one
// moves. Progress is saved whenever a panel closes. Resident in the title scene, hidden until
// LaunchOptionsOverlay.
class BOptionsAndSettingsOverlay : public BBaseOverlay {
public:
    static constexpr engine::Ease panelMotionTween = engine::Ease::InOutBack;
    static constexpr float PanelMoveTime = 0.5f;

    // The name of the store that installed the game; empty on the desktop, where none does.
    static inline std::string InstallerName;

    static BOptionsAndSettingsOverlay* Instance() { return instance.Get(); }
    // The game's page in the store that installed it: the Amazon one when the installer's name,
    // lower-cased, holds "amazon", else the other (both are settings).
    static const std::string& RateUsAddress(std::string_view _installer);
    // Shows the overlay when it is hidden; the live overlay, or null when the scene has none.
    static BOptionsAndSettingsOverlay* LaunchOptionsOverlay();

    engine::Ref<BTitleOverlay> TitleOverlay;
    engine::Ref<engine::RectTransform> optionsOverlay;
    engine::Ref<engine::RectTransform> settingsOverlay;
    engine::Ref<engine::RectTransform> languageOverlay;
    // The controls panel, reached from the settings like they are from the options.
    engine::Ref<engine::RectTransform> controlsOverlay;
    engine::Ref<BControlsPanel> controlsPanel;
    // The labels of the reduced flashing and screen shake switches.
    engine::Ref<LocalizedText> flashingText;
    engine::Ref<LocalizedText> shakeText;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> sfxButton;
    std::shared_ptr<const engine::Image> enabledMusic, disabledMusic, enabledSfx, disabledSfx;
    std::string notificationsOn = "Options/NotificationsOn";
    std::string notificationsOff = "Options/NotificationsOff";
    std::vector<engine::Ref<LocalizedText>> notificationTexts;
    std::string resetHeader = "Options/ResetHeader";
    std::string resetBody = "Options/ResetBody";
    std::string resetConfirm = "Options/ResetConfirm";
    // Width of the canvas's reference resolution: how far a panel travels.
    float canvasWidth = 2048.0f;
    engine::Ref<BOverlayParallax> parallax;
    bool inSettings = false;
    bool inControls = false;

    void OnSettings();
    void OnCloseSettings();
    void OnCloseOptions();
    void OnRateUs();
    void OnCredits();
    void OnTermsOfUse();
    void OnPrivacyPolicy();
    void OnDebug();
    void OnToggleMusicMute();
    void OnToggleSfxMute();
    void OnResetData();
    void OnNotifications();
    void OnControls();
    void OnCloseControls();
    void OnToggleReducedFlashing();
    void OnCycleShake();

    // A panel is moving (taps wait).
    bool Moving() const { return !allowedToClick; }

    void onEscape() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RefreshSoundButtons();
    void RefreshNotificationTexts();
    void RefreshComfortTexts();
    // Tweens the panel's x on game time; _done runs when it arrives.
    void MovePanel(engine::RectTransform* _panel, float _to, float _delay, std::function<void()> _done = {});
    std::function<void()> AllowClicks();

    static inline engine::Ref<BOptionsAndSettingsOverlay> instance;
};

}  // namespace game
