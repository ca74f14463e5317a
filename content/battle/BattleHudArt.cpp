/*
 * Paints the pictures of the battle HUD in memory: the sheen and the glow pixel by pixel, the
 * icons and portrait cards as layered shapes through PortraitPainter. The public functions keep
 * their results in function-local statics, so painting happens on the first call and later calls
 * return the same image. Painter coordinates start at the top left with y growing downward, and
 * later shapes cover earlier ones, so outlines and shadows are drawn first.
 */
#include "content/battle/BattleHudArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/ui/HeroinePortraits.h"
#include "content/ui/PortraitPainter.h"
#include "engine/render/Image.h"

namespace content::battlehud {

using engine::Color;
using engine::Vec2;
using overlay::PortraitPainter;

namespace {

// The icons below use fixed coordinates on a 128 x 128 canvas. Changing this number alone would
// crop them or leave a margin, not scale them.
constexpr int IconSize = 128;
constexpr Color Cream = Color::Hex(0xfff4d6);
constexpr Color Ink = Color::Hex(0x1a1020, 0.85f);

// Clamping first keeps the result within 0 to 255, so the cast cannot wrap; rounding then turns
// 0.5 into 128.
std::uint8_t Byte(float _value) { return static_cast<std::uint8_t>(std::lround(std::clamp(_value, 0.0f, 1.0f) * 255.0f)); }

// Corners of a shape drawn along the diagonal from lower left to upper right: _along runs from
// the lower-left end, _across to the upper-left side.
std::vector<Vec2> OnDiagonal(const std::vector<Vec2>& _alongAcross, Vec2 _origin) {
    // The sine and cosine of 45 degrees are both this value, so lengths are kept. From an origin
    // of {40, 88}, the point {80, 0} lands at about {96.6, 31.4}, up and to the right; subtracting
    // from y is what makes it go up.
    const float c = std::sqrt(0.5f);
    std::vector<Vec2> corners;
    for (const Vec2& q : _alongAcross) corners.push_back({_origin.x + (q.x - q.y) * c, _origin.y - (q.x + q.y) * c});
    return corners;
}

// The shade changes only from row to row, so four columns are enough for a picture that gets
// stretched over a face.
std::shared_ptr<const engine::Image> PaintSheen() {
    constexpr int width = 4;
    constexpr int height = 128;
    auto image = std::make_shared<engine::Image>(width, height);
    std::vector<std::uint8_t>& pixels = image->EditPixels();
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 makes the last row reach exactly 1. The shade falls from 1.0 to
        // 0.92 at t = 0.3, where both formulas agree, and on to 0.62, or byte 158, at the bottom.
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
            // Half a pixel is added to measure from pixel centres, which keeps the glow symmetric.
            // The distance is 1 at the middle of each side and larger toward the corners, where
            // the clamp below gives zero.
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre) / centre;
            // Full strength out to half the radius, then a smooth fall to the rim.
            const float fall = std::clamp((1.0f - d) * 2.0f, 0.0f, 1.0f);
            std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            // The colour stays white even where the alpha is zero, so smoothing between
            // neighbouring pixels cannot darken the rim.
            px[0] = px[1] = px[2] = 255;
            // This curve is flat at both ends, so no ring shows where the fade starts or stops. At
            // three quarters of the radius fall is 0.5 and the alpha is also one half, byte 128.
            px[3] = Byte(fall * fall * (3.0f - 2.0f * fall));
        }
    return image;
}

