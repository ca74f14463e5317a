/*
 * Paints the workbench's icons and button faces in code and hands them out as shared images. Each
 * public function keeps its finished sprites in function-local statics, so the painting happens on
 * the first call and later calls only copy a shared pointer. The Paint functions layer shapes from
 * back to front: a dark ink shape first, then a slightly smaller coloured one, which leaves the
 * ink as an outline. Table lookups depend on the sprites being listed in the order of the enum
 * values.
 */
#include "content/workbench/WorkbenchArt.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/ui/PortraitPainter.h"
#include "engine/render/Image.h"

namespace content::workbench::art {

using engine::Color;
using engine::Vec2;
using overlay::PortraitPainter;

namespace {

// The icon painters use fixed coordinates for a canvas of 128 by 128, so changing this alone would
// not scale the drawings. Y grows downward: the heart's lobes sit at 50 and its point at 116.
constexpr int Size = 128;
constexpr Color Ink = Color::Hex(0x0d1526, 0.9f);
constexpr Color Cream = Color::Hex(0xfff4d6);
constexpr Color Shine = Color::Hex(0xffffff, 0.45f);

// Reduces the colour to its brightness with weights that add up to 1, then tilts the grey toward
// blue. White gives 1.0 and becomes 0.8, 0.85, 0.95. Alpha is kept, so translucent layers still
// blend when greyed.
Color Greyed(Color _color) {
    const float grey = 0.3f * _color.r + 0.59f * _color.g + 0.11f * _color.b;
    return Color{grey * 0.8f, grey * 0.85f, grey * 0.95f, _color.a};
}

Color Tint(Color _color, bool _live) { return _live ? _color : Greyed(_color); }

// The same silhouette is painted twice, with lobes of radius 28 in ink and 23 in the fill, which
// leaves an outline 5 wide.
void PaintHeart(PortraitPainter& _p, Color _fill) {
    _p.Circle({44, 50}, 28, Ink).Circle({84, 50}, 28, Ink).Polygon({{18, 60}, {110, 60}, {64, 116}}, Ink);
    _p.Circle({44, 50}, 23, _fill).Circle({84, 50}, 23, _fill).Polygon({{24, 58}, {104, 58}, {64, 108}}, _fill);
    _p.Ellipse({40, 42}, {9, 6}, Shine);
}

void PaintBolt(PortraitPainter& _p, Color _fill) {
    _p.Outlined({{74, 6}, {30, 72}, {60, 72}}, 5.0f, _fill, Ink);
    _p.Outlined({{54, 56}, {98, 56}, {50, 122}}, 5.0f, _fill, Ink);
    // The two outlined triangles overlap, and their ink would cut the bolt in half. This patch
    // without an outline covers that ink and joins them.
    _p.Polygon({{58, 58}, {76, 58}, {60, 72}}, _fill);
}

void PaintSword(PortraitPainter& _p, Color _fill) {
    // Each part is a wide ink line under a narrower coloured one; for the blade, 22 against 13
    // leaves 4.5 of ink on each side.
    _p.Line({30, 98}, {104, 24}, 22, Ink).Line({30, 98}, {104, 24}, 13, _fill);
    _p.Line({20, 76}, {52, 108}, 18, Ink).Line({20, 76}, {52, 108}, 10, Color::Hex(0xc98b2a));
    _p.Line({14, 114}, {32, 96}, 16, Ink).Line({14, 114}, {32, 96}, 8, Color::Hex(0x7a4a1c));
    _p.Line({60, 70}, {96, 32}, 4, Shine);
}

void PaintShield(PortraitPainter& _p, Color _fill) {
    const std::vector<Vec2> outline{{64, 8}, {112, 24}, {106, 76}, {64, 122}, {22, 76}, {16, 24}};
    _p.Outlined(outline, 6.0f, _fill, Ink);
    // The pale polygon starts at the centre line, x 64, so only the right half is lightened.
    _p.Polygon({{64, 18}, {102, 30}, {98, 74}, {64, 110}}, Color::Hex(0xffffff, 0.18f));
    _p.Line({64, 24}, {64, 104}, 6, Ink.WithAlpha(0.35f));
}

void PaintPadlock(PortraitPainter& _p) {
    _p.Line({44, 56}, {44, 38}, 14, Ink).Line({84, 56}, {84, 38}, 14, Ink).Line({44, 38}, {84, 38}, 14, Ink);
    _p.Circle({64, 38}, 20, Ink).Circle({64, 38}, 12, Color::Hex(0, 0.0f));
    // The body is painted after the shackle and starts at y 54, so it hides the shackle's ends at
    // 56.
    _p.RoundedRect({26, 54, 76, 62}, 12, Ink).RoundedRect({31, 59, 66, 52}, 9, Color::Hex(0xc9d3e0));
    _p.Circle({64, 80}, 8, Ink).Line({64, 84}, {64, 98}, 7, Ink);
}

Sprite PaintStat(game::StatType _stat) {
    PortraitPainter p(Size, Size);
    // There is no default case: a value outside these four paints nothing and gives an empty
    // canvas.
    switch (_stat) {
        case game::StatType::Health: PaintHeart(p, Color::Hex(0xff5a6e)); break;
        case game::StatType::Stamina: PaintBolt(p, Color::Hex(0xffd23f)); break;
        case game::StatType::Attack: PaintSword(p, Color::Hex(0xd9e4f2)); break;
        case game::StatType::Block: PaintShield(p, Color::Hex(0x4fb3ff)); break;
    }
    return p.Finish();
}

// Paints a disc, then the ability's symbol, then a lock badge if it is not unlocked. Tint greys
// the coloured parts of a locked ability, while the ink stays as it is.
Sprite PaintAbility(game::AbiltyType _ability, bool _unlocked) {
    PortraitPainter p(Size, Size);
    p.Circle({64, 64}, 60, Ink).Circle({64, 64}, 54, Tint(Color::Hex(0x2b5c8a), _unlocked));
    switch (_ability) {
        case game::AbiltyType::ChargeAttack:
            // A gathering aura: rings closing on a bright core.
            p.Circle({64, 64}, 40, Tint(Color::Hex(0xff8a3d, 0.55f), _unlocked));
            p.Circle({64, 64}, 28, Tint(Color::Hex(0xffb347, 0.8f), _unlocked));
            p.Circle({64, 64}, 16, Tint(Color::Hex(0xfff2a8), _unlocked));
            break;
        case game::AbiltyType::BiggerCombo:
            // Three slashes.
            for (int i = 0; i < 3; ++i) {
                // The slashes start at x 34, 56 and 78, and each leans 22 to the right, so one
                // ends above the point where the next begins.
                const float x = 34.0f + 22.0f * static_cast<float>(i);
                p.Line({x, 96}, {x + 22, 32}, 14, Ink).Line({x, 96}, {x + 22, 32}, 8, Tint(Color::Hex(0xfff4d6), _unlocked));
            }
            break;
        case game::AbiltyType::Counter:
            // A blow turned back: a bent arrow.
            p.Line({40, 90}, {40, 48}, 16, Ink).Line({40, 48}, {84, 48}, 16, Ink);
            p.Polygon({{78, 24}, {108, 48}, {78, 72}}, Ink);
            // The colour goes on only after all three ink shapes are down; otherwise the ink of
            // one part would cut across the green of another.
            p.Line({40, 90}, {40, 48}, 9, Tint(Color::Hex(0x7dffb0), _unlocked))
                .Line({40, 48}, {84, 48}, 9, Tint(Color::Hex(0x7dffb0), _unlocked));
            p.Polygon({{82, 32}, {100, 48}, {82, 64}}, Tint(Color::Hex(0x7dffb0), _unlocked));
            break;
    }
    // Painted last so the badge lies over the symbol. Its colours skip Tint, so it stands out from
    // the greyed icon.
    if (!_unlocked) {
        p.Circle({96, 96}, 28, Ink).Circle({96, 96}, 23, Color::Hex(0x4a5a70));
        p.Line({88, 96}, {88, 86}, 6, Cream).Line({104, 96}, {104, 86}, 6, Cream).Line({88, 86}, {104, 86}, 6, Cream);
        p.RoundedRect({82, 94, 28, 20}, 4, Cream);
    }
    return p.Finish();
}

Sprite PaintButton(ButtonLook _look, bool _pressed) {
    const int size = _look == ButtonLook::Equipped ? 220 : 200;
    const float s = static_cast<float>(size);
    const Color face = _look == ButtonLook::Locked     ? Color::Hex(0x4a5a70)
                       : _look == ButtonLook::Unlocked ? Color::Hex(0xf26b3a)
                                                       : Color::Hex(0x3fbf6e);
    const Color lip{face.r * 0.55f, face.g * 0.55f, face.b * 0.55f, 1.0f};
    PortraitPainter p(size, size);
    // How far the face is raised above the lip. On a 200 canvas the lip ends at 200; the face ends
    // at 186 when raised and at 196 when pressed, so the visible lip shrinks from 14 to 4.
    const float drop = _pressed ? 4.0f : 14.0f;
    p.RoundedRect({0, 14, s, s - 14}, 36, lip);
    p.RoundedRect({0, 14 - drop, s, s - 14}, 36, _pressed ? Color{face.r * 0.85f, face.g * 0.85f, face.b * 0.85f, 1.0f} : face);
    p.RoundedRect({14, 22 - drop, s - 28, 24}, 12, Shine.WithAlpha(0.25f));
    if (_look == ButtonLook::Equipped) p.RoundedRect({6, 20 - drop, s - 12, s - 26}, 32, Color::Hex(0xffffff, 0.12f));
    return p.Finish();
}

Sprite PaintTab() {
    PortraitPainter p(340, 100);
    p.RoundedRect({0, 0, 340, 100}, 30, Color::Hex(0x1d3558));
    p.RoundedRect({6, 6, 328, 88}, 26, Color::Hex(0x2b5c8a));
    p.RoundedRect({20, 12, 300, 18}, 9, Shine.WithAlpha(0.18f));
    return p.Finish();
}

Sprite PaintArrow(bool _left) {
    PortraitPainter p(Size, Size);
    p.Circle({64, 64}, 60, Ink).Circle({64, 64}, 54, Color::Hex(0xf26b3a));
    // Mirrors the arrow around x 64. For the right arrow the tip is at 90 and the back edge at 48;
    // for the left one they are at 38 and 80.
    const float d = _left ? -1.0f : 1.0f;
    p.Polygon({{64 + 26 * d, 64}, {64 - 16 * d, 30}, {64 - 16 * d, 98}}, Cream);
    return p.Finish();
}

}  // namespace

Sprite StatIcon(game::StatType _stat) {
    // The list must follow the numeric order of StatType, because the value is the index. The
    // modulo keeps an unexpected value inside the array: 4 would give the first icon.
    static const std::array<Sprite, 4> icons{PaintStat(game::StatType::Health), PaintStat(game::StatType::Stamina),
                                             PaintStat(game::StatType::Attack), PaintStat(game::StatType::Block)};
    return icons[static_cast<std::size_t>(_stat) % icons.size()];
}

Sprite AbilityIcon(game::AbiltyType _ability, bool _unlocked) {
    static const std::array<Sprite, 6> icons{
        PaintAbility(game::AbiltyType::ChargeAttack, false), PaintAbility(game::AbiltyType::ChargeAttack, true),
        PaintAbility(game::AbiltyType::BiggerCombo, false),  PaintAbility(game::AbiltyType::BiggerCombo, true),
        PaintAbility(game::AbiltyType::Counter, false),      PaintAbility(game::AbiltyType::Counter, true)};
    // Each ability has a locked sprite followed by an unlocked one. Value 1 unlocked gives 1 * 2 +
    // 1 = 3, the unlocked BiggerCombo. A new ability needs two more entries, or the modulo wraps
    // it onto another one's icon.
    return icons[(static_cast<std::size_t>(_ability) * 2 + (_unlocked ? 1 : 0)) % icons.size()];
}

Sprite UpgradeButton(ButtonLook _look, bool _pressed) {
    static const std::array<Sprite, 6> sprites{PaintButton(ButtonLook::Locked, false),   PaintButton(ButtonLook::Locked, true),
                                               PaintButton(ButtonLook::Unlocked, false), PaintButton(ButtonLook::Unlocked, true),
                                               PaintButton(ButtonLook::Equipped, false), PaintButton(ButtonLook::Equipped, true)};
    // Two sprites per look, raised then pressed: Equipped pressed is 2 * 2 + 1 = 5, the last
    // entry. Nothing limits the index here, so a new ButtonLook must get its pair in the array.
    return sprites[static_cast<std::size_t>(_look) * 2 + (_pressed ? 1 : 0)];
}

Sprite Tab() {
    static const Sprite tab = PaintTab();
    return tab;
}

Sprite Arrow(bool _left) {
    // Both directions are painted on the first call, whichever one is asked for.
    static const Sprite left = PaintArrow(true), right = PaintArrow(false);
    return _left ? left : right;
}

Sprite Padlock() {
    static const Sprite padlock = [] {
        PortraitPainter p(Size, Size);
        PaintPadlock(p);
        return std::shared_ptr<const engine::Image>(p.Finish());
    }();
    return padlock;
}

}  // namespace content::workbench::art
