#include "game/ui/BShiftButtonIconWithPress.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& _object, bool _shown) {
    if (engine::GameObject* object = _object.Get()) object->SetActive(_shown);
}
}  // namespace

void BShiftButtonIconWithPress::Awake() { btn = gameObject().GetComponent<engine::Button>(); }

void BShiftButtonIconWithPress::ShiftIconDown() {
    if (const engine::Button* button = btn.Get(); button && !button->IsInteractable()) return;
    Show(true);
}

void BShiftButtonIconWithPress::ShiftIconUp() { Show(false); }

void BShiftButtonIconWithPress::Show(bool _pressed) {
    if (!disableIconShifting) {
        SetShown(unpressedIcon, !_pressed);
        SetShown(pressedIcon, _pressed);
    }
    if (unpressedText && pressedText && !disableTextShifting) {
        SetShown(unpressedText, !_pressed);
        SetShown(pressedText, _pressed);
    }
}

}  // namespace game
