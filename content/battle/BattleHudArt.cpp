#include "content/battle/BattleHudArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/ui/PortraitPainter.h"
#include "engine/render/Image.h"

namespace content::battlehud {

using engine::Color;
using engine::Vec2;
using overlay::PortraitPainter;

namespace {

constexpr int IconSize = 128;
constexpr Color Cream = Color::Hex(0xfff4d6);
constexpr Color Ink = Color::Hex(0x1a1020, 0.85f);

std::uint8_t Byte(float _value) { return static_cast<std::uint8_t>(std::lround(std::clamp(_value, 0.0f, 1.0f) * 255.0f)); }

// A convex polygon with a dark rim of _rim pixels around it.
void Outlined(PortraitPainter& _p, const std::vector<Vec2>& _corners, float _rim, Color _fill, Color _ink = Ink) {
    _p.Polygon(_corners, _ink);
    for (std::size_t i = 0; i < _corners.size(); ++i) _p.Line(_corners[i], _corners[(i + 1) % _corners.size()], _rim * 2.0f, _ink);
    _p.Polygon(_corners, _fill);
}

// Corners of a shape drawn along the diagonal from lower left to upper right: _along runs from
// the lower-left end, _across to the upper-left side.
std::vector<Vec2> OnDiagonal(const std::vector<Vec2>& _alongAcross, Vec2 _origin) {
    const float c = std::sqrt(0.5f);
    std::vector<Vec2> corners;
    for (const Vec2& q : _alongAcross) corners.push_back({_origin.x + (q.x - q.y) * c, _origin.y - (q.x + q.y) * c});
    return corners;
}

std::shared_ptr<const engine::Image> PaintSheen() {
    constexpr int width = 4;
    constexpr int height = 128;
    auto image = std::make_shared<engine::Image>(width, height);
    std::vector<std::uint8_t>& pixels = image->EditPixels();
    for (int y = 0; y < height; ++y) {
        const float t = static_cast<float>(y) / (height - 1);
        // Bright upper third, then a steady fall to the shaded bottom.
        const float shade = t < 0.3f ? 1.0f - 0.08f * (t / 0.3f) : 0.92f - 0.30f * ((t - 0.3f) / 0.7f);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            px[0] = px[1] = px[2] = Byte(shade);
            px[3] = 255;
        }
    }
    return image;
}

std::shared_ptr<const engine::Image> PaintSoftGlow() {
    constexpr int size = 256;
    auto image = std::make_shared<engine::Image>(size, size);
    std::vector<std::uint8_t>& pixels = image->EditPixels();
    const float centre = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / centre;
            // Full strength out to half the radius, then a smooth fall to the rim.
            const float fall = std::clamp((1.0f - d) * 2.0f, 0.0f, 1.0f);
            std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            px[0] = px[1] = px[2] = 255;
            px[3] = Byte(fall * fall * (3.0f - 2.0f * fall));
        }
    return image;
}

