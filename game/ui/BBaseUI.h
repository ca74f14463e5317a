#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

// Base of every overlay and menu widget: the interface's shared sounds and the switch that turns
// every button of the scene off (while a full-screen advert plays) and back on as it was.
class BBaseUI : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr std::string_view ButtonForwardPath = "Audio/SFX/button_forward";
    static constexpr std::string_view ButtonBackwardPath = "Audio/SFX/button_back";
    static constexpr std::string_view ButtonBigPath = "Audio/SFX/button_big";
    static constexpr std::string_view MenuInPath = "Audio/SFX/menu_in";
    static constexpr std::string_view MenuOutPath = "Audio/SFX/menu_out";

    // Shared by every instance; loaded the first time any BBaseUI is created, each only while missing.
    static inline Clip buttonFwd;
    static inline Clip buttonBkwd;
    static inline Clip buttonBig;
    static inline Clip menuIn;
    static inline Clip menuOut;

    // The snapshot DisableAllButtons took: every button it found and the enabled flag each had.
    // Both empty while no snapshot is held.
    static inline std::vector<engine::Ref<engine::Button>> allButtons;
    static inline std::vector<bool> states;

    // One-shot 2D effects: forward and back at half volume, the others at full volume.
    static void PlayButtonForwardSound();
    static void PlayButtonBackwardSound();
    static void PlayButtonBigSound();
    static void PlayMenuInSound();
    static void PlayMenuOutSound();

    // Deselection look of a list item: every label under _backing turns black; a backing without
    // labels is hidden instead.
    static void OnUnSelect(engine::GameObject& _backing);
    // Every image of the button (its face and its icon) shows _sprite; nothing without one (a
    // switch's on and off looks).
    static void ShowSprite(engine::Button* _button, const std::shared_ptr<const engine::Image>& _sprite);

    // Remembers the enabled flag of every active button in the scene, then disables them all. A
    // snapshot already held is restored first, so nesting never leaves a button off for good.
    static void DisableAllButtons();
    // Gives every remembered button that still exists its flag back and drops the snapshot; does
    // nothing without one.
    static void EnableAllButtons();

protected:
    void Awake() override;

private:
    static void LoadSharedSounds();
    static void PlayEffect(const Clip& _clip, float _volume);
};

}  // namespace game
