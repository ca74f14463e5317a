#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Canvas.h"

namespace engine {

PointerRouter::CanvasOrder PointerRouter::HitOrder(const Canvas& _canvas) {
    return {_canvas.Space() == RenderSpace::Screen, _canvas.sortingLayer, _canvas.sortingOrder, _canvas.GetInstanceID()};
}

void PointerRouter::OnPhase(FramePhase _phase) {
    if (_phase != FramePhase::BeginFrame) return;
    Input::BeginFrame();
    const std::vector<PointerEvent> events = Input::PointerEvents();
    for (const PointerEvent& event : events) Route(event);
}

PointerHit PointerRouter::Raycast(Vec2 _screen) const {
    PointerHit hit;
    const Camera2D* camera = world.FindObjectOfType<Camera2D>();
    if (camera) hit.worldPosition = camera->ScreenToWorld(_screen);
    std::vector<Canvas*> canvases = world.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* _c) { return !_c->TakesHits(); });
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* _a, const Canvas* _b) { return HitOrder(*_a) > HitOrder(*_b); });
    for (const Canvas* canvas : canvases)
        if (Graphic* graphic = canvas->Raycast(_screen, camera)) {
            hit.graphic = graphic;
            hit.object = &graphic->gameObject();
            return hit;
        }
    if (camera)
        if (Collider2D* collider = Collider2D::TopmostAt(world, hit.worldPosition)) {
            hit.collider = collider;
            hit.object = &collider->gameObject();
        }
    return hit;
}

bool PointerRouter::IsPointerOverUI(int _pointerId) const {
    const auto it = pointers.find(_pointerId);
    return it != pointers.end() && it->second.overUI;
}

bool PointerRouter::Takes(const PointerHandler& _handler, Role _role) {
    return _role == Role::Press ? _handler.TakesPress() : _handler.TakesDrag();
}

GameObject* PointerRouter::FindTarget(GameObject* _hit, Role _role) {
    for (Transform* t = _hit ? &_hit->transform() : nullptr; t; t = t->GetParent())
        for (Component* component : t->gameObject().GetComponents<Component>())
            if (const auto* handler = dynamic_cast<const PointerHandler*>(component);
                handler && component->IsActiveAndEnabled() && Takes(*handler, _role))
                return &t->gameObject();
    return nullptr;
}

template <class Call>
void PointerRouter::Deliver(const Ref<GameObject>& _target, Role _role, const char* _what, Call&& _call) {
    GameObject* object = _target.Get();
    if (!object || !object->ActiveInHierarchy()) return;
    // The receivers are fixed before the first call, and each is checked again before its own.
    std::vector<Ref<Component>> receivers;
    for (Component* component : object->GetComponents<Component>())
        if (const auto* handler = dynamic_cast<const PointerHandler*>(component); handler && Takes(*handler, _role))
            receivers.emplace_back(component);
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        try {
            _call(*dynamic_cast<PointerHandler*>(component));
        } catch (const std::exception& e) {
            Log::Error("{} of {} on '{}' failed: {}", _what, component->DebugName(), object->name, e.what());
        }
    }
}

PointerEventData PointerRouter::Data(const PointerState& _state, const PointerEvent& _event, Vec2 _delta,
                                     const PointerHit& _hit) const {
    PointerEventData data;
    data.pointerId = _event.pointerId;
    data.button = _state.pressed ? _state.button : _event.button;
    data.position = _event.screenPosition;
    data.delta = _delta;
    data.pressPosition = _state.pressed ? _state.pressPosition : _event.screenPosition;
    data.worldPosition = _hit.worldPosition;
    data.dragging = _state.dragging;
    data.hitObject = _hit.object;
    data.hitIsUI = _hit.IsUI();
    return data;
}

