/*
 * Paints the reward, currency and results-screen pictures from plain shapes. Each Paint function
 * makes its own painter, lays shapes from back to front, usually a dark Ink shape first and a
 * smaller coloured one over it, and returns the finished image. The getters without arguments go
 * through Once, which paints on the first call and hands out the same shared image afterwards;
 * ChipSprite does the same with one array for all kinds. Coordinates are pixels with y growing
 * downwards, on a 128 by 128 canvas except for the larger burst.
 */
#include "content/ui/RewardArt.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/ui/PortraitPainter.h"
#include "engine/render/Image.h"

namespace content::rewardart {

using engine::Color;
using engine::Vec2;
using overlay::PortraitPainter;

namespace {

constexpr int Size = 128;
constexpr float Pi = 3.14159265f;
constexpr Color Ink = Color::Hex(0x1a1020, 0.85f);
constexpr Color Cream = Color::Hex(0xfff4d6);
constexpr Color Gold = Color::Hex(0xffc933);
constexpr Color GoldDeep = Color::Hex(0xd18a1c);

// The corners of a star with _points points around _centre.
std::vector<Vec2> Star(Vec2 _centre, float _outer, float _inner, int _points, float _turn = -Pi / 2.0f) {
    // Even corners lie on the outer radius and odd ones on the inner, which PaintStar relies on.
    // The default turn of minus a quarter circle puts corner 0 straight up; five points give ten
    // corners, 36 degrees apart.
    std::vector<Vec2> corners;
    for (int i = 0; i < _points * 2; ++i) {
        const float r = i % 2 == 0 ? _outer : _inner;
        const float a = _turn + Pi * static_cast<float>(i) / static_cast<float>(_points);
        corners.push_back({_centre.x + r * std::cos(a), _centre.y + r * std::sin(a)});
    }
    return corners;
}

// A star is not convex: its middle and one triangle per point.
void PaintStar(PortraitPainter& _p, Vec2 _centre, float _outer, float _inner, int _points, Color _color) {
    const std::vector<Vec2> corners = Star(_centre, _outer, _inner, _points);
    std::vector<Vec2> middle;
    // The odd corners are the inner ones; joined up they form a convex shape, a pentagon for a
    // five-pointed star.
    for (std::size_t i = 1; i < corners.size(); i += 2) middle.push_back(corners[i]);
    _p.Polygon(middle, _color);
    // Each point is the triangle of an outer corner and its two inner neighbours. Adding the size
    // before taking 1 keeps the unsigned index from wrapping below zero: with ten corners, i = 0
    // gives 9. The index i + 1 stays in range because i is even and the size is even too.
    for (std::size_t i = 0; i < corners.size(); i += 2)
        _p.Polygon({corners[(i + corners.size() - 1) % corners.size()], corners[i], corners[i + 1]}, _color);
}

// A circle's outline of _width, as a chain of short strokes.
void Ring(PortraitPainter& _p, Vec2 _centre, float _radius, float _width, Color _color) {
    // Each stroke spans 15 degrees, and the last one ends at a full turn, which closes the ring.
    // At radius 15 a stroke is about 3.9 pixels long, short enough to look round.
    constexpr int Steps = 24;
    for (int i = 0; i < Steps; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / Steps, b = 2.0f * Pi * static_cast<float>(i + 1) / Steps;
        _p.Line({_centre.x + _radius * std::cos(a), _centre.y + _radius * std::sin(a)},
                {_centre.x + _radius * std::cos(b), _centre.y + _radius * std::sin(b)}, _width, _color);
    }
}

std::shared_ptr<const engine::Image> PaintCoin() {
    PortraitPainter p(Size, Size);
    // The dark and the bright disc share the radius 53, but the bright one sits 4 pixels higher,
    // so a dark crescent shows below it as the coin's thickness.
    p.Circle({64, 66}, 58, Ink).Circle({64, 66}, 53, GoldDeep).Circle({64, 62}, 53, Gold).Circle({64, 62}, 40, Color::Hex(0xffdf70));
    PaintStar(p, {64, 62}, 28, 12, 5, GoldDeep);
    p.Ellipse({44, 36}, {14, 8}, Color::Hex(0xffffff, 0.5f));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintHeartShard() {
    PortraitPainter p(Size, Size);
    const std::vector<Vec2> shard{{64, 8}, {108, 48}, {64, 122}, {20, 48}};
    p.Outlined(shard, 5.0f, Color::Hex(0xff5f9e), Ink);
    // The two facets share the edge from (64, 56) to (98, 48), so the lit and the shaded one meet
    // without a gap. They go over the outlined shard, whose base colour stays visible on the left.
    p.Polygon({{64, 16}, {98, 48}, {64, 56}}, Color::Hex(0xff9cc4)).Polygon({{64, 56}, {98, 48}, {64, 112}}, Color::Hex(0xe2407f));
    p.Polygon({{40, 44}, {56, 28}, {58, 36}}, Color::Hex(0xffffff, 0.7f));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintGift() {
    PortraitPainter p(Size, Size);
    const Color box = Color::Hex(0xe5484d), boxDark = Color::Hex(0xb8323a), ribbon = Color::Hex(0xffd23f);
    // The bow's two loops behind the lid.
    p.Ellipse({44, 30}, {22, 16}, Ink).Ellipse({84, 30}, {22, 16}, Ink);
    p.Ellipse({44, 30}, {17, 11}, ribbon).Ellipse({84, 30}, {17, 11}, ribbon);
    // Each Ink rectangle is 4 pixels larger on every side than the fill that follows it, which
    // leaves an even outline. The lid comes after the box because it overlaps the box's top edge.
    p.RoundedRect({18, 54, 92, 66}, 8, Ink).RoundedRect({22, 58, 84, 58}, 6, boxDark);
    p.RoundedRect({10, 38, 108, 26}, 8, Ink).RoundedRect({14, 42, 100, 18}, 6, box);
    // The ribbon runs from y 42, the top of the lid's fill, to 116, the bottom of the box's fill.
    // The knot is painted last, over the inner ends of the loops.
    p.RoundedRect({56, 42, 16, 74}, 3, ribbon).Circle({64, 38}, 10, Ink).Circle({64, 38}, 7, ribbon);
    p.Ellipse({32, 48}, {10, 4}, Color::Hex(0xffffff, 0.4f));
    return p.Finish();
}

// The two tones of a chip's body: PaintChip fills with edge first and lays body over it.
struct ChipLook {
    Color body;
    Color edge;
};

ChipLook LookOf(game::ChipType _kind) {
    switch (_kind) {
        case game::ChipType::Power: return {Color::Hex(0xfff100), Color::Hex(0xb8a500)};
        case game::ChipType::Defense: return {Color::Hex(0x9a3ce6), Color::Hex(0x5a0f99)};
        case game::ChipType::Utility: return {Color::Hex(0xff5c35), Color::Hex(0xb3341a)};
        case game::ChipType::Wildcard: return {Color::Hex(0x4fd1c5), Color::Hex(0x2a7f9e)};
        case game::ChipType::None: break;
    }
    // Reached by None and by a value that has no case above.
    return {Color::Hex(0x8a93a3), Color::Hex(0x4a5161)};
}

void PaintMark(PortraitPainter& _p, game::ChipType _kind) {
    const Color mark = Color::Hex(0x1d1a2c);
    switch (_kind) {
        case game::ChipType::Power:
            // The bolt is made of two triangles, joined by the slanted bar between y 60 and 70,
            // because the whole outline is not convex.
            _p.Polygon({{72, 30}, {46, 68}, {64, 68}}, mark).Polygon({{60, 60}, {82, 60}, {54, 100}}, mark);
            _p.Polygon({{46, 60}, {70, 60}, {64, 70}, {40, 70}}, mark);
            break;
        case game::ChipType::Defense:
            _p.Polygon({{42, 36}, {86, 36}, {86, 62}, {64, 96}, {42, 62}}, Cream);
            _p.Line({64, 44}, {64, 84}, 6, mark).Line({50, 56}, {78, 56}, 6, mark);
            break;
        case game::ChipType::Utility:
            for (int i = 0; i < 8; ++i) {
                const float a = Pi * static_cast<float>(i) / 4.0f;
                // The teeth are strokes 45 degrees apart, from radius 18 to 30. The hub of radius
                // 22 is painted over their inner ends, so only the outer 8 pixels stand out.
                _p.Line({64 + 18 * std::cos(a), 64 + 18 * std::sin(a)}, {64 + 30 * std::cos(a), 64 + 30 * std::sin(a)}, 10, mark);
            }
            _p.Circle({64, 64}, 22, mark).Circle({64, 64}, 9, Cream);
            break;
        case game::ChipType::Wildcard: PaintStar(_p, {64, 66}, 32, 14, 5, Cream); break;
        case game::ChipType::None: break;
    }
}

std::shared_ptr<const engine::Image> PaintChip(game::ChipType _kind) {
    PortraitPainter p(Size, Size);
    const ChipLook look = LookOf(_kind);
    // Four pins on every side.
    for (int i = 0; i < 4; ++i) {
        // The pins sit at 34, 54, 74 and 94, evenly about the middle at 64.
        const float at = 34.0f + 20.0f * static_cast<float>(i);
        p.Line({at, 6}, {at, 24}, 9, Ink).Line({at, 104}, {at, 122}, 9, Ink).Line({6, at}, {24, at}, 9, Ink).Line({104, at}, {122, at}, 9, Ink);
        p.Line({at, 8}, {at, 22}, 5, Color::Hex(0xd9dde6)).Line({at, 106}, {at, 120}, 5, Color::Hex(0xd9dde6));
        p.Line({8, at}, {22, at}, 5, Color::Hex(0xd9dde6)).Line({106, at}, {120, at}, 5, Color::Hex(0xd9dde6));
    }
    // The body goes over the pins and hides their inner ends. Its top colour is 78 high over an
    // edge of 84, so a 6 pixel strip of the edge colour remains at the bottom.
    p.RoundedRect({18, 18, 92, 92}, 14, Ink).RoundedRect({22, 22, 84, 84}, 11, look.edge).RoundedRect({22, 22, 84, 78}, 11, look.body);
    p.RoundedRect({30, 30, 68, 68}, 8, Color{1, 1, 1, 0.18f});
    PaintMark(p, _kind);
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintBurst() {
    constexpr int size = 256;
    PortraitPainter p(size, size);
    const Vec2 c{128, 128};
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / 12.0f;
        const float spread = 0.12f;
        // A ray reaches 0.12 radians to either side of its angle, about 14 degrees in all. The
        // rays are 30 degrees apart, so the gaps are slightly wider than the rays. The length of
        // 124 keeps the tips 4 pixels inside the canvas.
        p.Polygon({c, {c.x + 124 * std::cos(a - spread), c.y + 124 * std::sin(a - spread)},
                   {c.x + 124 * std::cos(a + spread), c.y + 124 * std::sin(a + spread)}},
                  Color{1, 1, 1, 0.45f});
    }
    p.Circle(c, 40, Color{1, 1, 1, 0.5f});
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintTrophy() {
    PortraitPainter p(Size, Size);
    // The handles are whole rings; the cup is painted afterwards and hides their inner parts.
    for (const float x : {32.0f, 96.0f}) {
        Ring(p, {x, 44}, 15, 10, Ink);
        Ring(p, {x, 44}, 15, 5, Gold);
    }
    p.Polygon({{24, 16}, {104, 16}, {92, 70}, {36, 70}}, Ink).Polygon({{30, 20}, {98, 20}, {88, 66}, {40, 66}}, Gold);
    // The stem begins at y 66, where the cup's gold ends, so it covers the cup's dark lower
    // outline. The foot then covers the stem's lower end.
    p.RoundedRect({56, 66, 16, 28}, 4, Ink).RoundedRect({59, 66, 10, 26}, 3, GoldDeep);
    p.RoundedRect({34, 92, 60, 22}, 6, Ink).RoundedRect({38, 96, 52, 14}, 4, GoldDeep);
    PaintStar(p, {64, 42}, 16, 7, 5, Color::Hex(0xfff4b0));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintPlay() {
    PortraitPainter p(Size, Size);
    p.Outlined({{36, 20}, {108, 64}, {36, 108}}, 5.0f, Color::White(), Ink);
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintHome() {
    PortraitPainter p(Size, Size);
    p.Outlined({{64, 14}, {116, 60}, {12, 60}}, 5.0f, Color::White(), Ink);
    // The walls start at y 56, above the roof's lower edge at 60, so the two shapes overlap
    // instead of leaving a slit.
    p.Outlined({{26, 56}, {102, 56}, {102, 112}, {26, 112}}, 5.0f, Color::White(), Ink);
    p.RoundedRect({52, 74, 24, 38}, 4, Ink);
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintWrench() {
    PortraitPainter p(Size, Size);
    p.Line({38, 90}, {86, 42}, 26, Ink).Line({38, 90}, {86, 42}, 16, Color::White());
    p.Circle({92, 36}, 26, Ink).Circle({92, 36}, 19, Color::White());
    // A dark wedge from the centre of the head outwards cuts the jaw's opening, so it must follow
    // the head's white disc.
    p.Polygon({{92, 36}, {118, 20}, {118, 8}, {104, 10}}, Ink);
    p.Circle({30, 98}, 18, Ink).Circle({30, 98}, 11, Color::White());
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintAdvert() {
    PortraitPainter p(Size, Size);
    p.RoundedRect({8, 20, 112, 80}, 12, Ink).RoundedRect({14, 26, 100, 68}, 8, Color::Hex(0x3a8fd6));
    p.Polygon({{52, 40}, {84, 60}, {52, 80}}, Color::White());
    p.RoundedRect({44, 100, 40, 10}, 4, Ink);
    return p.Finish();
}

// The painter is a template argument, so each one gets its own instantiation and with it its own
// static image. Passing it as an ordinary argument would make painters of the same type share one
// static.
template <auto Painter>
std::shared_ptr<const engine::Image> Once() {
    // A local static is initialised once, even when threads call at the same time. If the painter
    // throws, the next call tries again.
    static const std::shared_ptr<const engine::Image> image = Painter();
    return image;
}

}  // namespace

std::shared_ptr<const engine::Image> CoinIcon() { return Once<PaintCoin>(); }
std::shared_ptr<const engine::Image> HeartShardIcon() { return Once<PaintHeartShard>(); }
std::shared_ptr<const engine::Image> GiftIcon() { return Once<PaintGift>(); }
std::shared_ptr<const engine::Image> BurstRays() { return Once<PaintBurst>(); }
std::shared_ptr<const engine::Image> TrophyIcon() { return Once<PaintTrophy>(); }
std::shared_ptr<const engine::Image> PlayIcon() { return Once<PaintPlay>(); }
std::shared_ptr<const engine::Image> HomeIcon() { return Once<PaintHome>(); }
std::shared_ptr<const engine::Image> WrenchIcon() { return Once<PaintWrench>(); }
std::shared_ptr<const engine::Image> AdvertIcon() { return Once<PaintAdvert>(); }

std::shared_ptr<const engine::Image> ChipSprite(game::ChipType _kind) {
    // The index is the numeric value of the kind, so the order here must follow the values of
    // ChipType. The first call paints all five sprites, whichever kind was asked for.
    static const std::array<std::shared_ptr<const engine::Image>, 5> chips{
        PaintChip(game::ChipType::None), PaintChip(game::ChipType::Power), PaintChip(game::ChipType::Defense),
        PaintChip(game::ChipType::Utility), PaintChip(game::ChipType::Wildcard)};
    const auto index = static_cast<std::size_t>(_kind);
    // A value outside the array falls back to the blank chip. A negative one turns into a huge
    // unsigned index and ends up there as well.
    return index < chips.size() ? chips[index] : chips[0];
}

}  // namespace content::rewardart