std::shared_ptr<const engine::Image> PaintSword() {
    PortraitPainter p(IconSize, IconSize);
    // The origin for the sword's parts: positive distances run up the blade, negative ones down
    // the grip to the pommel.
    const Vec2 hilt{40.0f, 88.0f};
    // Blade: from the guard to the point, along the diagonal.
    p.Outlined(OnDiagonal({{6, -9}, {64, -9}, {80, 0}, {64, 9}, {6, 9}}, hilt), 4.0f, Cream, Ink);
    // A groove down the blade.
    p.Polygon(OnDiagonal({{10, -2}, {58, -2}, {58, 2}, {10, 2}}, hilt), Color::Hex(0xd9c9a3));
    // Guard across the blade, grip and pommel behind it.
    const std::vector<Vec2> guard = OnDiagonal({{0, -24}, {0, 24}}, hilt);
    const std::vector<Vec2> grip = OnDiagonal({{-4, 0}, {-26, 0}}, hilt);
    // Both dark strokes go down before either coloured one; otherwise the grip's outline would cut
    // across the guard. Widths of 20 and 12 leave a dark edge of 4 on each side, which the
    // pommel's radii of 11 and 7 match.
    p.Line(guard[0], guard[1], 20.0f, Ink).Line(grip[0], grip[1], 20.0f, Ink);
    p.Line(guard[0], guard[1], 12.0f, Color::Hex(0xffc94a)).Line(grip[0], grip[1], 12.0f, Color::Hex(0x8a4b2a));
    const Vec2 pommel = OnDiagonal({{-32, 0}}, hilt)[0];
    p.Circle(pommel, 11.0f, Ink).Circle(pommel, 7.0f, Color::Hex(0xffc94a));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintShield() {
    PortraitPainter p(IconSize, IconSize);
    // The outline is symmetric about x = 64. The inner field starts 10 units below its top edge,
    // so a band of the lighter cream remains as a border.
    const std::vector<Vec2> outline{{22, 16}, {106, 16}, {110, 30}, {106, 64}, {90, 94}, {64, 114}, {38, 94}, {22, 64}, {18, 30}};
    p.Outlined(outline, 4.0f, Cream, Ink);
    // Inner field, a little darker, and the boss in the middle.
    p.Polygon({{32, 26}, {96, 26}, {99, 34}, {96, 62}, {83, 86}, {64, 101}, {45, 86}, {32, 62}, {29, 34}}, Color::Hex(0xe7d8b4));
    p.Line({64, 26}, {64, 98}, 8.0f, Color::Hex(0x2c6fb0)).Line({32, 50}, {96, 50}, 8.0f, Color::Hex(0x2c6fb0));
    p.Circle({64, 50}, 15.0f, Ink).Circle({64, 50}, 11.0f, Color::Hex(0x8fd0ff));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintSwapArrows() {
    PortraitPainter p(IconSize, IconSize);
    const Color white = Color::White();
    // The lower arrow is the upper one turned by half a circle about the centre {64, 64}. Each
    // head starts 2 units before its shaft ends, so no gap shows at the joint.
    p.Line({26, 44}, {86, 44}, 14.0f, white).Polygon({{84, 24}, {110, 44}, {84, 64}}, white);
    p.Line({102, 84}, {42, 84}, 14.0f, white).Polygon({{44, 64}, {18, 84}, {44, 104}}, white);
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintHeart() {
    PortraitPainter p(IconSize, IconSize);
    const Color red = Color::Hex(0xf0444f);
    // The whole silhouette is laid down in ink first, then repeated smaller in red. Outlining each
    // part separately would leave dark lines where the circles meet the triangle.
    p.Circle({42, 46}, 30.0f, Ink).Circle({86, 46}, 30.0f, Ink).Polygon({{14, 58}, {114, 58}, {64, 118}}, Ink);
    p.Circle({42, 46}, 24.0f, red).Circle({86, 46}, 24.0f, red).Polygon({{21, 56}, {107, 56}, {64, 108}}, red);
    p.Ellipse({38, 38}, {10, 7}, Color::Hex(0xffffff, 0.55f));
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintBolt() {
    PortraitPainter p(IconSize, IconSize);
    const Color gold = Color::Hex(0xffd23f);
    // The upper half reaches down to y = 70 and the lower one starts at y = 56; the patch painted
    // last spans 56 to 72 and so covers both inner edges.
    const std::vector<Vec2> upper{{76, 6}, {30, 70}, {66, 70}};
    const std::vector<Vec2> lower{{62, 56}, {98, 56}, {50, 122}};
    p.Outlined(upper, 5.0f, gold, Ink);
    p.Outlined(lower, 5.0f, gold, Ink);
    // The two halves overlap: paint the joint again so no rim shows inside the bolt.
    p.Polygon({{48, 56}, {72, 56}, {64, 72}, {40, 72}}, gold);
    return p.Finish();
}

constexpr int PortraitCard = 176;

std::shared_ptr<const engine::Image> PaintHudPortrait(game::Alien _heroine) {
    PortraitPainter p(PortraitCard, PortraitCard);
    const Color fill = overlay::PortraitCardColor(_heroine);
    // Rectangles are x, y, width, height. The ink plate ends at y = 172 and the cream one at 168,
    // with 2 units of ink left and right, so the card has a thin outline and a 4-unit shadow
    // below.
    p.RoundedRect({4, 8, 168, 164}, 34, Ink).RoundedRect({6, 4, 164, 164}, 32, Cream).RoundedRect({14, 12, 148, 148}, 26, fill);
    p.Ellipse({88, 62}, {62, 40}, Color::White().WithAlpha(0.16f));
    // Head and shoulders out of the picker's portrait, inside the card.
    p.Picture(*overlay::HeroinePortrait(_heroine), {40, 30, 220, 220}, {20, 14, 136, 140});
    // The portrait ends at y = 154. This strip in the card's colour covers 140 to 160 and hides
    // its cut lower edge.
    p.RoundedRect({14, 140, 148, 20}, 10, fill);
    // The swap badge.
    p.Circle({136, 136}, 34, Ink).Circle({136, 134}, 30, Color::Hex(0xf26b3a));
    // The arrows are centred on {136, 134}, the middle of the orange circle. Calling SwapArrows
    // here paints that icon too if nothing has asked for it yet.
    p.Picture(*SwapArrows(), {0, 0, 128, 128}, {114, 112, 44, 44});
    return p.Finish();
}

}  // namespace

std::shared_ptr<const engine::Image> HudPortrait(game::Alien _heroine) {
    // The position in this array is the numeric value of the heroine, so the order must follow the
    // enum. The first call paints all three cards, whichever heroine was asked for.
    static const std::array<std::shared_ptr<const engine::Image>, 4> portraits{
        nullptr, PaintHudPortrait(game::Alien::Cinderjack), PaintHudPortrait(game::Alien::Zipstreak),
        PaintHudPortrait(game::Alien::Voltcrag)};
    const auto index = static_cast<std::size_t>(_heroine);
    // Slot 0 and values beyond the array give null, so callers have to expect a missing picture.
    return index < portraits.size() ? portraits[index] : nullptr;
}

std::shared_ptr<const engine::Image> Sheen() {
    // Initialising a local static is thread-safe and happens once. The static keeps its own
    // reference, so the image outlives the HUDs that use it; the icon functions below work the
    // same way.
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