void PointerRouter::UpdateHover(PointerState& _state, const PointerHit& _hit, const PointerEventData& _data) {
    GameObject* target = FindTarget(_hit.object, Role::Press);
    if (_state.hover == target) return;
    Deliver(_state.hover, Role::Press, "OnPointerExit", [&](PointerHandler& _h) { _h.OnPointerExit(_data); });
    _state.hover = target;
    Deliver(_state.hover, Role::Press, "OnPointerEnter", [&](PointerHandler& _h) { _h.OnPointerEnter(_data); });
}

void PointerRouter::FollowMove(PointerState& _state, PointerEventData& _data) {
    if (!_state.pressed) return;
    if (!_state.dragging && _state.drag && Vec2::Distance(_data.position, _state.pressPosition) >= dragThreshold) {
        if (!(_state.drag == _state.press)) {
            // The drag belongs to something else (a list under a button): the button lets go.
            Deliver(_state.press, Role::Press, "OnPointerUp", [&](PointerHandler& _h) { _h.OnPointerUp(_data); });
            _state.eligibleForClick = false;
            _state.press = nullptr;
        }
        _state.dragging = true;
        _data.dragging = true;
        Deliver(_state.drag, Role::Drag, "OnBeginDrag", [&](PointerHandler& _h) { _h.OnBeginDrag(_data); });
    }
    if (_state.dragging) Deliver(_state.drag, Role::Drag, "OnDrag", [&](PointerHandler& _h) { _h.OnDrag(_data); });
}

void PointerRouter::Release(PointerState& _state, const PointerHit& _hit, const PointerEventData& _data) {
    const Ref<GameObject> press = _state.press;
    Deliver(press, Role::Press, "OnPointerUp", [&](PointerHandler& _h) { _h.OnPointerUp(_data); });
    if (_state.eligibleForClick && press && FindTarget(_hit.object, Role::Press) == press.Get())
        Deliver(press, Role::Press, "OnPointerClick", [&](PointerHandler& _h) { _h.OnPointerClick(_data); });
    if (_state.dragging) Deliver(_state.drag, Role::Drag, "OnEndDrag", [&](PointerHandler& _h) { _h.OnEndDrag(_data); });
    _state.pressed = false;
    _state.dragging = false;
    _state.eligibleForClick = false;
    _state.press = nullptr;
    _state.drag = nullptr;
}

void PointerRouter::Route(const PointerEvent& _event) {
    PointerState& state = pointers[_event.pointerId];
    const Vec2 delta = state.seen ? _event.screenPosition - state.position : Vec2{};
    state.position = _event.screenPosition;
    state.seen = true;
    const PointerHit hit = Raycast(_event.screenPosition);
    state.overUI = hit.IsUI();
    PointerEventData data = Data(state, _event, delta, hit);
    UpdateHover(state, hit, data);

    switch (_event.type) {
        case PointerEvent::Type::Down: {
            // A press whose release never came is finished before the new one starts.
            if (state.pressed) Release(state, hit, data);
            state.pressed = true;
            state.button = _event.button;
            state.pressPosition = _event.screenPosition;
            state.eligibleForClick = true;
            state.press = FindTarget(hit.object, Role::Press);
            state.drag = FindTarget(hit.object, Role::Drag);
            data = Data(state, _event, delta, hit);
            Deliver(state.press, Role::Press, "OnPointerDown", [&](PointerHandler& _h) { _h.OnPointerDown(data); });
            break;
        }
        case PointerEvent::Type::Move:
            FollowMove(state, data);
            break;
        case PointerEvent::Type::Up:
            // A host may report the release without the moves before it: they still drag.
            FollowMove(state, data);
            if (state.pressed) Release(state, hit, data);
            if (_event.pointerId != 0) {
                // A lifted finger is over nothing any more; the mouse stays where it is.
                Deliver(state.hover, Role::Press, "OnPointerExit", [&](PointerHandler& _h) { _h.OnPointerExit(data); });
                state.hover = nullptr;
            }
            break;
    }
}

}  // namespace engine
