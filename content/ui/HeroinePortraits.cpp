#include "content/ui/HeroinePortraits.h"

#include "content/characters/HeroineLook.h"
#include "content/ui/PortraitPainter.h"
#include "engine/render/Image.h"

namespace content::overlay {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int W = static_cast<int>(PortraitSize.x);
constexpr int H = static_cast<int>(PortraitSize.y);
constexpr Vec2 HeadCentre{150.0f, 190.0f};
constexpr float HeadRadius = 74.0f;

struct Look {
    Color skin;
    Color hair;
    Color hairLight;
    Color outfit;
    Color trim;
    Color eyes;
};

// Her skin and hair as her rig in play has them, so the card and the heroine look alike; the rest
// is the card's own.
Look FromRig(const characters::HeroineLook& _rig, Color _outfit, Color _trim, Color _eyes) {
    return {_rig.palette.skin, _rig.palette.hair, _rig.palette.hairTip, _outfit, _trim, _eyes};
}

// Shoulders, neck and face every heroine shares; hair and marks go on top per heroine.
void PaintBase(PortraitPainter& _p, const Look& _look) {
    _p.Ellipse({150, 430}, {140, 110}, _look.outfit)
        .Polygon({{95, 330}, {205, 330}, {150, 380}}, _look.trim)
        .RoundedRect({126, 240, 48, 80}, 20, _look.skin.WithAlpha(1.0f))
        .Ellipse({150, 318}, {30, 10}, Color{0, 0, 0, 0.18f})
        .Circle(HeadCentre, HeadRadius, _look.skin);
}

void PaintFace(PortraitPainter& _p, const Look& _look) {
    const Color white = Color::Hex(0xffffff);
    const Color ink = Color::Hex(0x2a1a1a);
    for (const float x : {122.0f, 178.0f}) {
        _p.Ellipse({x, 200}, {13, 16}, white)
            .Circle({x + 1, 203}, 9, _look.eyes)
            .Circle({x + 1, 204}, 4.5f, ink)
            .Circle({x + 4, 199}, 3, white);
    }
    _p.Ellipse({108, 232}, {14, 8}, Color::Hex(0xff7b7b, 0.35f))
        .Ellipse({192, 232}, {14, 8}, Color::Hex(0xff7b7b, 0.35f))
        .Ellipse({150, 243}, {18, 9}, Color::Hex(0x9c3d3d))
        .Ellipse({150, 238}, {20, 6}, _look.skin);
}

std::shared_ptr<const engine::Image> PaintCorabel() {
    const Look look = FromRig(characters::CinderjackLook(), Color::Hex(0xb8322a), Color::Hex(0xffc46b), Color::Hex(0xd9822b));
    PortraitPainter p(W, H);
    // Flames of hair rising behind the head.
    p.Polygon({{70, 200}, {60, 70}, {110, 130}}, look.hair)
        .Polygon({{100, 140}, {120, 20}, {160, 120}}, look.hair)
        .Polygon({{140, 120}, {200, 30}, {205, 140}}, look.hair)
        .Polygon({{190, 140}, {250, 80}, {232, 210}}, look.hair)
        .Polygon({{120, 130}, {130, 60}, {155, 125}}, look.hairLight)
        .Polygon({{170, 125}, {205, 70}, {200, 140}}, look.hairLight);
    PaintBase(p, look);
    p.Ellipse({150, 135}, {82, 40}, look.hair)
        .Polygon({{80, 140}, {110, 120}, {95, 200}}, look.hair)
        .Polygon({{220, 140}, {190, 120}, {205, 200}}, look.hair)
        .Ellipse({130, 128}, {36, 14}, look.hairLight);
    PaintFace(p, look);
    // An ember badge on the collar.
    p.Circle({150, 356}, 16, look.trim).Polygon({{150, 342}, {160, 360}, {150, 370}, {140, 360}}, look.hair);
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintNimette() {
    const Look look = FromRig(characters::ZipstreakLook(), Color::Hex(0x1d6f80), Color::Hex(0xf5f7fa), Color::Hex(0x2f8fd8));
    PortraitPainter p(W, H);
    // A short bob swept back by the wind.
    p.Ellipse({140, 190}, {96, 100}, look.hair).Polygon({{220, 150}, {285, 175}, {225, 215}}, look.hair);
    PaintBase(p, look);
    p.Ellipse({146, 140}, {84, 44}, look.hair)
        .Polygon({{72, 150}, {102, 140}, {86, 228}}, look.hair)
        .Polygon({{196, 130}, {270, 150}, {214, 178}}, look.hairLight)
        // Goggles pushed up on the forehead.
        .RoundedRect({88, 118, 124, 20}, 10, Color::Hex(0x3b3b48))
        .Circle({120, 128}, 20, Color::Hex(0xffd23f))
        .Circle({180, 128}, 20, Color::Hex(0xffd23f))
        .Circle({120, 128}, 13, Color::Hex(0x9be7ff))
        .Circle({180, 128}, 13, Color::Hex(0x9be7ff));
    PaintFace(p, look);
    // Speed stripes across the jacket.
    p.Line({60, 372}, {130, 352}, 10, look.trim).Line({170, 352}, {240, 372}, 10, look.trim);
    return p.Finish();
}

std::shared_ptr<const engine::Image> PaintGrettal() {
    const Look look = FromRig(characters::VoltcragLook(), Color::Hex(0x4f5d6e), Color::Hex(0xffd23f), Color::Hex(0x7b4a2a));
    PortraitPainter p(W, H);
    // Two heavy braids down to the shoulders.
    for (const float x : {62.0f, 238.0f}) {
        for (int i = 0; i < 4; ++i) p.Circle({x, 210.0f + i * 34.0f}, 24.0f - i * 2.0f, i % 2 ? look.hairLight : look.hair);
    }
    PaintBase(p, look);
    p.Ellipse({150, 140}, {88, 50}, look.hair)
        .Polygon({{72, 150}, {100, 130}, {84, 210}}, look.hair)
        .Polygon({{228, 150}, {200, 130}, {216, 210}}, look.hair)
        .Ellipse({170, 118}, {36, 12}, look.hairLight);
    PaintFace(p, look);
    // A stone pauldron and a lightning bolt on the chest.
    p.Ellipse({48, 372}, {44, 30}, Color::Hex(0x7f8c9a))
        .Ellipse({252, 372}, {44, 30}, Color::Hex(0x7f8c9a))
        .Polygon({{158, 336}, {136, 366}, {152, 366}}, look.trim)
        .Polygon({{152, 360}, {166, 360}, {142, 396}}, look.trim);
    return p.Finish();
}

}  // namespace

Color PortraitCardColor(game::Alien _heroine) {
    switch (_heroine) {
        case game::Alien::Cinderjack: return Color::Hex(0xd9583b);
        case game::Alien::Zipstreak: return Color::Hex(0x2aa198);
        case game::Alien::Voltcrag: return Color::Hex(0x7d55c7);
        case game::Alien::None: break;
    }
    return Color::Hex(0x4a5a70);
}

std::shared_ptr<const engine::Image> HeroinePortrait(game::Alien _heroine) {
    static const std::shared_ptr<const engine::Image> corabel = PaintCorabel();
    static const std::shared_ptr<const engine::Image> nimette = PaintNimette();
    static const std::shared_ptr<const engine::Image> grettal = PaintGrettal();
    switch (_heroine) {
        case game::Alien::Cinderjack: return corabel;
        case game::Alien::Zipstreak: return nimette;
        case game::Alien::Voltcrag: return grettal;
        case game::Alien::None: break;
    }
    return nullptr;
}

}  // namespace content::overlay
