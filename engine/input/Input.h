#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

enum class Key : std::uint8_t {
    Unknown,
    Left, Right, Up, Down,
    Escape,  // the device back key
    Enter, Space, Tab, Backspace,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // A game controller's buttons in the standard layout: south (A), east (B), north (Y), the
    // d-pad's four directions (the left stick counts as the d-pad), and start or back. Keys of
    // their own, so a pad plays the same whatever keyboard keys the player has bound.
    PadSouth, PadEast, PadNorth, PadRight, PadLeft, PadUp, PadDown, PadStart,
    Count
};

constexpr bool IsPadButton(Key _key) { return _key >= Key::PadSouth && _key < Key::Count; }

// A press, release or move of a finger or mouse button, in screen pixels (origin top-left, y down).
struct PointerEvent {
    enum class Type : std::uint8_t { Down, Up, Move };
    Type type = Type::Down;
    // 0 for the mouse; touch fingers count from 1; PadPointerId for the taps the focus navigator
    // makes on the button a pad or the keys have focused.
    int pointerId = 0;
    static constexpr int PadPointerId = -1;
    // 0 left (or touch), 1 right, 2 middle.
    int button = 0;
    Vec2 screenPosition;
};

// Input as the host hands it over between frames and as the game reads it during a frame.
// Key and pointer events queued by the host take effect at the start of the next frame.
class Input {
public:
    // Host side.
    static void PushKey(Key _key, bool _down);
    static void PushPointer(const PointerEvent& _event);
    static void PushAppPause(bool _paused);
    static void PushAppFocus(bool _focused);
    // Whether the device has a touch screen (the host asks the system once at start).
    static void SetTouchScreen(bool _present);

    // Game side: the state of the frame being run.
    static bool GetKey(Key _key);
    static bool GetKeyDown(Key _key);
    static bool GetKeyUp(Key _key);
    // The pointer events that arrived for this frame, in order.
    static const std::vector<PointerEvent>& PointerEvents();
    static Vec2 LastPointerPosition();
    static bool IsPointerHeld(int _pointerId = 0);
    // The device has a touch screen: the host said so, or a finger has touched it. Texts that name
    // the controls name the taps then, and the keys and mouse otherwise.
    static bool HasTouchScreen();
    // The last press came from a game controller (not a key, the mouse or a finger): texts that
    // name the controls name the pad's buttons then.
    static bool PadInUse();

    // Raised at the start of the frame after the host reported it: true when the app goes to the
    // background (or loses focus), false when it returns.
    static Event<bool>& ApplicationPause();
    static Event<bool>& ApplicationFocus();

    // Moves the queued host events into the current frame's state. Runs once per frame: a second
    // call in the same frame does nothing, so presses are never wiped before the game sees them.
    static void BeginFrame();
    // Forgets all state and queued events (a new world, a test).
    static void Reset();
};

}  // namespace engine
