#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData& _event) {
    Selectable::OnPointerDown(_event);
    if (HoldsPress(_event.pointerId)) onPointerDown.Invoke(_event);
}

void Button::OnPointerUp(const PointerEventData& _event) {
    const bool owed = HoldsPress(_event.pointerId);
    Selectable::OnPointerUp(_event);
    clickPointer = owed ? _event.pointerId : -1;
    if (owed) onPointerUp.Invoke(_event);
}

void Button::OnPointerClick(const PointerEventData& _event) {
    const bool armed = clickPointer == _event.pointerId;
    clickPointer = -1;
    if (armed && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerExit(const PointerEventData& _event) {
    const bool wasInside = IsPointerInside();
    Selectable::OnPointerExit(_event);
    if (wasInside && (IsInteractable() || HoldsPress(_event.pointerId))) onPointerExit.Invoke(_event);
}

}  // namespace engine
