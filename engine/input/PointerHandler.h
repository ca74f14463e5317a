#pragma once

#include "engine/input/PointerEventData.h"

namespace engine {

// Implemented by components that react to pointers on their object: UI widgets and objects with a
// 2D collider. The pointer router finds, from the object hit, the nearest object up the hierarchy
// with a handler that takes presses (and, separately, one that takes drags) and calls every such
// handler on it.
//
// Order for a tap: Enter → Down → Up → Click (when down and up hit the same object) → Exit (touch
// only; the mouse stays over the object). A drag: Down → BeginDrag → Drag... → Up → EndDrag. When
// the drag goes to another object than the press (a list dragged from one of its buttons), the
// pressed object gets its Up as the drag begins and no Click.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEventData& _event) {}
    virtual void OnPointerExit(const PointerEventData& _event) {}
    virtual void OnPointerDown(const PointerEventData& _event) {}
    virtual void OnPointerUp(const PointerEventData& _event) {}
    virtual void OnPointerClick(const PointerEventData& _event) {}
    virtual void OnBeginDrag(const PointerEventData& _event) {}
    virtual void OnDrag(const PointerEventData& _event) {}
    virtual void OnEndDrag(const PointerEventData& _event) {}

    // Whether this handler wants enter, exit, down, up and click.
    virtual bool TakesPress() const { return true; }
    // Whether this handler wants the drag events.
    virtual bool TakesDrag() const { return false; }
};

}  // namespace engine
