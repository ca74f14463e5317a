#include "content/world/RoomArt.h"

#include <cmath>
#include <vector>

#include "content/world/FloorBoards.h"
#include "engine/core/World.h"

namespace content::room_art {

namespace {

using engine::Color;
using engine::Fill;
using engine::Rect;
using engine::ShapeRenderer;
using engine::Vec2;

Color Hex(std::uint32_t _rgb, float _a = 1.0f) { return Color::Hex(_rgb, _a); }

// A soft glow: concentric discs of falling alpha.
void Glow(ShapeRenderer& _layer, Vec2 _at, float _radius, Color _color) {
    for (int i = 4; i >= 1; --i) {
        Color c = _color;
        c.a = _color.a * 0.12f * static_cast<float>(5 - i);
        _layer.AddCircle(_at, _radius * static_cast<float>(i) / 4.0f, c);
    }
}

float Wave(int _variant, int _i, float _amplitude) {
    return std::sin(static_cast<float>(_variant * 7 + _i) * 1.7f) * _amplitude;
}

// The plain bands of a shell continued past both sides of the room, each band from _from to _to in
// height with its own fill.
struct Band {
    float from, to;
    Fill fill;
};
void Wings(engine::GameObject& _room, std::initializer_list<Band> _bands) {
    ShapeRenderer& wings = Layer(_room, "Wings", WingOrder);
    for (const float x : {-HalfWidth - WingWidth, HalfWidth})
        for (const Band& band : _bands) wings.AddRect({x, band.from, WingWidth, band.to - band.from}, band.fill);
}

}  // namespace

ShapeRenderer& Layer(engine::GameObject& _room, const char* _name, int _order) {
    engine::GameObject* child = _room.GetWorld().CreateObject(_name, &_room.transform());
    auto* layer = child->AddComponent<ShapeRenderer>();
    layer->sortingOrder = _order;
    return *layer;
}

void InteriorFloor(engine::GameObject& _room) {
    Wings(_room, {{-HalfHeight, FloorLine, Fill::Vertical(Hex(0x231c36), Hex(0x463a66))},
                  {FloorLine - 14.0f, FloorLine, Fill(Hex(0x5d4f86))}});
    FloorBoards(_room, FloorLook::Slabs);
    Layer(_room, "Floor Rim", FloorTrimOrder).AddRect({-HalfWidth, FloorLine - 14.0f, 2 * HalfWidth, 14.0f}, Hex(0x5d4f86));
}

void InteriorDecor(engine::GameObject& _room, int _variant) {
    ShapeRenderer& decor = Layer(_room, "Decor", DecorOrder);
    Torch(decor, -620.0f + Wave(_variant, 1, 80.0f), 120.0f);
    Torch(decor, 560.0f + Wave(_variant, 2, 80.0f), 140.0f);
    Crystals(decor, -860.0f, FloorLine - 40.0f, 1.0f + 0.2f * static_cast<float>(_variant % 2), _variant % 2 == 0);
    Crystals(decor, 880.0f, FloorLine - 60.0f, 0.8f, _variant % 2 != 0);
    if (_variant == 2) Crystals(decor, 150.0f, FloorLine + 20.0f, 0.6f, true);
}

void InteriorShell(engine::GameObject& _room, int _variant) {
    InteriorFloor(_room);
    InteriorDecor(_room, _variant);
}

void CaveShell(engine::GameObject& _room, int _variant) {
    Wings(_room, {{FloorLine, HalfHeight, Fill::Vertical(Hex(0x2a2046), Hex(0x0c0a16))}});
    ShapeRenderer& back = Layer(_room, "Backdrop", BackdropOrder);
    back.AddRect({-HalfWidth, FloorLine, 2 * HalfWidth, HalfHeight - FloorLine}, Fill::Vertical(Hex(0x2a2046), Hex(0x0c0a16)));
    // Rock pillars of the far wall.
    for (int i = 0; i < 5; ++i) {
        const float x = -780.0f + 390.0f * static_cast<float>(i) + Wave(_variant, i, 60.0f);
        const float w = 130.0f + Wave(_variant, i + 3, 30.0f);
        back.AddPolygon({{x - w, FloorLine}, {x - w * 0.6f, HalfHeight}, {x + w * 0.6f, HalfHeight}, {x + w, FloorLine}},
                        Fill::Vertical(Hex(0x1d1733), Hex(0x120e20)));
    }
    // Stalactites along the ceiling.
    for (int i = 0; i < 11; ++i) {
        const float x = -920.0f + 180.0f * static_cast<float>(i) + Wave(_variant, i, 40.0f);
        const float length = 160.0f + Wave(_variant, i + 5, 110.0f);
        back.AddPolygon({{x - 55.0f, HalfHeight}, {x + 55.0f, HalfHeight}, {x + 8.0f, HalfHeight - length}},
                        Fill::Vertical(Hex(0x3a2f5c), Hex(0x18122a)));
    }
    InteriorFloor(_room);
    InteriorDecor(_room, _variant);
}

void Crystals(ShapeRenderer& _layer, float _x, float _y, float _scale, bool _violet) {
    const Color body = _violet ? Hex(0xa070ff) : Hex(0x58e0ff);
    const Color light = _violet ? Hex(0xe0ccff) : Hex(0xc8f8ff);
    Glow(_layer, {_x, _y + 90.0f * _scale}, 220.0f * _scale, _violet ? Hex(0x8040ff, 0.5f) : Hex(0x30c0ff, 0.5f));
    const float shards[][3] = {{-60, 160, -12}, {0, 260, 0}, {55, 190, 14}, {100, 110, 24}};
    for (const auto& s : shards) {
        const float x = _x + s[0] * _scale;
        const float h = s[1] * _scale;
        const float lean = s[2] * _scale;
        const float w = 34.0f * _scale;
        _layer.AddPolygon({{x - w, _y}, {x + w, _y}, {x + w + lean, _y + h * 0.8f}, {x + lean, _y + h}, {x - w + lean, _y + h * 0.8f}},
                          Fill::Vertical(body, light));
        _layer.AddPolygon({{x, _y}, {x + w, _y}, {x + w + lean, _y + h * 0.8f}, {x + lean, _y + h}}, Hex(0xffffff, 0.18f));
    }
}

void Torch(ShapeRenderer& _layer, float _x, float _y) {
    Glow(_layer, {_x, _y + 90.0f}, 300.0f, Hex(0xff9a30, 0.55f));
    _layer.AddPolygon({{_x - 22.0f, _y}, {_x + 22.0f, _y}, {_x + 12.0f, _y - 90.0f}, {_x - 12.0f, _y - 90.0f}}, Hex(0x5a3a1e));
    _layer.AddRect({_x - 30.0f, _y - 6.0f, 60.0f, 18.0f}, Hex(0x7a5a2e));
    _layer.AddEllipse({_x, _y + 55.0f}, {30.0f, 55.0f}, Fill::Vertical(Hex(0xff6a10), Hex(0xffd060)));
    _layer.AddEllipse({_x, _y + 45.0f}, {14.0f, 30.0f}, Hex(0xfff2b0));
}

void ExteriorShell(engine::GameObject& _room, int _variant) {
    Wings(_room, {{-HalfHeight, FloorLine, Fill(Hex(0xe6c585))}});
    FloorBoards(_room, FloorLook::Sand);
    // The wet edge where the waves reach, and pebbles in the sand.
    ShapeRenderer& shoreLayer = Layer(_room, "Shore", FloorTrimOrder);
    std::vector<Vec2> shore{{-HalfWidth, FloorLine + 2.0f}};
    for (int i = 0; i <= 16; ++i)
        shore.push_back({-HalfWidth + 128.0f * static_cast<float>(i), FloorLine - 24.0f - Wave(_variant, i, 14.0f)});
    shore.push_back({HalfWidth, FloorLine + 2.0f});
    shoreLayer.AddPolygon(shore, Hex(0xc9a060));
    for (int i = 0; i < 14; ++i)
        shoreLayer.AddEllipse({-950.0f + 150.0f * static_cast<float>(i), -260.0f - (i * 53 % 5) * 60.0f}, {10.0f, 5.0f}, Hex(0xb08850, 0.7f));
    ShapeRenderer& decor = Layer(_room, "Decor", DecorOrder);
    Rock(decor, -840.0f, FloorLine - 60.0f, 1.2f);
    Rock(decor, 760.0f + Wave(_variant, 4, 60.0f), FloorLine - 30.0f, 0.8f);
    if (_variant != 1) Palm(decor, -560.0f, FloorLine - 70.0f, 1.0f);
    if (_variant != 0) Palm(decor, 900.0f, FloorLine - 90.0f, 0.9f);
}

void Rock(ShapeRenderer& _layer, float _x, float _y, float _scale) {
    _layer.AddEllipse({_x, _y - 6.0f * _scale}, {150.0f * _scale, 26.0f * _scale}, Hex(0x000000, 0.15f));
    _layer.AddPolygon({{_x - 150.0f * _scale, _y}, {_x - 110.0f * _scale, _y + 110.0f * _scale}, {_x - 20.0f * _scale, _y + 170.0f * _scale},
                       {_x + 90.0f * _scale, _y + 130.0f * _scale}, {_x + 150.0f * _scale, _y}},
                      Fill::Vertical(Hex(0x5d636e), Hex(0x9aa0aa)));
    _layer.AddPolygon({{_x - 20.0f * _scale, _y + 170.0f * _scale}, {_x + 90.0f * _scale, _y + 130.0f * _scale}, {_x + 150.0f * _scale, _y},
                       {_x + 40.0f * _scale, _y}},
                      Hex(0x000000, 0.15f));
}

void Palm(ShapeRenderer& _layer, float _x, float _y, float _scale) {
    std::vector<Vec2> trunk;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        trunk.push_back({_x + 60.0f * _scale * t * t, _y + 420.0f * _scale * t});
    }
    _layer.AddPolyline(trunk, 34.0f * _scale, Hex(0x8a6236));
    const Vec2 top = trunk.back();
    for (int leaf = 0; leaf < 6; ++leaf) {
        const float angle = (20.0f + 28.0f * static_cast<float>(leaf)) * 3.14159f / 180.0f;
        const Vec2 tip{top.x + std::cos(angle) * 230.0f * _scale * (leaf % 2 ? 1.0f : -1.0f), top.y + std::sin(angle) * 90.0f * _scale - 60.0f * _scale};
        const Vec2 mid{(top.x + tip.x) * 0.5f, (top.y + tip.y) * 0.5f + 40.0f * _scale};
        _layer.AddPolygon({top, {mid.x, mid.y + 26.0f * _scale}, tip, {mid.x, mid.y - 14.0f * _scale}}, Fill::Vertical(Hex(0x2f8a3a), Hex(0x5cc46a)));
    }
    _layer.AddCircle({top.x + 12.0f * _scale, top.y - 20.0f * _scale}, 18.0f * _scale, Hex(0x6b4a22));
    _layer.AddCircle({top.x - 14.0f * _scale, top.y - 26.0f * _scale}, 16.0f * _scale, Hex(0x6b4a22));
}

