/*
 * Paints the workbench's pictures: the circles, backings and icons of the mod rows, the scrap pad,
 * the empty socket and the badge. Each public picture function keeps its result in a local static
 * filled by a lambda, so painting happens on the first call and later callers share the same art.
 * ModRowArt gathers the row pictures in one read-only data object, built from the helpers above
 * it. SetLabelSize stands apart and changes the text of an existing button.
 */
#include "content/workbench/BenchArt.h"

#include <cmath>

#include "content/ui/ModIcons.h"
#include "content/ui/PortraitPainter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

namespace content::benchart {

using engine::Color;
using engine::Vec2;
using overlay::PortraitPainter;
using Data = game::SingleModUpgradeData;

namespace {

constexpr float Pi = 3.14159265f;
constexpr Color Ink = Color::Hex(0x0a0f1c, 0.9f);
constexpr Color Steel = Color::Hex(0x5d6b80);
constexpr Color SteelLight = Color::Hex(0x8a9ab0);
constexpr Color SteelDark = Color::Hex(0x323c4d);

Color KindColor(game::ChipType _kind) {
    switch (_kind) {
        case game::ChipType::Power: return Color::Hex(0xfff100);
        case game::ChipType::Defense: return Color::Hex(0x800fd9);
        case game::ChipType::Utility: return Color::Hex(0xff5c35);
        // Kinds without a colour of their own share this grey.
        default: return Color::Hex(0x909090);
    }
}

Vec2 OnCircle(Vec2 _c, float _r, float _a) { return {_c.x + _r * std::cos(_a), _c.y + _r * std::sin(_a)}; }

void Ring(PortraitPainter& _p, Vec2 _c, float _r, float _width, Color _color) {
    // Each of the 48 strokes covers 7.5 degrees. The angle is computed in floating point from the
    // left, so dividing by the whole number Steps does not cut it off.
    constexpr int Steps = 48;
    for (int i = 0; i < Steps; ++i)
        _p.Line(OnCircle(_c, _r, 2 * Pi * i / Steps), OnCircle(_c, _r, 2 * Pi * (i + 1) / Steps), _width, _color);
}

// A bought mod gets a solid rim in the kind's colour, 14 wide between the radii 58 and 72. An
// unbought one gets a grey rim with only a thin, half-clear ring of that colour at radius 65, the
// middle of the rim.
std::shared_ptr<const engine::Image> Circle(game::ChipType _kind, bool _purchased) {
    PortraitPainter p(160, 160);
    const Color kind = KindColor(_kind);
    p.Circle({80, 82}, 76, Ink);
    if (_purchased) {
        p.Circle({80, 80}, 72, kind).Circle({80, 80}, 58, Color::Hex(0x101a2e)).Ellipse({80, 52}, {48, 20}, Color{1, 1, 1, 0.12f});
    } else {
        p.Circle({80, 80}, 72, Color::Hex(0x303030)).Circle({80, 80}, 58, Color::Hex(0x161a22));
        Ring(p, {80, 80}, 65, 3, kind.WithAlpha(0.45f));
    }
    return p.Finish();
}

std::shared_ptr<const engine::Image> Backing(Color _face, Color _rim, bool _glow) {
    PortraitPainter p(424, 96);
    // The dark shape ends at y 96 and the rim at 91, which leaves a 5 pixel shadow below. The face
    // is inset by 4 on each side, so that much of the rim stays visible.
    p.RoundedRect({0, 3, 424, 93}, 22, Ink).RoundedRect({2, 0, 420, 91}, 21, _rim).RoundedRect({6, 4, 412, 83}, 18, _face);
    p.RoundedRect({12, 8, 400, 30}, 14, Color{1, 1, 1, 0.06f});
    if (_glow) p.RoundedRect({6, 78, 412, 9}, 5, _rim.WithAlpha(0.5f));
    return p.Finish();
}

// The icon laid over a dark veil (not bought) or inside a bright ring (equipped).
std::shared_ptr<const engine::Image> IconLook(game::ModType _mod, int _look) {
    const std::shared_ptr<const engine::Image> icon = overlay::ModIcon(_mod);
    PortraitPainter p(144, 144);
    // Look 0 is the plain icon. The ring goes under the icon, while the veil for look 1 must come
    // after it to darken it.
    if (_look == 2) Ring(p, {72, 72}, 66, 8, Color::Hex(0xffe27a));
    // The source is the whole icon at its own size, scaled to 128 by 128 with a margin of 8, so
    // icons of other sizes fit too.
    p.Picture(*icon, {0, 0, static_cast<float>(icon->Width()), static_cast<float>(icon->Height())}, {8, 8, 128, 128});
    if (_look == 1) p.Circle({72, 72}, 58, Color::Hex(0x10141c, 0.62f));
    return p.Finish();
}

}  // namespace

std::shared_ptr<const Data> ModRowArt() {
    static const std::shared_ptr<const Data> art = [] {
        auto data = std::make_shared<Data>();
        // In each pair the bought look comes first and the unbought one second.
        data->Power = {Circle(game::ChipType::Power, true), Circle(game::ChipType::Power, false)};
        data->Defense = {Circle(game::ChipType::Defense, true), Circle(game::ChipType::Defense, false)};
        data->Utility = {Circle(game::ChipType::Utility, true), Circle(game::ChipType::Utility, false)};
        data->BackingUnpurchased = Backing(Color::Hex(0x161c28), Color::Hex(0x2a3346), false);
        data->BackingPurchased = Backing(Color::Hex(0x1b2d4c), Color::Hex(0x3d6e9e), false);
        data->BackingSelected = Backing(Color::Hex(0x22365a), Color::Hex(0xffc94a), true);
        for (std::size_t i = 0; i < data->Mods.size(); ++i) {
            const auto mod = static_cast<game::ModType>(i);
            // The index doubles as the mod's numeric value, so Mods[i] must be read with the same
            // cast. The order within an entry is plain, veiled, ringed.
            data->Mods[i] = {IconLook(mod, 0), IconLook(mod, 1), IconLook(mod, 2)};
        }
        // Handing the data over as a pointer to const keeps callers from changing art that they
        // all share.
        return std::shared_ptr<const Data>(std::move(data));
    }();
    return art;
}

std::shared_ptr<const engine::Image> ScrapPad() {
    static const std::shared_ptr<const engine::Image> pad = [] {
        PortraitPainter p(512, 192);
        p.RoundedRect({0, 10, 512, 182}, 40, Ink).RoundedRect({4, 4, 504, 176}, 36, SteelDark).RoundedRect({12, 10, 488, 160}, 30, Steel);
        p.RoundedRect({24, 18, 464, 40}, 20, Color{1, 1, 1, 0.10f});
        // Four bolts, one near each corner. The light disc is shifted 2 pixels up and left, so the
        // dark one shows as shade on the other side.
        for (const float x : {36.0f, 476.0f})
            for (const float y : {40.0f, 148.0f}) p.Circle({x, y}, 9, SteelDark).Circle({x - 2, y - 2}, 5, SteelLight);
        // Hazard stripes along the lower lip.
        for (int i = 0; i < 14; ++i) {
            // The stripes start at 60 and end with one at 424. Each is 14 wide in a step of 28, so
            // stripe and gap are equal, and the lower edge is shifted 10 to the left for the
            // slant.
            const float x = 60.0f + 28.0f * static_cast<float>(i);
            p.Polygon({{x, 166}, {x + 14, 166}, {x + 4, 178}, {x - 10, 178}}, Color::Hex(0xffc933, 0.8f));
        }
        return std::shared_ptr<const engine::Image>(p.Finish());
    }();
    return pad;
}

std::shared_ptr<const engine::Image> EmptySocket() {
    static const std::shared_ptr<const engine::Image> socket = [] {
        PortraitPainter p(128, 128);
        p.RoundedRect({6, 8, 116, 116}, 20, Ink).RoundedRect({8, 6, 112, 112}, 18, SteelDark).RoundedRect({16, 14, 96, 96}, 14, Color::Hex(0x1a2130));
        p.Line({64, 44}, {64, 84}, 8, SteelLight.WithAlpha(0.7f)).Line({44, 64}, {84, 64}, 8, SteelLight.WithAlpha(0.7f));
        return std::shared_ptr<const engine::Image>(p.Finish());
    }();
    return socket;
}

std::shared_ptr<const engine::Image> BenchBadge() {
    static const std::shared_ptr<const engine::Image> badge = [] {
        PortraitPainter p(160, 160);
        p.Circle({80, 82}, 76, Ink).Circle({80, 80}, 72, Color::Hex(0x2b5c8a)).Circle({80, 80}, 62, Color::Hex(0x13233f));
        p.Line({40, 116}, {116, 40}, 12, SteelLight).Line({40, 40}, {116, 116}, 12, SteelLight);
        p.Circle({116, 40}, 14, SteelLight).Circle({116, 40}, 7, Color::Hex(0x13233f));
        p.Circle({40, 40}, 14, SteelLight).Circle({40, 40}, 7, Color::Hex(0x13233f));
        // Painted last, so that the box covers the point at (80, 80) where the two bars cross.
        p.RoundedRect({52, 64, 56, 32}, 6, Color::Hex(0xffc933)).RoundedRect({60, 56, 40, 12}, 4, Color::Hex(0xd9a21f));
        return std::shared_ptr<const engine::Image>(p.Finish());
    }();
    return badge;
}

void SetLabelSize(engine::Button& _button, float _fontSize) {
    // Sets the size on each text found under the button, so several labels on one button end up
    // equal.
    for (engine::UIText* label : _button.gameObject().GetComponentsInChildren<engine::UIText>(true)) label->fontSize = _fontSize;
}

}  // namespace content::benchart
