#include "game/battle/PopupPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/BAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BTimerHUD.h"

namespace game {

namespace {

using engine::Rect;
using engine::Vec2;

Rect Box(Vec2 _centre, Vec2 _size) { return {_centre.x - _size.x * 0.5f, _centre.y - _size.y * 0.5f, _size.x, _size.y}; }

bool SideBySide(const Rect& _a, const Rect& _b) { return _a.Max().x + PopupPlacement::Gap <= _b.x || _b.Max().x + PopupPlacement::Gap <= _a.x; }

bool Clear(const Rect& _a, const Rect& _b) {
    return SideBySide(_a, _b) || _a.Max().y + PopupPlacement::Gap <= _b.y || _b.Max().y + PopupPlacement::Gap <= _a.y;
}

// The world rectangle of a UI element as it shows on screen.
void AddOnScreen(const engine::GameObject* _element, const engine::Camera2D& _camera, std::vector<Rect>& _out) {
    if (!_element || !_element->ActiveInHierarchy()) return;
    const auto* rect = _element->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const Rect screen = rect->GetScreenRect();
    const Vec2 a = _camera.ScreenToWorld({screen.x, screen.y});
    const Vec2 b = _camera.ScreenToWorld(screen.Max());
    _out.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
}

}  // namespace

Vec2 PopupPlacement::TurnedSize(Vec2 _size, float _degrees) {
    const float c = std::fabs(std::cos(_degrees * engine::Deg2Rad)), s = std::fabs(std::sin(_degrees * engine::Deg2Rad));
    return {std::max(_size.x, _size.x * c + _size.y * s), std::max(_size.y, _size.x * s + _size.y * c)};
}

PopupPlacement::Path PopupPlacement::Choose(Vec2 _wanted, Vec2 _size, float _rise, const std::vector<Rect>& _keepOuts,
                                            const std::vector<Rect>& _shown, const Rect& _screen) {
    Path fallback;
    for (int lane = 0; lane < Lanes; ++lane) {
        const float step = static_cast<float>((lane + 1) / 2) * (_size.x + Gap);
        Vec2 from{_wanted.x + (lane % 2 == 1 ? step : -step), _wanted.y};
        // A keep-out that begins below the wanted point sits on the body (a fighter's own bars):
        // the number starts over it. One that begins above it is overhead: the rise stops under it.
        for (std::size_t pass = 0; pass <= _keepOuts.size(); ++pass) {
            bool lifted = false;
            for (const Rect& keepOut : _keepOuts)
                if (keepOut.y <= _wanted.y && !Clear(Box(from, _size), keepOut)) {
                    from.y = keepOut.Max().y + Gap + _size.y * 0.5f;
                    lifted = true;
                }
            if (!lifted) break;
        }
        float top = std::min(from.y + _rise, _screen.Max().y - Gap - _size.y * 0.5f);
        for (const Rect& keepOut : _keepOuts)
            if (keepOut.y > _wanted.y && !SideBySide(Box(from, _size), keepOut))
                top = std::min(top, keepOut.y - Gap - _size.y * 0.5f);
        Path path{from, {from.x, std::max(top, from.y)}, {}};
        path.swept = engine::Union(Box(path.from, _size), Box(path.to, _size));
        if (lane == 0) fallback = path;

        const bool onScreen = path.swept.x >= _screen.x && path.swept.Max().x <= _screen.Max().x;
        const bool risesEnough = path.to.y - path.from.y >= MinimumRiseShare * _rise;
        const auto clearOf = [&path](const Rect& _other) { return Clear(path.swept, _other); };
        if (onScreen && risesEnough && std::ranges::all_of(_keepOuts, clearOf) && std::ranges::all_of(_shown, clearOf))
            return path;
    }
    return fallback;
}

std::vector<Rect> PopupPlacement::KeepOuts(const engine::World& _world) {
    std::vector<Rect> keepOuts;
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!camera) return keepOuts;
    for (const BAgent* fighter : {static_cast<const BAgent*>(PlayerLeadAgent()), static_cast<const BAgent*>(EnemyLeadAgent())}) {
        if (!fighter) continue;
        for (const engine::Slider* bar : {fighter->healthSlider.Get(), fighter->staminaSlider.Get()})
            if (bar) AddOnScreen(&bar->gameObject(), *camera, keepOuts);
    }
    for (const BTimerHUD* timer : _world.FindObjectsOfType<BTimerHUD>()) AddOnScreen(&timer->gameObject(), *camera, keepOuts);
    // The controls on screen (back, heroine swap, attack, block) are not covered either.
    for (const engine::Button* button : _world.FindObjectsOfType<engine::Button>()) {
        const engine::Canvas* canvas = engine::RectTransform::RootCanvasOf(button->gameObject());
        if (canvas && canvas->renderMode == engine::CanvasRenderMode::ScreenSpace) AddOnScreen(&button->gameObject(), *camera, keepOuts);
    }
    return keepOuts;
}

}  // namespace game