std::shared_ptr<const engine::Image> PaintSword() {
    PortraitPainter p(IconSize, IconSize);
    const Vec2 hilt{40.0f, 88.0f};
    // Blade: from the guard to the point, along the diagonal.
    Outlined(p, OnDiagonal({{6, -9}, {64, -9}, {80, 0}, {64, 9}, {6, 9}}, hilt), 4.0f, Cream);
    // A groove down the blade.
    p.Polygon(OnDiagonal({{10, -2}, {58, -2}, {58, 2}, {10, 2}}, hilt), Color::Hex(0xd9c9a3));
    // Guard across the blade, grip and pommel behind it.
    const std::vector<Vec2> guard = OnDiagonal({{0, -24}, {0, 24}}, hilt);
    const std::vector<Vec2> grip = OnDiagonal({{-4, 0}, {-26, 0}}, hilt);
    p.Line(guard[0], guard[1], 20.0f, Ink).Line(grip[0], grip[1], 20.0f, Ink);
    p.Line(guard[0], guard[1], 12.0f, Color::Hex(0xffc94a)).Line(grip[0], grip[1], 12.0f, Color::Hex(0x8a4b2a));
    const Vec2 pommel = OnDiagonal({{-32, 0}}, hilt)[0];
    p.Circle(pommel, 11.0f, Ink).Circle(pommel, 7.0f, Color::Hex(0xffc94a));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintShield() {
    PortraitPainter p(IconSize, IconSize);
    const std::vector<Vec2> outline{{22, 16}, {106, 16}, {110, 30}, {106, 64}, {90, 94}, {64, 114}, {38, 94}, {22, 64}, {18, 30}};
    Outlined(p, outline, 4.0f, Cream);
    // Inner field, a little darker, and the boss in the middle.
    p.Polygon({{32, 26}, {96, 26}, {99, 34}, {96, 62}, {83, 86}, {64, 101}, {45, 86}, {32, 62}, {29, 34}}, Color::Hex(0xe7d8b4));
    p.Line({64, 26}, {64, 98}, 8.0f, Color::Hex(0x2c6fb0)).Line({32, 50}, {96, 50}, 8.0f, Color::Hex(0x2c6fb0));
    p.Circle({64, 50}, 15.0f, Ink).Circle({64, 50}, 11.0f, Color::Hex(0x8fd0ff));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintHeroine() {
    PortraitPainter p(IconSize, IconSize);
    const Color skin = Color::Hex(0xffd9b5);
    const Color hair = Color::Hex(0xf2a65a);
    const Color outfit = Color::Hex(0x4fc3c9);
    // Shoulders in her tunic, a neck, then the head with its hair around and over it.
    p.Ellipse({64, 130}, {50, 38}, Ink).Ellipse({64, 130}, {46, 34}, outfit);
    p.RoundedRect({56, 78, 16, 20}, 6.0f, skin);
    p.Ellipse({64, 60}, {36, 38}, Ink).Ellipse({64, 60}, {32, 34}, hair);
    p.Ellipse({64, 66}, {24, 26}, skin);
    p.Ellipse({64, 40}, {28, 14}, hair);
    p.Circle({55, 66}, 3.5f, Ink).Circle({73, 66}, 3.5f, Ink);
    p.Ellipse({64, 80}, {6, 2.5f}, Color::Hex(0xd9706b));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintSwapArrows() {
    PortraitPainter p(IconSize, IconSize);
    const Color white = Color::White();
    p.Line({26, 44}, {86, 44}, 14.0f, white).Polygon({{84, 24}, {110, 44}, {84, 64}}, white);
    p.Line({102, 84}, {42, 84}, 14.0f, white).Polygon({{44, 64}, {18, 84}, {44, 104}}, white);
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintHeart() {
    PortraitPainter p(IconSize, IconSize);
    const Color red = Color::Hex(0xf0444f);
    p.Circle({42, 46}, 30.0f, Ink).Circle({86, 46}, 30.0f, Ink).Polygon({{14, 58}, {114, 58}, {64, 118}}, Ink);
    p.Circle({42, 46}, 24.0f, red).Circle({86, 46}, 24.0f, red).Polygon({{21, 56}, {107, 56}, {64, 108}}, red);
    p.Ellipse({38, 38}, {10, 7}, Color::Hex(0xffffff, 0.55f));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintBolt() {
    PortraitPainter p(IconSize, IconSize);
    const Color gold = Color::Hex(0xffd23f);
    const std::vector<Vec2> upper{{76, 6}, {30, 70}, {66, 70}};
    const std::vector<Vec2> lower{{62, 56}, {98, 56}, {50, 122}};
    Outlined(p, upper, 5.0f, gold);
    Outlined(p, lower, 5.0f, gold);
    // The two halves overlap: paint the joint again so no rim shows inside the bolt.
    p.Polygon({{48, 56}, {72, 56}, {64, 72}, {40, 72}}, gold);
    return p.Finish();
}

}  // namespace

std::shared_ptr<const engine::Image> Sheen() {
    static const std::shared_ptr<const engine::Image> image = PaintSheen();
    return image;
}

std::shared_ptr<const engine::Image> SoftGlow() {
    static const std::shared_ptr<const engine::Image> image = PaintSoftGlow();
    return image;
}

std::shared_ptr<const engine::Image> SwordIcon() {
    static const std::shared_ptr<const engine::Image> image = PaintSword();
    return image;
}

std::shared_ptr<const engine::Image> ShieldIcon() {
    static const std::shared_ptr<const engine::Image> image = PaintShield();
    return image;
}

std::shared_ptr<const engine::Image> HeroineIcon() {
    static const std::shared_ptr<const engine::Image> image = PaintHeroine();
    return image;
}

std::shared_ptr<const engine::Image> SwapArrows() {
    static const std::shared_ptr<const engine::Image> image = PaintSwapArrows();
    return image;
}

std::shared_ptr<const engine::Image> HeartIcon() {
    static const std::shared_ptr<const engine::Image> image = PaintHeart();
    return image;
}

std::shared_ptr<const engine::Image> BoltIcon() {
    static const std::shared_ptr<const engine::Image> image = PaintBolt();
    return image;
}

}  // namespace content::battlehud