void PathUp(ShapeRenderer& _layer, Color _step, Color _glow) {
    Glow(_layer, {700.0f, HalfHeight - 40.0f}, 260.0f, _glow);
    for (int i = 0; i < 6; ++i) {
        const float x = 380.0f + 100.0f * static_cast<float>(i);
        const float y = FloorLine - 40.0f + 110.0f * static_cast<float>(i);
        _layer.AddRect({x, y, 180.0f, 30.0f}, _step);
        _layer.AddRect({x, y - 12.0f, 180.0f, 12.0f}, Hex(0x000000, 0.25f));
    }
}

void PathDown(ShapeRenderer& _layer, Color _edge, Color _glow) {
    _layer.AddEllipse({560.0f, -380.0f}, {260.0f, 90.0f}, _edge);
    _layer.AddEllipse({560.0f, -385.0f}, {230.0f, 72.0f}, Hex(0x05040a));
    Glow(_layer, {560.0f, -400.0f}, 160.0f, _glow);
    for (int i = 0; i < 3; ++i) _layer.AddRect({430.0f + 30.0f * static_cast<float>(i), -420.0f - 18.0f * static_cast<float>(i), 200.0f - 60.0f * static_cast<float>(i), 14.0f}, _edge);
}

void Treasure(ShapeRenderer& _layer) {
    Glow(_layer, {0.0f, -250.0f}, 520.0f, Hex(0xffd040, 0.55f));
    for (int i = 0; i < 18; ++i) {
        const float x = -300.0f + 36.0f * static_cast<float>(i);
        const float y = -330.0f + 70.0f * std::sin(static_cast<float>(i) * 0.35f);
        _layer.AddCircle({x, y}, 30.0f, Hex(0xc89010));
        _layer.AddCircle({x, y + 2.0f}, 24.0f, Hex(0xffd84a));
    }
    _layer.AddRect({-110.0f, -330.0f, 220.0f, 130.0f}, Fill::Vertical(Hex(0x5a3414), Hex(0x8a5424)));
    _layer.AddRoundedRect({-118.0f, -210.0f, 236.0f, 70.0f}, 30.0f, Hex(0x9a6430));
    _layer.AddRect({-16.0f, -250.0f, 32.0f, 50.0f}, Hex(0xffd84a));
}

