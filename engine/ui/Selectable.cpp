#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
void AddOnce(std::vector<int>& _ids, int _id) {
    if (std::find(_ids.begin(), _ids.end(), _id) == _ids.end()) _ids.push_back(_id);
}
}  // namespace

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed() && IsPointerInside()) return SelectionState::Pressed;
    if (IsPointerInside()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(const PointerEventData& _event) {
    AddOnce(pointersInside, _event.pointerId);
    ApplyStateTint();
}

void Selectable::OnPointerExit(const PointerEventData& _event) {
    std::erase(pointersInside, _event.pointerId);
    ApplyStateTint();
}

void Selectable::OnPointerDown(const PointerEventData& _event) {
    if (_event.button == 0 && IsInteractable()) AddOnce(pointersDown, _event.pointerId);
    ApplyStateTint();
}

void Selectable::OnPointerUp(const PointerEventData& _event) {
    std::erase(pointersDown, _event.pointerId);
    ApplyStateTint();
}

bool Selectable::HoldsPress(int _pointerId) const {
    return std::find(pointersDown.begin(), pointersDown.end(), _pointerId) != pointersDown.end();
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = targetGraphic.Get()) return graphic;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyStateTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    switch (CurrentState()) {
        case SelectionState::Normal: graphic->SetStateTint(colors.normal); break;
        case SelectionState::Highlighted: graphic->SetStateTint(colors.highlighted); break;
        case SelectionState::Pressed: graphic->SetStateTint(colors.pressed); break;
        case SelectionState::Disabled: graphic->SetStateTint(colors.disabled); break;
    }
}

void Selectable::OnEnable() { ApplyStateTint(); }

void Selectable::OnDisable() {
    // A widget switched off forgets its pointers and shows its plain colours.
    pointersInside.clear();
    pointersDown.clear();
    if (Graphic* graphic = TargetGraphic()) graphic->SetStateTint(colors.normal);
}

// The flag and the canvas groups can change at any time: the look follows them every frame.
void Selectable::LateUpdate() { ApplyStateTint(); }

}  // namespace engine
