#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A tappable widget. onClick fires when a press and its release both land on the button while it
// is interactable. onPointerDown fires for a press it takes (interactable, primary button);
// onPointerUp always follows a taken press, even when the button stopped being interactable in
// between, so a hold cannot get stuck; onPointerExit fires when a pointer leaves it.
class Button : public Selectable {
public:
    Event<> onClick;
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerExit;

    void OnPointerDown(const PointerEventData& _event) override;
    void OnPointerUp(const PointerEventData& _event) override;
    void OnPointerClick(const PointerEventData& _event) override;
    void OnPointerExit(const PointerEventData& _event) override;

private:
    // The pointer whose taken press was just released here: its click may follow.
    int clickPointer = -1;
};

}  // namespace engine
