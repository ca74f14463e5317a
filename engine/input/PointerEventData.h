#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What a pointer handler is told about the pointer that reached it. Positions are screen pixels
// (origin top-left, y down).
struct PointerEventData {
    // 0 for the mouse; touch fingers count from 1.
    int pointerId = 0;
    // 0 left (or touch), 1 right, 2 middle.
    int button = 0;
    Vec2 position;
    // Movement since this pointer's previous event.
    Vec2 delta;
    // Where the pointer went down (the current position for a pointer that is not pressed).
    Vec2 pressPosition;
    // The point in the world under the pointer, through the scene's camera (zero without one).
    Vec2 worldPosition;
    bool dragging = false;
    // The object hit: a UI graphic's or a collider's, null over nothing. Valid during the call.
    GameObject* hitObject = nullptr;
    bool hitIsUI = false;
};

}  // namespace engine
