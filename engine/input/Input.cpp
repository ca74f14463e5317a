#include "engine/input/Input.h"

#include <array>
#include <utility>
#include <variant>

#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

struct KeyChange {
    Key key;
    bool down;
};
struct AppPause {
    bool paused;
};
struct AppFocus {
    bool focused;
};
using HostEvent = std::variant<KeyChange, PointerEvent, AppPause, AppFocus>;

struct InputState {
    std::vector<HostEvent> queued;
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> pressed{};
    std::array<bool, KeyCount> released{};
    std::vector<PointerEvent> pointers;
    std::vector<int> heldPointers;
    Vec2 lastPointer;
    std::uint64_t frame = 0;
    bool begun = false;
    bool touchScreen = false;
    bool padInUse = false;
};

InputState& State() {
    static InputState state;
    return state;
}

std::size_t Index(Key _key) { return static_cast<std::size_t>(_key) < KeyCount ? static_cast<std::size_t>(_key) : 0; }
}  // namespace

void Input::PushKey(Key _key, bool _down) { State().queued.emplace_back(KeyChange{_key, _down}); }
void Input::PushPointer(const PointerEvent& _event) { State().queued.emplace_back(_event); }
void Input::PushAppPause(bool _paused) { State().queued.emplace_back(AppPause{_paused}); }
void Input::PushAppFocus(bool _focused) { State().queued.emplace_back(AppFocus{_focused}); }
void Input::SetTouchScreen(bool _present) { State().touchScreen = _present; }

bool Input::HasTouchScreen() { return State().touchScreen; }
bool Input::PadInUse() { return State().padInUse; }

bool Input::GetKey(Key _key) { return State().held[Index(_key)]; }
bool Input::GetKeyDown(Key _key) { return State().pressed[Index(_key)]; }
bool Input::GetKeyUp(Key _key) { return State().released[Index(_key)]; }
const std::vector<PointerEvent>& Input::PointerEvents() { return State().pointers; }
Vec2 Input::LastPointerPosition() { return State().lastPointer; }

bool Input::IsPointerHeld(int _pointerId) {
    for (int id : State().heldPointers)
        if (id == _pointerId) return true;
    return false;
}

Event<bool>& Input::ApplicationPause() {
    static Event<bool> event;
    return event;
}

Event<bool>& Input::ApplicationFocus() {
    static Event<bool> event;
    return event;
}

void Input::BeginFrame() {
    InputState& s = State();
    if (s.begun && s.frame == Time::FrameCount()) return;
    s.begun = true;
    s.frame = Time::FrameCount();
    s.pressed.fill(false);
    s.released.fill(false);
    s.pointers.clear();
    const std::vector<HostEvent> events = std::exchange(s.queued, {});
    for (const HostEvent& event : events) {
        if (const auto* key = std::get_if<KeyChange>(&event)) {
            const std::size_t i = Index(key->key);
            if (key->down && !s.held[i]) s.pressed[i] = true;
            if (key->down) s.padInUse = IsPadButton(key->key);
            if (!key->down && s.held[i]) s.released[i] = true;
            s.held[i] = key->down;
        } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            s.pointers.push_back(*pointer);
            s.lastPointer = pointer->screenPosition;
            if (pointer->pointerId > 0) s.touchScreen = true;
            // The navigator's taps stand for the pad's presses.
            if (pointer->type == PointerEvent::Type::Down && pointer->pointerId != PointerEvent::PadPointerId) s.padInUse = false;
            if (pointer->type == PointerEvent::Type::Down) s.heldPointers.push_back(pointer->pointerId);
            if (pointer->type == PointerEvent::Type::Up) std::erase(s.heldPointers, pointer->pointerId);
        } else if (const auto* pause = std::get_if<AppPause>(&event)) {
            ApplicationPause().Invoke(pause->paused);
        } else if (const auto* focus = std::get_if<AppFocus>(&event)) {
            ApplicationFocus().Invoke(focus->focused);
        }
    }
}

void Input::Reset() {
    InputState& s = State();
    s = InputState{};
}

}  // namespace engine