void Portal(ShapeRenderer& _layer, Color _frame, Color _glow) {
    Glow(_layer, {0.0f, 60.0f}, 480.0f, _glow);
    _layer.AddEllipse({0.0f, 60.0f}, {210.0f, 300.0f}, _glow);
    _layer.AddEllipse({0.0f, 60.0f}, {150.0f, 240.0f}, Hex(0xffffff, 0.85f));
    _layer.AddEllipseOutline({0.0f, 60.0f}, {230.0f, 320.0f}, 40.0f, _frame);
    _layer.AddRect({-270.0f, FloorLine - 40.0f, 540.0f, 50.0f}, _frame);
}

void Billboard(ShapeRenderer& _layer, Color _frame) {
    _layer.AddRect({-420.0f, FloorLine - 60.0f, 40.0f, 360.0f}, _frame);
    _layer.AddRect({380.0f, FloorLine - 60.0f, 40.0f, 360.0f}, _frame);
    _layer.AddRoundedRect({-520.0f, 120.0f, 1040.0f, 420.0f}, 24.0f, _frame);
    _layer.AddRect({-490.0f, 150.0f, 980.0f, 360.0f}, Fill::Vertical(Hex(0xf4f4f4), Hex(0xffffff)));
    _layer.AddRectOutline({-490.0f, 150.0f, 980.0f, 360.0f}, 8.0f, Hex(0xffcc33));
}

}  // namespace content::room_art
