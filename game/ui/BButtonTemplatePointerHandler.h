#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/PointerHandler.h"

namespace game {

// Hands the pointer's exit, down and up on its object to three event lists that a button template
// fills in.
class BButtonTemplatePointerHandler : public engine::Component, public engine::PointerHandler {
public:
    engine::Event<const engine::PointerEventData&> pointerExit;
    engine::Event<const engine::PointerEventData&> pointerDown;
    engine::Event<const engine::PointerEventData&> pointerUp;

    void OnPointerExit(const engine::PointerEventData& _event) override { pointerExit.Invoke(_event); }
    void OnPointerDown(const engine::PointerEventData& _event) override { pointerDown.Invoke(_event); }
    void OnPointerUp(const engine::PointerEventData& _event) override { pointerUp.Invoke(_event); }

    // Empties all three lists.
    void RemoveAll() {
        pointerExit.Clear();
        pointerDown.Clear();
        pointerUp.Clear();
    }
};

}  // namespace game
