#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The colours a widget's graphic is multiplied by in each state.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Base of the widgets a pointer works (buttons, sliders): the interactable flag, which canvas
// groups above can overrule, and the state colours shown on a target graphic. Only the primary
// button (left mouse button or a touch) presses a widget.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    // The graphic that shows the state colours; empty means the graphic on the same object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // Enabled, its own flag set, and no canvas group above turning interaction off.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    bool IsPointerInside() const { return !pointersInside.empty(); }
    bool IsPressed() const { return !pointersDown.empty(); }

    void OnPointerEnter(const PointerEventData& _event) override;
    void OnPointerExit(const PointerEventData& _event) override;
    void OnPointerDown(const PointerEventData& _event) override;
    void OnPointerUp(const PointerEventData& _event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Whether this pointer's press was taken and its release has not come yet.
    bool HoldsPress(int _pointerId) const;
    Graphic* TargetGraphic() const;
    void ApplyStateTint();

private:
    std::vector<int> pointersInside;
    std::vector<int> pointersDown;
};

}  // namespace engine
