/*
 * Paints the pointing hand in code and keeps the one picture for later calls. The glove is a list
 * of simple parts which PaintHand draws in two passes, a widened ink pass and then the colours.
 * FingertipPivot is worked out from the same Fingertip constant the finger is drawn from, so the
 * picture and its pivot stay in step.
 */
#include "content/tutorial/TutorialArt.h"

#include <vector>

#include "content/ui/PortraitPainter.h"
#include "engine/render/Image.h"

namespace content::tutorial {

using engine::Color;
using engine::Vec2;
using overlay::PortraitPainter;

namespace {

constexpr int Size = 256;
constexpr Vec2 Fingertip{100.0f, 10.0f};
constexpr float Rim = 7.0f;
constexpr Color Ink = Color::Hex(0x1a1020);
constexpr Color Glove = Color::Hex(0xffffff);
constexpr Color Crease = Color::Hex(0xc9d3e0);
constexpr Color Cuff = Color::Hex(0xffc94a);

// The glove's parts, each painted twice: first grown by the rim in ink, then in its colour.
struct Part {
    // The kind decides how the fields are read. Stroke: a and b are the ends and size the width.
    // Box: a is the corner with the smallest x and y, b the width and height, size the corner
    // radius. Ball: a is the centre, size the radius, and b is ignored.
    enum class Kind { Stroke, Box, Ball } kind;
    Vec2 a;
    Vec2 b;
    float size;
};

// Grows a part by _grow on each side. A stroke's width and a box's extents cover two sides and so
// gain twice that, while a radius gains it once: with a rim of 7 the 46-wide finger is inked 60
// wide.
void Paint(PortraitPainter& _p, const Part& _part, float _grow, Color _color) {
    switch (_part.kind) {
        case Part::Kind::Stroke: _p.Line(_part.a, _part.b, _part.size + 2.0f * _grow, _color); break;
        case Part::Kind::Box:
            _p.RoundedRect({_part.a.x - _grow, _part.a.y - _grow, _part.b.x + 2.0f * _grow, _part.b.y + 2.0f * _grow},
                           _part.size + _grow, _color);
            break;
        case Part::Kind::Ball: _p.Circle(_part.a, _part.size + _grow, _color); break;
    }
}

std::shared_ptr<const engine::Image> PaintHand() {
    using Kind = Part::Kind;
    const float finger = 46.0f;
    // The finger's stroke starts half its width below the tip, at y = 10 + 23 = 33, so its rounded
    // end reaches Fingertip. The ink rim goes 7 further, to y = 3, still inside the picture.
    const std::vector<Part> glove{
        {Kind::Stroke, {Fingertip.x, Fingertip.y + finger * 0.5f}, {Fingertip.x, 140.0f}, finger},
        {Kind::Box, {72.0f, 112.0f}, {128.0f, 104.0f}, 42.0f},
        // The three curled fingers along the top of the fist.
        {Kind::Ball, {146.0f, 124.0f}, {}, 24.0f},
        {Kind::Ball, {176.0f, 134.0f}, {}, 22.0f},
        {Kind::Ball, {194.0f, 156.0f}, {}, 19.0f},
        // The thumb folded across the palm's side.
        {Kind::Stroke, {92.0f, 184.0f}, {62.0f, 146.0f}, 38.0f},
    };
    const Part cuff{Kind::Box, {82.0f, 212.0f}, {108.0f, 34.0f}, 12.0f};

    PortraitPainter p(Size, Size);
    // All the ink goes down before any colour, so the outline runs round the joined shape. Inking
    // and colouring part by part would leave dark lines where the parts overlap.
    for (const Part& part : glove) Paint(p, part, Rim, Ink);
    Paint(p, cuff, Rim, Ink);
    for (const Part& part : glove) Paint(p, part, 0.0f, Glove);
    Paint(p, cuff, 0.0f, Cuff);
    // Creases between the curled fingers and down the finger's knuckle.
    p.Line({160.0f, 112.0f}, {160.0f, 140.0f}, 4.0f, Crease).Line({186.0f, 128.0f}, {184.0f, 152.0f}, 4.0f, Crease);
    p.Line({Fingertip.x - 12.0f, 96.0f}, {Fingertip.x + 12.0f, 96.0f}, 4.0f, Crease);
    return p.Finish();
}

}  // namespace

std::shared_ptr<const engine::Image> PointingHand() {
    // A function-local static: the first call paints, later ones share the same image.
    static const std::shared_ptr<const engine::Image> image = PaintHand();
    return image;
}

// The picture's y runs down and a pivot's runs up, hence the 1 minus: {100, 10} in 256 gives about
// {0.39, 0.96}.
Vec2 FingertipPivot() { return {Fingertip.x / Size, 1.0f - Fingertip.y / Size}; }

}  // namespace content::tutorial
