/*
 * Builds the recipes from which the two brute enemies' rigs are made. Each recipe function fills a
 * skeleton, a pose set, a paint callback, timing numbers and overall sizes, and returns them by
 * value. BruteBones and BrutePoses are shared and take a scale factor, while the painting is
 * separate for each enemy. Bone names are the link between the three: poses and painters address
 * bones by the strings that BruteBones declares, so a renamed bone has to change in all of them.
 * Shapes are given in the space of their bone, with the joint at the origin.
 */
#include <cmath>
#include <string>

#include "content/battle/EnemyRig.h"
#include "engine/render/ShapeRenderer.h"

// The two brutes: Scuba, a hulking deep-sea diver with brass helmet and rubber fists, and Tank,
// a bigger walking fortress of riveted plate with a glowing visor and smoking stacks. Both face
// left, fight with an overhead smash ("Attack1") and a heavy punch ("Attack2"), and share one
// skeleton layout: the hips carry the torso, head, air tanks and arms; the legs stand on their
// own at the feet so the body can lunge and crouch over them.
namespace content::battle::rigs {

using engine::Color;
using engine::Fill;
using engine::Vec2;

namespace {

// The values are passed as the layer of painted parts, so the order of the enumerators matters:
// the far arm comes first, the glow last, and the pack sits below the body and the head.
enum Layer { BackArm, BackLeg, PackLayer, FrontLeg, BodyLayer, HeadLayer, FrontArm, GlowLayer };

// Colour factor for the far arm and leg, which share their painter with the near ones. The near
// limbs use 1.0, so only the far side is dimmed.
constexpr float FarShade = 0.72f;

// Offsets are relative to the parent bone and scale with _k, and a parent is listed before its
// children. At scale 1 the head joint is 95 + 140 = 235 above the floor. The legs have no parent,
// so nothing that moves Body moves them; poses have to adjust them separately.
std::vector<engine::BoneData> BruteBones(float _k) {
    return {
        {"Body", "", {0.0f, 95.0f * _k}},
        {"Pack", "Body", {70.0f * _k, 95.0f * _k}},
        {"Head", "Body", {-18.0f * _k, 140.0f * _k}},
        {"ArmBack", "Body", {40.0f * _k, 118.0f * _k}},
        {"FistBack", "ArmBack", {0.0f, -70.0f * _k}},
        {"ArmFront", "Body", {-38.0f * _k, 118.0f * _k}},
        {"FistFront", "ArmFront", {0.0f, -70.0f * _k}},
        {"LegBack", "", {30.0f * _k, 0.0f}},
        {"LegFront", "", {-30.0f * _k, 0.0f}},
    };
}


// Offsets written through m grow with _k while angles and stretches do not, so one pose set fits
// both sizes. _lieLift is the exception: it is the height of the body in the dead pose and is used
// as given, already in final units. Bones face left, so a positive turn leans the body forward but
// swings a hanging arm backward.
EnemyPoses BrutePoses(float _k, float _lieLift) {
    const auto m = [_k](float _x, float _y) { return Vec2{_x * _k, _y * _k}; };
    // A leg standing on its foot, tilted by _degrees and shortened (or lengthened) by _length; it
    // rises onto its toe (or heel) as it tilts, so the boot never digs into the floor.
    const auto Leg = [_k](float _degrees, float _length = 1.0f) {
        // A positive tilt pushes the toe down and a negative one the heel. The toe lies farther
        // from the leg's origin, hence 56 against 40. At scale 1 a tilt of 24 degrees lifts the
        // leg by 56 * sin(24), about 22.8; a tilt of zero lifts nothing.
        const float reach = (_degrees > 0.0f ? 56.0f : 40.0f) * _k;
        return BonePose{{0.0f, reach * std::abs(std::sin(_degrees * engine::Deg2Rad))}, _degrees, {1.0f, _length}};
    };
    EnemyPoses p;
    // Head hangs under Body, so its -4 cancels the body's 4 and the face stays level while the
    // torso leans.
    p.rest = PoseOf({{"Body", Turn(4.0f)}, {"Head", Turn(-4.0f)}, {"ArmFront", Turn(-18.0f)}, {"FistFront", Turn(-25.0f)},
                   {"ArmBack", Turn(-10.0f)}, {"FistBack", Turn(-28.0f)}});
    // Both idle poses are offsets added to rest, so a change to rest carries over to them. In the
    // first the body rises by 4 and the legs, about 102 tall, stretch by 1.04, which is also about
    // 4, so they keep reaching the hips.
    p.idle = {
        p.rest.Plus(PoseOf({{"Body", Move(m(0, 4), -2.0f, {1.0f, 1.03f})}, {"Head", Move(m(0, 3), -2.0f)},
                          {"ArmFront", Turn(4.0f)}, {"ArmBack", Turn(3.0f)}, {"LegFront", Leg(0.0f, 1.04f)},
                          {"LegBack", Leg(0.0f, 1.04f)}})),
        p.rest.Plus(PoseOf({{"Body", Move(m(3, 0), 1.5f)}, {"Head", Turn(5.0f)}, {"FistFront", Turn(-6.0f)}})),
    };
    // The legs shorten as the body sinks: 0.92 takes about 8 off a leg of 102, matching the drop
    // of 8. The dazed pose pairs a drop of 12 with 0.88 in the same way. Change the two numbers
    // together, or the legs part from the hips or push into the torso.
    p.guard = PoseOf({{"Body", Move(m(6, -8), 8.0f)}, {"Head", Move(m(0, -8), 10.0f)}, {"ArmFront", Turn(-85.0f)},
                    {"FistFront", Turn(-95.0f)}, {"ArmBack", Turn(-70.0f)}, {"FistBack", Turn(-100.0f)},
                    {"LegFront", Leg(-3.0f, 0.92f)}, {"LegBack", Leg(0.0f, 0.92f)}});
    p.guardIdle = {p.guard.Plus(PoseOf({{"Body", Move({}, 0.0f, {1.0f, 1.02f})}, {"Head", Turn(-3.0f)}}))};
    // Built on guard rather than rest, so the fists stay raised while the body is knocked back by
    // 14.
    p.guardRecoil = p.guard.Plus(PoseOf({{"Body", Move(m(14, 0), -5.0f)}, {"LegFront", Leg(-6.0f)}, {"LegBack", Leg(-6.0f)}}));
    p.hurt = PoseOf({{"Body", Move(m(14, 2), -14.0f)}, {"Head", Move(m(4, 0), -20.0f)}, {"ArmFront", Turn(35.0f)},
                   {"FistFront", Turn(-20.0f)}, {"ArmBack", Turn(45.0f)}, {"FistBack", Turn(-15.0f)},
                   {"LegFront", Leg(-8.0f)}, {"LegBack", Leg(-6.0f)}});
    p.dazed = PoseOf({{"Body", Move(m(0, -12), 12.0f)}, {"Head", Turn(22.0f)}, {"ArmFront", Turn(6.0f)}, {"FistFront", Turn(-6.0f)},
                    {"ArmBack", Turn(8.0f)}, {"FistBack", Turn(-4.0f)}, {"LegFront", Leg(5.0f, 0.88f)},
                    {"LegBack", Leg(2.0f, 0.88f)}});
    // The offsets swing the body and head the other way from dazed: the head goes from 22 to 22 -
    // 28 = -6, which makes it loll from side to side.
    p.dazedIdle = {p.dazed.Plus(PoseOf({{"Body", Move(m(8, 2), -9.0f)}, {"Head", Turn(-28.0f)}, {"ArmFront", Turn(-8.0f)},
                                      {"LegFront", Leg(-4.0f, 1.02f)}}))};
    // The legs use Move here instead of Leg because the boots leave the floor, so the lift that
    // keeps a tilted boot on the ground does not apply.
    p.fall = PoseOf({{"Body", Move(m(10, -10), -45.0f)}, {"Head", Turn(-20.0f)}, {"ArmFront", Turn(110.0f)}, {"ArmBack", Turn(150.0f)},
                   {"LegFront", Move(m(-20, 56), -50.0f)}, {"LegBack", Move(m(-40, 50), -60.0f)}});
    // Flat on its back with its boots in the air, the legs reaching from the boots to the hips.
    p.dead = PoseOf({{"Body", Move({-20.0f * _k, _lieLift}, -86.0f)}, {"Head", Turn(-16.0f)}, {"ArmFront", Turn(40.0f)},
                   {"FistFront", Turn(-30.0f)}, {"ArmBack", Turn(186.0f)}, {"FistBack", Turn(0.0f)},
                   {"LegFront", Move(m(-60, 150), -124.0f, {1.0f, 0.86f})},
                   {"LegBack", Move(m(-100, 175), -145.0f, {1.0f, 0.9f})}});
    // Overhead smash: both fists swing back over the head and come down over the top in front.
    p.windup1 = PoseOf({{"Body", Move(m(10, 8), -16.0f, {1.0f, 1.04f})}, {"Head", Turn(-14.0f)}, {"ArmFront", Turn(165.0f)},
                      {"FistFront", Turn(20.0f)}, {"ArmBack", Turn(150.0f)}, {"FistBack", Turn(30.0f)},
                      {"LegFront", Leg(-6.0f, 1.06f)}, {"LegBack", Leg(-8.0f, 1.06f)}});
    // 290 points the arm the same way as -70, but it is written as a continuation of the 165 of
    // the windup. Going up from 165 passes 180, straight overhead, and 270, straight ahead.
    // Written as -70, the numbers would lead back down past the hanging position instead.
    p.strike1 = PoseOf({{"Body", Move(m(-34, -20), 24.0f, {1.02f, 0.96f})}, {"Head", Turn(12.0f)}, {"ArmFront", Turn(290.0f)},
                      {"FistFront", Turn(-5.0f)}, {"ArmBack", Turn(282.0f)}, {"FistBack", Turn(-5.0f)},
                      {"LegFront", Leg(10.0f, 0.8f)}, {"LegBack", Leg(22.0f, 0.86f)}});
    // The pose that follows the smash looks exactly like rest, but its arm turns are one full
    // circle higher.
    p.after1 = p.rest;
    // The front arm goes from 290 on to -18 + 360 = 342, a short move of 52 degrees. Without the
    // added circle it would have to unwind 308 degrees back over the head. Both arms need this,
    // since both went over the top.
    p.after1["ArmFront"].turn += 360.0f;
    p.after1["ArmBack"].turn += 360.0f;
    // Heavy punch: the front fist cocks at the hip and drives straight out.
    p.windup2 = PoseOf({{"Body", Move(m(14, -2), -10.0f)}, {"Head", Turn(-4.0f)}, {"ArmFront", Turn(55.0f)},
                      {"FistFront", Turn(-115.0f)}, {"ArmBack", Turn(-50.0f)}, {"FistBack", Turn(-70.0f)},
                      {"LegFront", Leg(-4.0f)}, {"LegBack", Leg(-8.0f)}});
    // Turns add up along the chain: body 18, arm -98 and fist -4 give -84, almost level, as -90 is
    // straight out to the left. The windup has the upper arm at -10 + 55 = 45 behind the body and
    // the forearm at 45 - 115 = -70, already aimed forward.
    p.strike2 = PoseOf({{"Body", Move(m(-38, -10), 18.0f)}, {"Head", Turn(6.0f)}, {"ArmFront", Turn(-98.0f)},
                      {"FistFront", Turn(-4.0f)}, {"ArmBack", Turn(35.0f)}, {"FistBack", Turn(-20.0f)},
                      {"LegFront", Leg(14.0f, 0.92f)}, {"LegBack", Leg(24.0f, 0.95f)}});
    return p;
}

// ---- Scuba

struct ScubaColours {
    // The dark shades serve as trim and as gradient partners of their lighter colours, so a
    // recoloured part usually needs both changed.
    Color suit = Color::Hex(0x2f8496), suitDark = Color::Hex(0x1b4f5e), belly = Color::Hex(0x5fb3bf);
    Color brass = Color::Hex(0xe0ad48), brassDark = Color::Hex(0x8a5f1e), glass = Color::Hex(0x74e4ff);
    Color glassDark = Color::Hex(0x15465a), glove = Color::Hex(0xe4642c), gloveDark = Color::Hex(0x8c3212);
    Color tank = Color::Hex(0xcbd5d8), tankDark = Color::Hex(0x76858b), boot = Color::Hex(0x30323c);
    Color hose = Color::Hex(0x24282e), eye = Color::Hex(0xfff27a);
};

// Paints the near or the far arm from the same shapes; _front picks the bones, the layer and the
// shade. The sleeve runs down to -80, past the elbow joint at -70, and the forearm starts 8 above
// that joint, so the overlap hides the gap when the elbow bends.
void PaintScubaArm(RigPainter& _paint, const ScubaColours& _c, bool _front) {
    const int layer = _front ? FrontArm : BackArm;
    const float f = _front ? 1.0f : FarShade;
    const char* arm = _front ? "ArmFront" : "ArmBack";
    const char* fist = _front ? "FistFront" : "FistBack";
    _paint.On(arm, layer)
        .AddRoundedRect({-24.0f, -80.0f, 48.0f, 98.0f}, 24.0f, Shade(_c.suit, f))
        .AddEllipse({0.0f, 4.0f}, {33.0f, 28.0f}, Shade(_c.suitDark, f))
        .AddRoundedRect({-25.0f, -74.0f, 50.0f, 12.0f}, 5.0f, Shade(_c.brassDark, f));
    _paint.On(fist, layer)
        .AddRoundedRect({-20.0f, -56.0f, 40.0f, 64.0f}, 20.0f, Shade(_c.suit, f))
        .AddRoundedRect({-27.0f, -38.0f, 54.0f, 15.0f}, 6.0f, Shade(_c.gloveDark, f))
        .AddCircle({-2.0f, -64.0f}, 35.0f, Fill::Vertical(Shade(_c.gloveDark, f), Shade(_c.glove, f)))
        .AddPolyline({{-26.0f, -58.0f}, {-10.0f, -50.0f}}, 4.0f, Shade(_c.gloveDark, f))
        .AddPolyline({{-28.0f, -72.0f}, {-10.0f, -68.0f}}, 4.0f, Shade(_c.gloveDark, f))
        .AddEllipse({10.0f, -52.0f}, {9.0f, 6.0f}, Shade(Color::Hex(0xffa070), f).WithAlpha(0.7f));
}

// The origin is the sole, on the floor, so the leg is drawn upward from y = 0. Its top at 102
// overlaps the hips at 95, which covers the seam. The boot reaches -52 toward the toe and 34
// toward the heel; the lift in BrutePoses has to cover these lengths.
void PaintScubaLeg(RigPainter& _paint, const ScubaColours& _c, bool _front) {
    const float f = _front ? 1.0f : FarShade;
    _paint.On(_front ? "LegFront" : "LegBack", _front ? FrontLeg : BackLeg)
        .AddRoundedRect({-27.0f, 10.0f, 54.0f, 92.0f}, 22.0f, Shade(_c.suitDark, f))
        .AddRoundedRect({-50.0f, 2.0f, 82.0f, 42.0f}, 15.0f, Shade(_c.boot, f))
        .AddRect({-52.0f, 0.0f, 86.0f, 9.0f}, Shade(Color::Hex(0x17181e), f))
        .AddRect({-27.0f, 28.0f, 54.0f, 7.0f}, Shade(_c.brass, f));
}

// The measures are literal and take no scale, so this painter fits only a skeleton built with a
// factor of 1.
void PaintScuba(engine::GameObject& _rig) {
    const ScubaColours c;
    RigPainter paint(_rig);
    paint.On("Body", BodyLayer)
        .AddEllipse({0.0f, 2.0f}, {80.0f, 40.0f}, c.suitDark)
        .AddEllipse({5.0f, 76.0f}, {103.0f, 96.0f}, Fill::Vertical(c.suitDark, c.suit))
        .AddEllipse({-44.0f, 66.0f}, {46.0f, 64.0f}, Fill::Vertical(c.suit, c.belly))
        .AddPolyline({{-78.0f, 110.0f}, {-40.0f, 128.0f}, {0.0f, 130.0f}}, 4.0f, c.suitDark)
        .AddRoundedRect({-94.0f, -4.0f, 190.0f, 24.0f}, 9.0f, Color::Hex(0x3b2a1c))
        .AddRoundedRect({-74.0f, -7.0f, 30.0f, 30.0f}, 6.0f, c.brass)
        .AddRoundedRect({-68.0f, -1.0f, 18.0f, 18.0f}, 3.0f, c.brassDark)
        .AddEllipse({-14.0f, 150.0f}, {66.0f, 20.0f}, Fill::Vertical(c.brassDark, c.brass));
    // The hose belongs to the pack and does not follow the head. Its end at (-50, 118) is (20,
    // 213) in body space, about 49 from the helmet's centre and so inside its radius of 59, which
    // leaves some room for the head to turn before the end shows.
    paint.On("Pack", PackLayer)
        .AddRoundedRect({-10.0f, -70.0f, 60.0f, 152.0f}, 28.0f, Fill::Horizontal(c.tank, c.tankDark))
        .AddRect({-10.0f, -40.0f, 60.0f, 9.0f}, c.tankDark)
        .AddRect({-10.0f, 42.0f, 60.0f, 9.0f}, c.tankDark)
        .AddRoundedRect({8.0f, 80.0f, 22.0f, 18.0f}, 5.0f, c.brassDark)
        .AddPolyline({{18.0f, 94.0f}, {8.0f, 120.0f}, {-24.0f, 132.0f}, {-50.0f, 118.0f}}, 12.0f, c.hose);
    // The order of the calls matters: shapes added later cover earlier ones. The glass of radius
    // 26 follows its dark rim of radius 34 at the same centre, and the eyes follow the glass.
    paint.On("Head", HeadLayer)
        .AddCircle({0.0f, 42.0f}, 59.0f, Fill::Vertical(c.brassDark, c.brass))
        .AddEllipse({20.0f, 72.0f}, {17.0f, 10.0f}, Color::Hex(0xfff0c0, 0.55f))
        .AddRoundedRect({-6.0f, 96.0f, 12.0f, 14.0f}, 3.0f, c.brassDark)
        .AddCircle({0.0f, 112.0f}, 8.0f, c.brass)
        .AddCircle({-30.0f, 40.0f}, 34.0f, c.brassDark)
        .AddCircle({-30.0f, 40.0f}, 26.0f, Fill::Vertical(c.glassDark, c.glass))
        .AddEllipse({-40.0f, 42.0f}, {6.0f, 8.0f}, c.eye)
        .AddEllipse({-22.0f, 42.0f}, {5.0f, 7.0f}, c.eye)
        .AddPolyline({{-48.0f, 52.0f}, {-36.0f, 50.0f}}, 3.0f, Color::Hex(0x0a2630))
        .AddPolyline({{-26.0f, 50.0f}, {-16.0f, 53.0f}}, 3.0f, Color::Hex(0x0a2630))
        .AddPolyline({{-44.0f, 58.0f}, {-34.0f, 62.0f}}, 3.0f, Color::White().WithAlpha(0.6f))
        .AddPolyline({{28.0f, 24.0f}, {28.0f, 58.0f}}, 4.0f, c.brassDark)
        .AddPolyline({{40.0f, 28.0f}, {40.0f, 54.0f}}, 4.0f, c.brassDark);
    // Six bolts, 60 degrees apart, on a circle of radius 30, midway between the edge of the glass
    // at 26 and that of the rim at 34. The first lands at about (-1.8, 50.3).
    for (float angle : {20.0f, 80.0f, 140.0f, 200.0f, 260.0f, 320.0f}) {
        const Vec2 at = Vec2{-30.0f, 40.0f} + Vec2{30.0f, 0.0f}.Rotated(angle);
        paint.On("Head", HeadLayer).AddCircle(at, 3.0f, c.brass);
    }
    // The porthole flares yellow-white while a blow gathers.
    paint.Part("Head", "Glow", GlowLayer)
        .AddCircle({-30.0f, 40.0f}, 50.0f, Color::Hex(0xffd84a, 0.3f))
        .AddCircle({-30.0f, 40.0f}, 27.0f, Color::Hex(0xfff6b0, 0.95f));
    PaintScubaArm(paint, c, true);
    PaintScubaArm(paint, c, false);
    PaintScubaLeg(paint, c, true);
    PaintScubaLeg(paint, c, false);
}

// ---- Tank

struct TankColours {
    Color plate = Color::Hex(0x5b6a52), plateLight = Color::Hex(0x8a9a74), plateDark = Color::Hex(0x2c3527);
    Color under = Color::Hex(0x3b2c29), rivet = Color::Hex(0xd8cfa8), visor = Color::Hex(0xff5032);
    Color stack = Color::Hex(0x3a3b40), hot = Color::Hex(0xff8a2a), spike = Color::Hex(0xc9c6b6);
    Color hazard = Color::Hex(0xf2c230);
};

// Takes unscaled positions and multiplies both them and the radius by _k, so 3.5 becomes 4.55 at
// 1.3. Do not pass points that have already been through a scaling helper, or they are scaled
// twice.
void Rivets(engine::ShapeRenderer& _shapes, std::initializer_list<Vec2> _at, float _k, Color _colour) {
    for (Vec2 at : _at) _shapes.AddCircle(at * _k, 3.5f * _k, _colour);
}

// Same scheme as the other brute's arm, but each measure is multiplied by _k, either directly or
// through s. A number added without it would stay small while the rest of the arm grows.
void PaintTankArm(RigPainter& _paint, const TankColours& _c, float _k, bool _front) {
    const int layer = _front ? FrontArm : BackArm;
    const float f = _front ? 1.0f : FarShade;
    const auto s = [_k](float _x, float _y) { return Vec2{_x * _k, _y * _k}; };
    engine::ShapeRenderer& upper = _paint.On(_front ? "ArmFront" : "ArmBack", layer);
    upper.AddRoundedRect({-25.0f * _k, -80.0f * _k, 50.0f * _k, 96.0f * _k}, 20.0f * _k, Shade(_c.under, f))
        .AddRoundedRect({-28.0f * _k, -66.0f * _k, 56.0f * _k, 36.0f * _k}, 10.0f * _k, Shade(_c.plate, f))
        .AddPolygon({s(-14, 30), s(-4, 56), s(6, 30)}, Shade(_c.spike, f))
        .AddEllipse(s(0, 6), {44.0f * _k, 32.0f * _k}, Fill::Vertical(Shade(_c.plateDark, f), Shade(_c.plateLight, f)))
        .AddPolyline({s(-38, 2), s(0, -6), s(38, 2)}, 3.0f * _k, Shade(_c.plateDark, f));
    Rivets(upper, {{-26, 14}, {-8, 24}, {10, 24}, {28, 14}}, _k, Shade(_c.rivet, f));
    engine::ShapeRenderer& fist = _paint.On(_front ? "FistFront" : "FistBack", layer);
    fist.AddRoundedRect({-22.0f * _k, -50.0f * _k, 44.0f * _k, 58.0f * _k}, 16.0f * _k, Shade(_c.plate, f))
        .AddRoundedRect({-40.0f * _k, -104.0f * _k, 78.0f * _k, 66.0f * _k}, 22.0f * _k,
                        Fill::Vertical(Shade(_c.plateDark, f), Shade(_c.plate, f)))
        .AddRoundedRect({-42.0f * _k, -54.0f * _k, 82.0f * _k, 16.0f * _k}, 6.0f * _k, Shade(_c.plateLight, f));
    // Three spikes, 15 apart, with their bases on the left edge of the fist at -40 and their tips
    // 18 further out. For y = -80 the corners are (-40, -86), (-58, -80) and (-40, -74), before
    // scaling.
    for (float y : {-95.0f, -80.0f, -65.0f})
        fist.AddPolygon({s(-40, y - 6), s(-58, y), s(-40, y + 6)}, Shade(_c.spike, f));
    Rivets(fist, {{-26, -46}, {0, -46}, {26, -46}}, _k, Shade(_c.rivet, f));
}

// As the leg stands on its origin, the sole's lower edge is a plain 0 at any scale. The top at 104
// * _k overlaps the hips at 95 * _k.
void PaintTankLeg(RigPainter& _paint, const TankColours& _c, float _k, bool _front) {
    const float f = _front ? 1.0f : FarShade;
    engine::ShapeRenderer& leg = _paint.On(_front ? "LegFront" : "LegBack", _front ? FrontLeg : BackLeg);
    leg.AddRoundedRect({-30.0f * _k, 14.0f * _k, 60.0f * _k, 90.0f * _k}, 18.0f * _k, Shade(_c.under, f))
        .AddRoundedRect({-34.0f * _k, 40.0f * _k, 68.0f * _k, 40.0f * _k}, 12.0f * _k,
                        Fill::Vertical(Shade(_c.plateDark, f), Shade(_c.plateLight, f)))
        .AddRoundedRect({-58.0f * _k, 2.0f * _k, 100.0f * _k, 40.0f * _k}, 12.0f * _k, Shade(_c.plate, f))
        .AddRect({-60.0f * _k, 0.0f, 104.0f * _k, 10.0f * _k}, Shade(_c.plateDark, f));
    Rivets(leg, {{-20, 60}, {20, 60}, {-40, 20}, {30, 20}}, _k, Shade(_c.rivet, f));
}

// _k has to be the factor the skeleton was built with, since the shapes are placed around joints
// that were scaled by it.
void PaintTank(engine::GameObject& _rig, float _k) {
    const TankColours c;
    RigPainter paint(_rig);
    const auto s = [_k](float _x, float _y) { return Vec2{_x * _k, _y * _k}; };
    engine::ShapeRenderer& body = paint.On("Body", BodyLayer);
    body.AddEllipse(s(0, 4), {84.0f * _k, 40.0f * _k}, c.under)
        .AddPolygon({s(-104, -20), s(104, -20), s(128, 90), s(112, 150), s(-118, 150), s(-136, 90)},
                    Fill::Vertical(c.plateDark, c.plate))
        .AddPolygon({s(-124, 92), s(-104, 144), s(30, 144), s(40, 92)}, Fill::Vertical(c.plate, c.plateLight))
        .AddPolyline({s(-132, 88), s(124, 88)}, 5.0f * _k, c.plateDark)
        .AddPolyline({s(-112, 40), s(112, 40)}, 4.0f * _k, c.plateDark)
        .AddRoundedRect({-100.0f * _k, -12.0f * _k, 200.0f * _k, 26.0f * _k}, 8.0f * _k, c.under);
    // Hazard stripes on the belt and a furnace core glowing in the chest.
    for (int i = 0; i < 6; ++i) {
        // The stripes start at -96 and step by 32. Each is 16 wide, leaving an equal gap, and
        // slants 10 to the right. The last runs from 64 to 90 at its upper corner, still inside
        // the belt, which ends at 100.
        const float x = -96.0f + 32.0f * static_cast<float>(i);
        body.AddPolygon({s(x, -10), s(x + 16, -10), s(x + 26, 12), s(x + 10, 12)}, c.hazard);
    }
    // Largest circle first, so the three nest as rim, core and bright centre.
    body.AddCircle(s(-46, 62), 24.0f * _k, c.plateDark).AddCircle(s(-46, 62), 16.0f * _k, c.hot).AddCircle(s(-46, 62), 8.0f * _k, Color::Hex(0xffe6a0));
    Rivets(body, {{-100, 76}, {-60, 76}, {-20, 76}, {20, 76}, {60, 76}, {100, 76}, {-90, 132}, {-40, 132}, {10, 132}},
           _k, c.rivet);
    // A part of its own, so the glow can be handled apart from the body. It repeats the core's
    // centre (-46, 62); move both together.
    paint.Part("Body", "GlowCore", GlowLayer).AddCircle(s(-46, 62), 40.0f * _k, Color::Hex(0xff7a2a, 0.45f)).AddCircle(s(-46, 62), 17.0f * _k, Color::Hex(0xfff2c0));
    engine::ShapeRenderer& stacks = paint.On("Pack", PackLayer);
    // x both shifts a stack and makes it taller: the first tops out at -40 + 150 = 110, the second
    // at 144. The cap and the glowing mouth add the same x to their heights, so they stay on the
    // stack's end, and all three share the centre line x + 11.
    for (float x : {0.0f, 34.0f}) {
        stacks.AddRoundedRect({(x - 4.0f) * _k, -40.0f * _k, 30.0f * _k, (150.0f + x) * _k}, 8.0f * _k,
                              Fill::Horizontal(c.stack, Shade(c.stack, 0.6f)))
            .AddRoundedRect({(x - 8.0f) * _k, (104.0f + x) * _k, 38.0f * _k, 12.0f * _k}, 4.0f * _k, Shade(c.stack, 1.4f))
            .AddEllipse(s(x + 11.0f, 116.0f + x), {14.0f * _k, 5.0f * _k}, c.hot);
    }
    engine::ShapeRenderer& head = paint.On("Head", HeadLayer);
    // The darker shape extends 4 beyond the lighter one on all sides and so forms the outline of
    // the head.
    head.AddRoundedRect({-54.0f * _k, -4.0f * _k, 108.0f * _k, 90.0f * _k}, 34.0f * _k, Shade(c.plateDark, 0.7f))
        .AddRoundedRect({-50.0f * _k, 0.0f, 100.0f * _k, 82.0f * _k}, 30.0f * _k, Fill::Vertical(c.plateDark, c.plateLight))
        .AddPolygon({s(-34, 78), s(-10, 112), s(8, 80)}, c.spike)
        .AddPolygon({s(6, 80), s(28, 108), s(36, 76)}, c.spike)
        .AddRoundedRect({-60.0f * _k, 30.0f * _k, 76.0f * _k, 22.0f * _k}, 8.0f * _k, Color::Hex(0x120a08))
        .AddRoundedRect({-56.0f * _k, 35.0f * _k, 64.0f * _k, 12.0f * _k}, 5.0f * _k, c.visor)
        .AddPolyline({s(-50, 64), s(40, 68)}, 4.0f * _k, c.plateDark);
    Rivets(head, {{30, 20}, {38, 44}, {24, 68}}, _k, c.rivet);
    // The bright bar lies over the visor slit painted above, so its numbers have to follow if the
    // visor moves.
    paint.Part("Head", "Glow", GlowLayer)
        .AddEllipse(s(-24, 40), {64.0f * _k, 26.0f * _k}, Color::Hex(0xff3a1a, 0.35f))
        .AddRoundedRect({-56.0f * _k, 33.0f * _k, 62.0f * _k, 14.0f * _k}, 6.0f * _k, Color::Hex(0xffe0a0));
    PaintTankArm(paint, c, _k, true);
    PaintTankArm(paint, c, _k, false);
    PaintTankLeg(paint, c, _k, true);
    PaintTankLeg(paint, c, _k, false);
}

}  // namespace

EnemyRigRecipe ScubaRecipe() {
    EnemyRigRecipe recipe;
    recipe.family = EnemyFamily::Brute;
    recipe.bones = BruteBones(1.0f);
    // The names must match those given to Part in the painter, as the glow shapes are found by
    // these strings.
    recipe.glowParts = {"Glow"};
    recipe.poses = BrutePoses(1.0f, 22.0f);
    recipe.timing.idle = 1.8f;
    recipe.timing.attack1 = 1.35f;
    recipe.timing.contact1 = 0.78f;
    recipe.timing.attack2 = 1.2f;
    recipe.timing.contact2 = 0.68f;
    recipe.paint = PaintScuba;
    // With the skeleton unturned this is the top of the helmet: joint at 235, circle centre 42
    // above it, radius 59. The small knob on top is not counted.
    recipe.height = 336.0f;
    recipe.shadowRadius = 128.0f;
    recipe.stunPos = {-16.0f, 350.0f};
    recipe.barWidth = 240.0f;
    return recipe;
}

EnemyRigRecipe TankRecipe() {
    // One factor for the bones, the poses and the painter, which have to agree. The height,
    // shadow, stun position and bar width below are final values and do not follow it, nor does
    // the lift of 48 passed to the poses; adjust them by hand when this changes.
    constexpr float K = 1.3f;
    EnemyRigRecipe recipe;
    recipe.family = EnemyFamily::Brute;
    recipe.bones = BruteBones(K);
    recipe.glowParts = {"Glow", "GlowCore"};
    recipe.poses = BrutePoses(K, 48.0f);
    recipe.timing.idle = 2.2f;
    recipe.timing.attack1 = 1.55f;
    recipe.timing.contact1 = 0.88f;
    recipe.timing.attack2 = 1.4f;
    recipe.timing.contact2 = 0.8f;
    // Set only for this brute; the other recipe leaves the default.
    recipe.timing.weight = 1.2f;
    // PaintTank needs a scale that the callback's signature does not carry, so the lambda supplies
    // it. K needs no capture because it is constexpr and passed by value, and nothing here refers
    // to a local that is gone when the callback runs.
    recipe.paint = [](engine::GameObject& _rig) { PaintTank(_rig, K); };
    recipe.height = 440.0f;
    recipe.shadowRadius = 170.0f;
    recipe.stunPos = {-20.0f, 455.0f};
    recipe.barWidth = 300.0f;
    return recipe;
}

}  // namespace content::battle::rigs
