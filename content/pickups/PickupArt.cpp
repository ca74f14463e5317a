#include "content/pickups/PickupArt.h"

#include <cmath>
#include <vector>

#include "engine/render/ShapeRenderer.h"

namespace content::pickup_art {

using engine::Color;
using engine::Fill;
using engine::Rect;
using engine::Vec2;

namespace {

const Color Outline = Color::Hex(0x2a1a10);

// A heart of two lobes and a point, centred on _centre, _size across.
std::vector<Vec2> Heart(Vec2 _centre, float _size) {
    std::vector<Vec2> points;
    constexpr int Steps = 48;
    for (int i = 0; i < Steps; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / Steps;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({_centre.x + x * _size / 34.0f, _centre.y + y * _size / 34.0f});
    }
    return points;
}

// The stone pedestal both stations stand on, with a screen frame on top.
void DrawPedestal(engine::ShapeRenderer& _shapes, Color _trim) {
    _shapes.AddRoundedRect({-115, 0, 230, 60}, 18, Fill::Vertical(Color::Hex(0x4a5266), Color::Hex(0x6b7590)));
    _shapes.AddRoundedRectOutline({-115, 0, 230, 60}, 18, 6, Outline);
    _shapes.AddRect({-70, 56, 140, 70}, Fill::Vertical(Color::Hex(0x5a6278), Color::Hex(0x78829c)));
    _shapes.AddRectOutline({-70, 56, 140, 70}, 6, Outline);
    _shapes.AddRoundedRect({-125, 120, 250, 190}, 28, Fill::Vertical(Color::Hex(0x39405a), Color::Hex(0x59627e)));
    _shapes.AddRoundedRectOutline({-125, 120, 250, 190}, 28, 8, Outline);
    _shapes.AddRoundedRect({-100, 145, 200, 140}, 16, Color::Hex(0x141826));
    _shapes.AddRoundedRectOutline({-100, 145, 200, 140}, 16, 5, _trim);
}

}  // namespace

void DrawShadow(engine::ShapeRenderer& _shapes, float _halfWidth) {
    _shapes.AddEllipse({0, 0}, {_halfWidth, _halfWidth * 0.28f}, Color::Hex(0x000000, 0.35f));
}

void DrawCoin(engine::ShapeRenderer& _shapes) {
    _shapes.AddCircle({0, 0}, 44, Color::Hex(0x9a5b0c));
    _shapes.AddCircle({0, 0}, 40, Fill::Vertical(Color::Hex(0xe39b1b), Color::Hex(0xffd54a)));
    _shapes.AddRing({0, 0}, 27, 32, Color::Hex(0xc47a12));
    _shapes.AddCircle({0, 0}, 27, Fill::Vertical(Color::Hex(0xf2b428), Color::Hex(0xffe27a)));
    // A cog stamped in the middle: gold is the heroines' "gear".
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i);
        _shapes.AddArc({0, 0}, 12, 20, a - 9.0f, 18.0f, Color::Hex(0xc47a12));
    }
    _shapes.AddRing({0, 0}, 6, 13, Color::Hex(0xc47a12));
    _shapes.AddEllipse({-14, 18}, {11, 6}, Color::Hex(0xffffff, 0.75f));
    _shapes.AddCircleOutline({0, 0}, 44, 4, Outline);
}

void DrawTimeShard(engine::ShapeRenderer& _shapes) {
    _shapes.AddCircle({0, 4}, 62, Color::Hex(0x59f0ff, 0.18f));
    const std::vector<Vec2> outer = Heart({0, 4}, 104);
    _shapes.AddPolygon(outer, Color::Hex(0x0b5c70));
    _shapes.AddPolygon(Heart({0, 6}, 92), Fill::Vertical(Color::Hex(0x12a6c2), Color::Hex(0x7ff6ff)));
    // Crystal facets.
    _shapes.AddPolygon({{-30, 30}, {-8, 12}, {-36, 4}}, Color::Hex(0xffffff, 0.35f));
    _shapes.AddPolygon({{8, 12}, {30, 30}, {34, 2}}, Color::Hex(0x0b5c70, 0.25f));
    // The clock face.
    _shapes.AddCircle({0, 6}, 20, Color::Hex(0xf4fdff));
    _shapes.AddCircleOutline({0, 6}, 20, 4, Color::Hex(0x0b5c70));
    _shapes.AddPolyline({{0, 6}, {0, 19}}, 4, Color::Hex(0x0b5c70));
    _shapes.AddPolyline({{0, 6}, {10, 2}}, 4, Color::Hex(0x0b5c70));
    _shapes.AddPolyline(outer, 5, Color::Hex(0x073a48), true);
}

void DrawEarnStation(engine::ShapeRenderer& _shapes) {
    DrawPedestal(_shapes, Color::Hex(0x8a6a20));
    _shapes.AddPolygon({{-22, 185}, {-22, 245}, {30, 215}}, Color::Hex(0x5a5030));
    _shapes.AddCircle({0, 328}, 20, Fill::Vertical(Color::Hex(0xc48a12), Color::Hex(0xffd54a)));
    _shapes.AddCircleOutline({0, 328}, 20, 4, Outline);
}

void DrawEarnStationLit(engine::ShapeRenderer& _shapes) {
    _shapes.AddRoundedRect({-100, 145, 200, 140}, 16, Fill::Vertical(Color::Hex(0x3a2c08), Color::Hex(0x7a5a10)));
    _shapes.AddPolygon({{-22, 185}, {-22, 245}, {30, 215}}, Color::Hex(0xffd54a));
    _shapes.AddRoundedRectOutline({-100, 145, 200, 140}, 16, 5, Color::Hex(0xffe27a));
    _shapes.AddCircle({0, 328}, 34, Color::Hex(0xffd54a, 0.3f));
}

void DrawHealStation(engine::ShapeRenderer& _shapes) {
    DrawPedestal(_shapes, Color::Hex(0x2d6a3a));
    _shapes.AddRect({-12, 180, 24, 70}, Color::Hex(0x2f5a3a));
    _shapes.AddRect({-35, 203, 70, 24}, Color::Hex(0x2f5a3a));
    _shapes.AddPolygon(Heart({0, 330}, 44), Fill::Vertical(Color::Hex(0xc42a4a), Color::Hex(0xff6b85)));
    _shapes.AddPolyline(Heart({0, 330}, 44), 4, Outline, true);
}

void DrawHealStationLit(engine::ShapeRenderer& _shapes) {
    _shapes.AddRoundedRect({-100, 145, 200, 140}, 16, Fill::Vertical(Color::Hex(0x0c3a18), Color::Hex(0x1c7a36)));
    _shapes.AddRect({-12, 180, 24, 70}, Color::Hex(0x7dff9a));
    _shapes.AddRect({-35, 203, 70, 24}, Color::Hex(0x7dff9a));
    _shapes.AddRoundedRectOutline({-100, 145, 200, 140}, 16, 5, Color::Hex(0x9dffb4));
    _shapes.AddCircle({0, 330}, 40, Color::Hex(0xff6b85, 0.28f));
}

}  // namespace content::pickup_art
