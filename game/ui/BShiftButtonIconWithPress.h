#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The pressed look of a button: while it is held, a pressed icon (and label) stand in for the
// unpressed ones. Bind ShiftIconDown and ShiftIconUp to the button's pointer-down and pointer-up.
class BShiftButtonIconWithPress : public engine::Component {
public:
    bool disableIconShifting = false;
    bool disableTextShifting = false;
    // Each optional; the text pair only swaps when both are set.
    engine::Ref<engine::GameObject> unpressedIcon;
    engine::Ref<engine::GameObject> pressedIcon;
    engine::Ref<engine::GameObject> unpressedText;
    engine::Ref<engine::GameObject> pressedText;

    // Shows the pressed look; nothing while the button on this object is not interactable.
    void ShiftIconDown();
    // Shows the unpressed look again. It does so even when the button stopped being interactable
    // during the press, so a button switched off mid-press does not stay pressed.
    void ShiftIconUp();

protected:
    void Awake() override;

private:
    void Show(bool _pressed);

    engine::Ref<engine::Button> btn;
};

}  // namespace game
