#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The gameplay scene's pause overlay: a panel slides in from the right over a dimmed island and
// the game's time stands still while it shows (IsPaused). It offers resume, restart and quit (each
// asked again in a dialog), the two mute switches and the developer panel. Resident in the scene:
// it hides itself before its first frame and is shown by Pause (the HUD's pause button, or the
// back key through the player input).
class BPauseOverlay : public BBaseOverlay {
public:
    static constexpr float bgFadeTime = 0.2f;
    static constexpr float panelSlideTime = 0.5f;
    // Music level while paused, and back in the run.
    static constexpr float PausedMusicVolume = 0.2f;
    static constexpr float PlayingMusicVolume = 0.7f;

    static inline bool IsPaused = false;

    // The live overlay of the gameplay scene, or null.
    static BPauseOverlay* Instance() { return instance.Get(); }

    engine::Ref<engine::RectTransform> rightPanel;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::Button> sfxButton;
    std::shared_ptr<const engine::Image> enabledMusic, disabledMusic, enabledSfx, disabledSfx;
    std::string restartHeader = "Pause/RestartHeader";
    std::string restartBody = "Pause/RestartBody";
    std::string restartConfirm = "Pause/RestartConfirm";
    std::string exitHeader = "Pause/ExitHeader";
    std::string exitBody = "Pause/ExitBody";
    std::string exitConfirm = "Pause/ExitConfirm";
    // Anchored x of the panel on screen (as authored) and off it to the right.
    float rightPanelOnScreenAnchor = 0.0f;
    float rightPanelOffScreenAnchor = 0.0f;

    // Opens the overlay over the running game; refused while the party's screen transition plays
    // and while the tutorial does not allow pausing.
    void Pause();
    // Slides the panel out; the game runs again once the overlay has gone.
    void Resume();
    // Ask first, then start a new run, or leave for the workbench.
    void Restart();
    void Quit();
    void ToggleMusicMute();
    void ToggleSfxMute();
    void LaunchDebug();

    void onEscape() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshSoundButtons();
    void AskThenLeave(const std::string& _header, const std::string& _body, const std::string& _confirm,
                      std::string_view _scene);

    static inline engine::Ref<BPauseOverlay> instance;
    // The frame Pause opened the overlay in: the back press that opened it is not also its answer.
    std::uint64_t openedOnFrame = 0;
    // Set once the overlay has hidden itself before its first frame.
    bool ready = false;
};

}  // namespace game
