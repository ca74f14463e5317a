#include "engine/render/Camera2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {

Camera2D* Camera2D::Main() { return World::HasCurrent() ? World::Current().FindObjectOfType<Camera2D>() : nullptr; }

float Camera2D::PixelsPerUnit() const {
    float fit = static_cast<float>(Screen::Height()) / DesignHeight;
    if (keepDesignWidth) fit = std::min(fit, static_cast<float>(Screen::Width()) / DesignWidth);
    return fit * zoom;
}

Vec2 Camera2D::WorldToScreen(Vec2 _world) const {
    const Vec2 rel = (_world - transform().GetPosition()) * PixelsPerUnit();
    return {Screen::Width() * 0.5f + rel.x, Screen::Height() * 0.5f - rel.y};
}

Vec2 Camera2D::ScreenToWorld(Vec2 _screen) const {
    const Vec2 rel{_screen.x - Screen::Width() * 0.5f, Screen::Height() * 0.5f - _screen.y};
    return transform().GetPosition() + rel / PixelsPerUnit();
}

Rect Camera2D::VisibleWorldRect() const {
    const Vec2 lowerLeft = ScreenToWorld({0.0f, static_cast<float>(Screen::Height())});
    const float ppu = PixelsPerUnit();
    return {lowerLeft.x, lowerLeft.y, Screen::Width() / ppu, Screen::Height() / ppu};
}

}  // namespace engine
