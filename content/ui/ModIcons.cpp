/*
 * Paints a round badge icon for each mod type and hands the images out shared. The first ModIcon
 * call paints the whole set into a static array, and later calls only index it. Paint lays down a
 * dark disc, the badge and a highlight, then PaintMark draws the type's symbol on top. Each shape
 * covers what was drawn before it, so the order of the paint calls is part of the picture.
 */
#include "content/ui/ModIcons.h"

#include <array>
#include <cmath>

#include "content/ui/PortraitPainter.h"
#include "engine/render/Image.h"
#include "game/core/PlayerManager.h"

namespace content::overlay {

using engine::Color;
using engine::Vec2;
using game::ModType;

namespace {

// The shapes below use fixed pixel positions around the centre (64, 64), so changing this alone
// would resize the canvas without scaling the drawings.
constexpr int Size = 128;
constexpr float Pi = 3.14159265f;
constexpr Color Ink = Color::Hex(0x1a1020, 0.9f);
constexpr Color Mark = Color::Hex(0xfff4d6);
// The badge colours of the three chip kinds mods are upgraded with.
constexpr Color PowerBadge = Color::Hex(0xc9a800);
constexpr Color DefenseBadge = Color::Hex(0x800fd9);
constexpr Color UtilityBadge = Color::Hex(0xe0502e);

// Without a default case, a compiler can warn when a new ModType is not handled here; the return
// after the switch serves values outside the enumerators.
Color BadgeOf(ModType _type) {
    switch (_type) {
        case ModType::Poison:
        case ModType::Sap:
        case ModType::Crit:
        case ModType::Slow: return PowerBadge;
        case ModType::Heal:
        case ModType::Shield:
        case ModType::ActiveRefresh: return DefenseBadge;
        case ModType::Gear:
        case ModType::Drain:
        case ModType::IdleEarn: return UtilityBadge;
    }
    return PowerBadge;
}

Vec2 OnCircle(Vec2 _c, float _r, float _a) { return {_c.x + _r * std::cos(_a), _c.y + _r * std::sin(_a)}; }

// Draws the arc as 18 straight strokes whose round ends overlap at the joints. Angles are in
// radians; a full circle takes 20 degrees per stroke.
void Arc(PortraitPainter& _p, Vec2 _c, float _r, float _from, float _to, float _width, Color _color) {
    constexpr int Steps = 18;
    for (int i = 0; i < Steps; ++i) {
        const float a = _from + (_to - _from) * static_cast<float>(i) / Steps;
        const float b = _from + (_to - _from) * static_cast<float>(i + 1) / Steps;
        _p.Line(OnCircle(_c, _r, a), OnCircle(_c, _r, b), _width, _color);
    }
}

void PaintMark(PortraitPainter& _p, ModType _type) {
    const Vec2 c{64, 64};
    switch (_type) {
        case ModType::Poison:
            _p.Polygon({{64, 26}, {88, 66}, {40, 66}}, Color::Hex(0x8ff06a)).Circle({64, 74}, 25, Color::Hex(0x8ff06a));
            _p.Ellipse({55, 72}, {6, 9}, Color::Hex(0xffffff, 0.6f));
            break;
        case ModType::Gear:
            // The teeth start at radius 20, inside the hub's 26, so no seam shows. The centre is
            // painted in the badge colour to look like a hole.
            for (int i = 0; i < 8; ++i) _p.Line(OnCircle(c, 20, Pi * i / 4.0f), OnCircle(c, 36, Pi * i / 4.0f), 12, Mark);
            _p.Circle(c, 26, Mark).Circle(c, 10, BadgeOf(_type));
            break;
        case ModType::Heal: _p.RoundedRect({52, 28, 24, 72}, 5, Mark).RoundedRect({28, 52, 72, 24}, 5, Mark); break;
        case ModType::Shield:
            _p.Polygon({{36, 32}, {92, 32}, {92, 64}, {64, 102}, {36, 64}}, Mark);
            _p.Polygon({{64, 40}, {84, 40}, {84, 64}, {64, 92}}, Color::Hex(0xd8c8f0));
            break;
        case ModType::Sap:
            _p.Ellipse({64, 60}, {20, 34}, Color::Hex(0x8ff06a)).Line({64, 34}, {64, 100}, 5, Color::Hex(0x2f6b2a));
            break;
        case ModType::Drain:
            _p.Polygon({{38, 28}, {90, 28}, {64, 64}}, Mark).Polygon({{64, 64}, {90, 100}, {38, 100}}, Mark);
            _p.Line({34, 26}, {94, 26}, 7, Mark).Line({34, 102}, {94, 102}, 7, Mark);
            break;
        case ModType::IdleEarn:
            _p.Circle({58, 70}, 28, Color::Hex(0xffc933)).Circle({58, 70}, 19, Color::Hex(0xffdf70));
            _p.Line({84, 28}, {100, 28}, 5, Mark).Line({100, 28}, {84, 44}, 5, Mark).Line({84, 44}, {100, 44}, 5, Mark);
            break;
        case ModType::ActiveRefresh:
            // The arc runs from -18 to 261 degrees, which leaves a gap of 81, and the arrowhead
            // sits on its starting end.
            Arc(_p, c, 30, -Pi * 0.1f, Pi * 1.45f, 11, Mark);
            _p.Polygon({OnCircle(c, 30, -Pi * 0.1f) + Vec2{-14, -6}, OnCircle(c, 30, -Pi * 0.1f) + Vec2{14, -6},
                        OnCircle(c, 30, -Pi * 0.1f) + Vec2{0, 14}},
                       Mark);
            break;
        case ModType::Crit:
            for (int i = 0; i < 8; ++i) {
                const float a = Pi * i / 4.0f;
                // Each spike is its own triangle because Polygon fills convex shapes only. The
                // bases lie at radius 14 and vanish under the centre disc of 16.
                _p.Polygon({OnCircle(c, 40, a), OnCircle(c, 14, a + 0.4f), OnCircle(c, 14, a - 0.4f)}, Mark);
            }
            _p.Circle(c, 16, Color::Hex(0xff6b3a));
            break;
        case ModType::Slow:
            Arc(_p, c, 32, 0.0f, 2.0f * Pi, 8, Mark);
            _p.Line(c, {64, 40}, 7, Mark).Line(c, {82, 72}, 7, Mark).Circle(c, 6, Mark);
            break;
    }
}

std::shared_ptr<const engine::Image> Paint(ModType _type) {
    PortraitPainter p(Size, Size);
    const Color badge = BadgeOf(_type);
    // The ink disc is 4 pixels larger and 2 pixels off centre, so its rim is 2 pixels wide on one
    // side and 6 on the opposite one.
    p.Circle({64, 66}, 60, Ink).Circle({64, 64}, 56, badge).Ellipse({64, 44}, {42, 22}, Color{1, 1, 1, 0.14f});
    PaintMark(p, _type);
    return p.Finish();
}

}  // namespace

std::shared_ptr<const engine::Image> ModIcon(ModType _type) {
    static const std::array<std::shared_ptr<const engine::Image>, game::PlayerManager::ModCount> icons = [] {
        std::array<std::shared_ptr<const engine::Image>, game::PlayerManager::ModCount> painted;
        // The index becomes the ModType, so the enumerators have to run from 0 to ModCount - 1
        // without gaps.
        for (std::size_t i = 0; i < painted.size(); ++i) painted[i] = Paint(static_cast<ModType>(i));
        return painted;
    }();
    // The modulo keeps an out-of-range value inside the array; it wraps round to some other mod's
    // icon.
    return icons[static_cast<std::size_t>(_type) % icons.size()];
}

}  // namespace content::overlay
