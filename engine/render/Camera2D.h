#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The 2D camera: world units are design pixels (y up) on a native design resolution of
// 2048 × 1152. The whole design height is always visible; a wider or narrower window shows more or
// less to the sides. Zoom > 1 magnifies around the camera's position.
class Camera2D final : public Component {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    static constexpr float DesignWidth = 2048.0f;
    static constexpr float DesignHeight = 1152.0f;

    float zoom = 1.0f;
    // On a screen narrower than the design (4:3), draw smaller so the whole design width stays in
    // sight instead of losing the sides; for scenes laid out to the design's edges.
    bool keepDesignWidth = false;
    Color background = Color::Hex(0x101820);

    // The camera drawn by the frame renderer: the first active one, or null.
    static Camera2D* Main();

    // Screen pixels per world unit at the current screen size and zoom.
    float PixelsPerUnit() const;
    // World point → screen pixel (origin top-left, y down).
    Vec2 WorldToScreen(Vec2 _world) const;
    Vec2 ScreenToWorld(Vec2 _screen) const;
    // The world rectangle the screen shows.
    Rect VisibleWorldRect() const;
};

}  // namespace engine
