/*
 * Draws and poses two hovering enemies and packs each into a recipe of bones, paint function,
 * poses, timing and layout numbers. The painters hang shapes on bones by name and the poses turn
 * or move the same names, so a bone must be spelled alike in the recipe's list, the painter and
 * the poses. Glow parts are matched by name in the same way. Many poses are offsets layered with
 * Plus on a rest or guard pose, so changing that base shifts the poses built on it.
 */
#include <string>

#include "content/battle/EnemyRig.h"
#include "engine/render/ShapeRenderer.h"

// The kinds that hover: Squid, a violet flying squid that hurls embers with its long arm, and
// Viduri, the crimson winged boss with a horned crown and three eyes. "Attack1" rises and slams
// down to the floor (the ground pound, landing at 60 % of the clip); "Attack2" winds the arm back
// and throws (release at 63 % of the clip). Their rigs hang from the body bone, which floats above
// the floor; at death they fall to it.
namespace content::battle::rigs {

using engine::Color;
using engine::Fill;
using engine::Vec2;

namespace {

// Drawing order from back to front. The order of the names is what counts: moving one changes what
// covers what in both rigs.
enum Layer { Back, BackLimb, Behind, FrontLimb, BodyLayer, HeadLayer, Front, GlowLayer };

// Factor for colours on the far side of a body; near limbs use 1, so the pair can be told apart.
constexpr float FarShade = 0.7f;

// ---- Squid

constexpr const char* Tentacles[4] = {"T1", "T2", "T3", "T4"};
// Paired by index with Tentacles: entry i hangs from Tentacles[i] in the bone list, and the
// painter and SquidTentacles rely on that.
constexpr const char* TentacleTips[4] = {"T1Tip", "T2Tip", "T3Tip", "T4Tip"};

// Draws a tapering limb hanging down from its bone. It starts 6 above the joint and ends in a
// point at _length + _tip below it, so a 78 long segment with a tip of 11 reaches down to -89. The
// next segment's joint is at -74, so the two overlap and the joint stays covered when it bends.
void PaintTentacle(engine::ShapeRenderer& _shapes, float _length, float _root, float _tip, Color _colour, Color _sucker) {
    _shapes.AddPolygon({{-_root, 6}, {_root, 6}, {_tip, -_length}, {0, -_length - _tip}, {-_tip, -_length}}, _colour);
    // Suckers sit 20 apart from -14 down and stop short of the end. A length of 78 gives a limit
    // of -72 and three suckers, at -14, -34 and -54; the arm's 88 gives a limit of -82 and a
    // fourth at -74.
    for (float y = -14.0f; y > -_length + 6.0f; y -= 20.0f) {
        // The half-width at this height, so the suckers shrink and move inward with the taper.
        // Their outer edge lies at 0.55 + 0.32 = 0.87 of it, which keeps them inside the limb.
        const float w = engine::Lerp(_root, _tip, -y / _length);
        _shapes.AddCircle({-w * 0.55f, y}, w * 0.32f, _sucker);
    }
}

void PaintSquid(engine::GameObject& _rig) {
    const Color mantle = Color::Hex(0x9a44c0), mantleLight = Color::Hex(0xe070d0), dark = Color::Hex(0x4e1f6e);
    const Color sucker = Color::Hex(0xffc8f0), eye = Color::Hex(0xc8f04a);
    RigPainter paint(_rig);
    // Points are relative to the Body bone, and negative x is the side the squid faces: the eye,
    // the throwing arm and the projectile point all lie there.
    const std::vector<Vec2> shell{{-62, -58}, {-76, -10}, {-72, 40}, {-52, 90}, {-18, 136}, {18, 168},
                                  {44, 124},  {62, 60},   {70, 0},   {58, -48}, {30, -66},  {-30, -68}};
    paint.On("Body", BodyLayer)
        .AddPolygon(shell, Fill::Horizontal(mantleLight, mantle))
        .AddEllipse({10, 60}, {14, 10}, Color::White().WithAlpha(0.18f))
        .AddEllipse({30, 20}, {10, 8}, dark.WithAlpha(0.5f))
        .AddEllipse({-10, 104}, {9, 6}, dark.WithAlpha(0.5f))
        .AddEllipse({36, 92}, {8, 6}, dark.WithAlpha(0.5f))
        .AddRoundedRect({-66, -72, 132, 26}, 12.0f, dark)
        .AddEllipse({-38, 4}, {28, 32}, Color::White())
        .AddCircle({-46, 2}, 16.0f, eye)
        .AddEllipse({-48, 2}, {9, 3.5f}, Color::Hex(0x140818))
        .AddCircle({-40, 10}, 4.0f, Color::White())
        .AddPolygon({{-74, 34}, {-16, 26}, {-12, 36}, {-70, 44}}, dark);
    // Repeats the eye's centre and radius from the body drawing above, so moving the eye means
    // editing both. The part's name must also stay in SquidRecipe's glowParts.
    paint.Part("Body", "Glow", GlowLayer)
        .AddEllipse({-38, 4}, {44, 46}, Color::Hex(0xf0ff70, 0.4f))
        .AddCircle({-46, 2}, 16.0f, Color::Hex(0xffffd0));
    paint.On("Fin", Behind)
        .AddPolygon({{0, 0}, {70, 20}, {58, -40}}, Fill::Horizontal(mantle, dark))
        .AddPolygon({{-6, 4}, {-40, 54}, {14, 30}}, Shade(mantle, 0.8f));
    for (int i = 0; i < 4; ++i) {
        // T1 and T2 hang nearer the facing side and are drawn over the fin at full shade; T3 and
        // T4 are darkened and go under it. Both layers lie below BodyLayer, so the mantle covers
        // the roots.
        const bool front = i < 2;
        const float f = front ? 1.0f : FarShade;
        PaintTentacle(paint.On(Tentacles[i], front ? FrontLimb : BackLimb), 78.0f, 15.0f, 11.0f, Shade(mantle, f),
                      Shade(sucker, f));
        // The tip starts at half-width 11, the width its parent ends on, so the outline runs on
        // without a step. Arm and ArmTip meet the same way at 12.
        PaintTentacle(paint.On(TentacleTips[i], front ? FrontLimb : BackLimb), 70.0f, 11.0f, 4.0f, Shade(mantleLight, f * 0.85f),
                      Shade(sucker, f));
    }
    PaintTentacle(paint.On("Arm", Front), 88.0f, 16.0f, 12.0f, mantleLight, sucker);
    PaintTentacle(paint.On("ArmTip", Front), 80.0f, 12.0f, 6.0f, mantleLight, sucker);
    // An ember held in the arm's curl glows up as the throw winds back.
    paint.Part("ArmTip", "GlowEmber", GlowLayer).AddCircle({0, -84}, 22.0f, Color::Hex(0xff8a2a, 0.6f)).AddCircle({0, -84}, 11.0f, Color::Hex(0xfff0a0));
}

// Builds a pose holding just the turns of the eight tentacle bones, in the order T1 to T4. A
// braced list with fewer than four numbers still compiles and leaves the remaining turns at 0.
RigPose SquidTentacles(const float (&_roots)[4], const float (&_tips)[4]) {
    RigPose pose;
    for (int i = 0; i < 4; ++i) {
        pose[Tentacles[i]].turn = _roots[i];
        pose[TentacleTips[i]].turn = _tips[i];
    }
    return pose;
}

// Idle, guard, both windups and the throw are layered on p.rest. Hurt, dazed, fall, dead and the
// ground pound's strike start from bare SquidTentacles instead, so a change to the rest pose does
// not reach them and their numbers stand alone.
EnemyPoses SquidPoses() {
    EnemyPoses p;
    p.rest = SquidTentacles({-8, -3, 4, 9}, {-8, -4, 4, 8}).Plus(PoseOf({{"Arm", Turn(-30.0f)}, {"ArmTip", Turn(-40.0f)}}));
    // Each beat of the mantle lifts it, the tentacles trailing; then it sinks and they spread.
    p.idle = {p.rest.Plus(SquidTentacles({6, 8, 8, 10}, {14, 12, 14, 16}))
                  .Plus(PoseOf({{"Body", Move({0, 14}, 0.0f, {0.95f, 1.05f})}, {"Fin", Turn(12.0f)}, {"ArmTip", Turn(12.0f)}})),
              p.rest.Plus(SquidTentacles({-12, -6, 6, 12}, {-10, -6, 6, 10}))
                  .Plus(PoseOf({{"Body", Move({0, -8}, 0.0f, {1.03f, 0.97f})}, {"Fin", Turn(-8.0f)}, {"ArmTip", Turn(-8.0f)}}))};
    p.guard = p.rest.Plus(SquidTentacles({-40, -20, 0, 10}, {-30, -20, 0, 0}))
                  .Plus(PoseOf({{"Body", Move({10, 10}, -10.0f)}, {"Arm", Turn(-90.0f)}, {"ArmTip", Turn(-40.0f)}}));
    // Layered on guard, as the recoil is, so a new guard pose carries over to both.
    p.guardIdle = {p.guard.Plus(PoseOf({{"Body", Move({0, 6})}, {"Fin", Turn(8.0f)}}))};
    p.guardRecoil = p.guard.Plus(PoseOf({{"Body", Move({14, 4}, -5.0f)}}));
    p.hurt = SquidTentacles({-24, -20, -16, -12}, {-16, -14, -12, -10})
                 .Plus(PoseOf({{"Body", Move({16, 8}, -18.0f)}, {"Arm", Turn(10.0f)}, {"ArmTip", Turn(-10.0f)}, {"Fin", Turn(20.0f)}}));
    p.dazed = SquidTentacles({2, 0, -2, 0}, {2, 0, 0, -2}).Plus(PoseOf({{"Body", Move({0, -40}, 15.0f)}, {"Fin", Turn(-15.0f)}, {"Arm", Turn(8.0f)}}));
    // Built apart from p.dazed: the body drop of 52 here stands in place of the 40 there and is
    // not added to it. If one pose is lowered, the other needs the same change.
    p.dazedIdle = {SquidTentacles({-6, -4, 2, 4}, {-4, -2, 2, 4}).Plus(PoseOf({{"Body", Move({4, -52}, -10.0f)}, {"Fin", Turn(-20.0f)}}))};
    // Falling, the tentacles stream up behind it.
    p.fall = SquidTentacles({-95, -85, -75, -65}, {-6, -4, 4, 6}).Plus(PoseOf({{"Body", Move({20, -90}, -40.0f)}, {"Arm", Turn(30.0f)}}));
    // Fallen to the floor on its side, tentacles strewn toward the heroine.
    p.dead = SquidTentacles({-13, -6, 2, -18}, {-4, 2, 4, -6})
                 .Plus(PoseOf({{"Body", Move({40, -185}, -82.0f)}, {"Fin", Turn(-30.0f)}, {"Arm", Turn(20.0f)}, {"ArmTip", Turn(30.0f)}}));
    // Ground pound: it draws itself up, tentacles bunched, then slams flat onto the floor.
    p.windup1 = p.rest.Plus(SquidTentacles({20, 10, -10, -20}, {30, 25, -25, -30}))
                    .Plus(PoseOf({{"Body", Move({0, 70}, 0.0f, {0.9f, 1.12f})}, {"Arm", Turn(30.0f)}, {"Fin", Turn(16.0f)}}));
    // The Body bone rests at 262, so a move of -152 brings it to 110 above the floor. Tentacles
    // hanging straight would reach about 206 below the bone, or some 173 with the 0.84 squash, and
    // so go through the floor; that is why they are spread out to both sides.
    p.strike1 = SquidTentacles({-80, -58, 58, 80}, {-10, -20, 20, 10})
                    .Plus(PoseOf({{"Body", Move({0, -152}, 0.0f, {1.18f, 0.84f})}, {"Arm", Turn(-62.0f)}, {"ArmTip", Turn(-10.0f)},
                                  {"Fin", Turn(-12.0f)}}));
    // Throw: the long arm swings back with its ember and whips forward.
    p.windup2 = p.rest.Plus(PoseOf({{"Body", Move({16, 10}, -14.0f)}, {"Arm", Turn(100.0f)}, {"ArmTip", Turn(80.0f)}}));
    // The body goes from x +16 in the windup to -24 here, toward the facing side, while the arm
    // swings from 100 to -80, so the lunge and the whip read as one movement.
    p.strike2 = p.rest.Plus(SquidTentacles({10, 8, 6, 4}, {8, 6, 4, 2}))
                    .Plus(PoseOf({{"Body", Move({-24, -6}, 16.0f)}, {"Arm", Turn(-80.0f)}, {"ArmTip", Turn(30.0f)}}));
    return p;
}

// ---- Viduri

void PaintViduri(engine::GameObject& _rig) {
    const Color shell = Color::Hex(0x8a1424), shellLight = Color::Hex(0xd0303a), shellDark = Color::Hex(0x2a060e);
    const Color bone = Color::Hex(0xe9dcc0), vein = Color::Hex(0xb6ff3a), membrane = Color::Hex(0x4a0a22);
    RigPainter paint(_rig);
    const std::vector<Vec2> carapace{{-70, -130}, {-110, -60}, {-128, 20}, {-118, 80}, {-150, 120}, {-96, 110},
                                     {-40, 118},  {40, 118},   {100, 110}, {150, 122}, {122, 70},   {128, 10},
                                     {104, -70},  {40, -136},  {0, -146}};
    paint.On("Body", BodyLayer)
        .AddPolygon(carapace, Fill::Vertical(shellDark, shell))
        .AddPolygon({{-90, 60}, {-60, 100}, {60, 100}, {90, 60}, {60, 20}, {-60, 20}}, Fill::Vertical(shell, shellLight))
        .AddPolyline({{-80, -10}, {0, -30}, {80, -10}}, 5.0f, shellDark)
        .AddPolyline({{-66, -60}, {0, -84}, {66, -60}}, 5.0f, shellDark)
        .AddPolyline({{-30, -110}, {0, -120}, {30, -110}}, 4.0f, shellDark)
        .AddPolyline({{0, 100}, {0, -130}}, 3.0f, shellDark)
        .AddPolyline({{-40, 10}, {-20, -40}, {-30, -90}}, 3.0f, vein.WithAlpha(0.6f))
        .AddPolyline({{40, 10}, {24, -40}, {34, -90}}, 3.0f, vein.WithAlpha(0.6f));
    // Traces the two side veins again at the same points, but 9 wide instead of 3, as a separate
    // part named in ViduriRecipe's glowParts. Move a vein in both places, or the glow comes off
    // its line.
    paint.Part("Body", "GlowVeins", GlowLayer)
        .AddPolyline({{-40, 10}, {-20, -40}, {-30, -90}}, 9.0f, vein)
        .AddPolyline({{40, 10}, {24, -40}, {34, -90}}, 9.0f, vein)
        .AddEllipse({0, -20}, {120, 120}, vein.WithAlpha(0.18f));
    paint.On("Head", HeadLayer)
        .AddPolygon({{40, 60}, {-20, 80}, {-80, 50}, {-104, 0}, {-86, -40}, {-40, -58}, {30, -40}, {50, 10}},
                    Fill::Vertical(shellDark, shell))
        .AddPolygon({{-96, -8}, {-40, -20}, {-36, -52}, {-80, -44}}, Color::Hex(0x12020a))
        .AddPolygon({{-90, -14}, {-84, -34}, {-78, -16}}, bone)
        .AddPolygon({{-74, -20}, {-68, -44}, {-62, -22}}, bone)
        .AddPolygon({{-58, -24}, {-52, -48}, {-46, -26}}, bone)
        .AddPolygon({{-10, 62}, {-40, 130}, {-18, 70}}, bone)
        .AddPolygon({{10, 60}, {10, 150}, {26, 64}}, bone)
        .AddPolygon({{30, 50}, {70, 124}, {44, 46}}, bone)
        .AddPolygon({{-40, 70}, {-88, 104}, {-56, 62}}, bone)
        .AddEllipse({-66, 22}, {13, 8}, vein)
        .AddEllipse({-36, 30}, {11, 7}, vein)
        .AddEllipse({-50, 46}, {8, 5}, vein)
        .AddPolygon({{-90, 36}, {-20, 38}, {-24, 46}, {-84, 44}}, Color::Hex(0x12020a));
    // The last three ellipses match the eyes painted on the head in centre and size; the first is
    // a wide haze around them. An eye that moves must move here as well.
    paint.Part("Head", "Glow", GlowLayer)
        .AddEllipse({-50, 30}, {60, 36}, vein.WithAlpha(0.35f))
        .AddEllipse({-66, 22}, {13, 8}, Color::Hex(0xf6ffd0))
        .AddEllipse({-36, 30}, {11, 7}, Color::Hex(0xf6ffd0))
        .AddEllipse({-50, 46}, {8, 5}, Color::Hex(0xf6ffd0));
    // One outline serves both wings. The far one is darkened and put on the rearmost layer, the
    // near one goes above the tail and far arm, and the carapace covers the roots of both.
    for (const char* wing : {"WingBack", "WingFront"}) {
        // Wrapped in a string_view so that == compares the text; two plain char pointers would
        // compare addresses.
        const bool front = std::string_view(wing) == "WingFront";
        const float f = front ? 1.0f : FarShade;
        engine::ShapeRenderer& shapes = paint.On(wing, front ? Behind : Back);
        shapes.AddPolygon({{0, 0}, {120, 170}, {230, 230}, {220, 150}, {260, 90}, {200, 50}, {220, -20}, {150, -10}, {60, -40}},
                          Fill::Vertical(Shade(membrane, f), Shade(shell, f * 0.8f)));
        // One bent strut per wing point. The three tips repeat corners of the membrane above, so
        // they must be moved together. The bend lies 55 % of the way out and 20 higher: for {230,
        // 230} that is {126.5, 146.5}.
        for (Vec2 tip : {Vec2{230, 230}, Vec2{260, 90}, Vec2{220, -20}})
            shapes.AddPolyline({{0, 0}, Vec2::Lerp({0, 0}, tip, 0.55f) + Vec2{0, 20}, tip}, 6.0f, Shade(bone, f * 0.8f));
        shapes.AddPolygon({{226, 226}, {250, 262}, {236, 222}}, Shade(bone, f));
    }
    paint.On("Tail", BackLimb)
        .AddPolygon({{-22, 6}, {22, 6}, {14, -96}, {-14, -96}}, Fill::Vertical(shellDark, shell))
        .AddPolyline({{-18, -30}, {18, -30}}, 4.0f, shellDark)
        .AddPolyline({{-16, -64}, {16, -64}}, 4.0f, shellDark);
    // TailTip starts at half-width 14, as Tail ends. Its joint is 92 down and it reaches 6 above
    // that, to -86, while Tail runs on to -96, so the 10 units of overlap hide the joint.
    paint.On("TailTip", BackLimb)
        .AddPolygon({{-14, 6}, {14, 6}, {6, -70}, {-6, -70}}, Fill::Vertical(shellDark, shell))
        .AddPolygon({{0, -60}, {-22, -80}, {0, -124}, {22, -80}}, vein);
    // The near arm is drawn over the body and head, the far one behind the wing on the near side
    // and the carapace.
    for (const char* arm : {"ArmBack", "ArmFront"}) {
        const bool front = std::string_view(arm) == "ArmFront";
        const float f = front ? 1.0f : FarShade;
        paint.On(arm, front ? Front : BackLimb)
            .AddRoundedRect({-16, -86, 32, 96}, 14.0f, Shade(shell, f))
            .AddCircle({0, 0}, 24.0f, Shade(shellDark, f))
            .AddPolygon({{-18, -10}, {0, 34}, {18, -10}}, Shade(bone, f));
    }
    for (const char* claw : {"ClawBack", "ClawFront"}) {
        const bool front = std::string_view(claw) == "ClawFront";
        const float f = front ? 1.0f : FarShade;
        // Shares its arm's layer. The arm is drawn down to -86 and the claw starts at -80 + 6 =
        // -74, which leaves 12 units of overlap to cover the bend.
        paint.On(claw, front ? Front : BackLimb)
            .AddRoundedRect({-13, -74, 26, 80}, 12.0f, Shade(shellLight, f * 0.8f))
            .AddPolygon({{-14, -70}, {-40, -112}, {-4, -80}}, Shade(bone, f))
            .AddPolygon({{-2, -74}, {-8, -122}, {10, -78}}, Shade(bone, f))
            .AddPolygon({{10, -70}, {26, -110}, {16, -66}}, Shade(bone, f));
    }
    // Sits between the talons, whose points lie at -110 to -122, and follows the near claw through
    // the throw because it hangs on that bone.
    paint.Part("ClawFront", "GlowEmber", GlowLayer).AddCircle({-6, -100}, 30.0f, Color::Hex(0xb6ff3a, 0.5f)).AddCircle({-6, -100}, 14.0f, Color::Hex(0xf6ffd0));
}

// Unlike the squid's, these poses all start from p.rest, directly or through p.guard, so changing
// a turn in the rest pose shifts the whole set, the strikes and death included.
EnemyPoses ViduriPoses() {
    EnemyPoses p;
    p.rest = PoseOf({{"Tail", Turn(38.0f)}, {"TailTip", Turn(30.0f)}, {"ArmFront", Turn(-30.0f)}, {"ClawFront", Turn(-40.0f)},
                     {"ArmBack", Turn(-20.0f)}, {"ClawBack", Turn(-30.0f)}});
    // One slow beat of the wings per loop: up and the body sinks, down and it rises.
    p.idle = {p.rest.Plus(PoseOf({{"Body", Move({0, -10})}, {"WingFront", Turn(24.0f)}, {"WingBack", Turn(28.0f)}, {"Tail", Turn(6.0f)}})),
              p.rest.Plus(PoseOf({{"Body", Move({0, 14})}, {"WingFront", Turn(-20.0f)}, {"WingBack", Turn(-16.0f)}, {"TailTip", Turn(-8.0f)}}))};
    // Turning the near wing by 95 degrees swings its outer corner from up behind the body, at
    // about 45 degrees, to about 140 degrees, up in front of it, where it serves as a shield. The
    // far wing follows less far, so both stay visible.
    p.guard = p.rest.Plus(PoseOf({{"Body", Move({10, 10}, -8.0f)}, {"WingFront", Turn(95.0f)}, {"WingBack", Turn(60.0f)},
                                  {"ArmFront", Turn(-90.0f)}, {"ClawFront", Turn(-30.0f)}}));
    p.guardIdle = {p.guard.Plus(PoseOf({{"WingFront", Turn(6.0f)}, {"Body", Move({0, 6})}}))};
    p.guardRecoil = p.guard.Plus(PoseOf({{"Body", Move({14, 6}, -4.0f)}}));
    p.hurt = p.rest.Plus(PoseOf({{"Body", Move({18, 10}, -15.0f)}, {"Head", Turn(-18.0f)}, {"WingFront", Turn(-25.0f)},
                                 {"WingBack", Turn(-20.0f)}, {"ArmFront", Turn(20.0f)}}));
    p.dazed = p.rest.Plus(PoseOf({{"Body", Move({0, -50}, 12.0f)}, {"Head", Turn(20.0f)}, {"WingFront", Turn(-45.0f)},
                                  {"WingBack", Turn(-40.0f)}, {"ArmFront", Turn(25.0f)}}));
    // Starts from rest and not from dazed, so these are whole offsets: the body sinks 55 here
    // against 50 in the dazed pose.
    p.dazedIdle = {p.rest.Plus(PoseOf({{"Body", Move({4, -55}, -8.0f)}, {"Head", Turn(-12.0f)}, {"WingFront", Turn(-55.0f)},
                                       {"WingBack", Turn(-50.0f)}, {"ArmFront", Turn(15.0f)}}))};
    p.fall = p.rest.Plus(PoseOf({{"Body", Move({30, -150}, -35.0f)}, {"WingFront", Turn(30.0f)}, {"WingBack", Turn(25.0f)},
                                 {"Tail", Turn(60.0f)}, {"ArmBack", Turn(140.0f)}}));
    // Lowers the Body bone from 330 to 145 above the floor. The squid drops by the same 185 but
    // starts at 262, so it ends at 77; the bulkier carapace needs the extra room.
    p.dead = p.rest.Plus(PoseOf({{"Body", Move({60, -185}, -75.0f)}, {"Head", Turn(-20.0f)}, {"WingFront", Turn(60.0f)},
                                 {"WingBack", Turn(50.0f)}, {"Tail", Turn(80.0f)}, {"TailTip", Turn(20.0f)},
                                 {"ArmBack", Turn(195.0f)}, {"ClawBack", Turn(20.0f)}}));
    p.windup1 = p.rest.Plus(PoseOf({{"Body", Move({0, 80}, 0.0f, {0.95f, 1.06f})}, {"WingFront", Turn(40.0f)}, {"WingBack", Turn(45.0f)},
                                    {"Tail", Turn(20.0f)}, {"ArmFront", Turn(40.0f)}, {"Head", Turn(-10.0f)}}));
    // From windup to strike the Body bone falls from 330 + 80 = 410 to 330 - 196 = 134. The Tail
    // joint lies 128 below it and so ends up close to the floor, which is why the tail is swung
    // far aside instead of hanging.
    p.strike1 = p.rest.Plus(PoseOf({{"Body", Move({0, -196}, 0.0f, {1.12f, 0.88f})}, {"WingFront", Turn(-50.0f)},
                                    {"WingBack", Turn(-45.0f)}, {"Tail", Turn(80.0f)}, {"TailTip", Turn(14.0f)},
                                    {"ArmFront", Turn(-60.0f)}, {"ArmBack", Turn(100.0f)}, {"ClawBack", Turn(30.0f)},
                                    {"Head", Turn(10.0f)}}));
    p.windup2 = p.rest.Plus(PoseOf({{"Body", Move({20, 16}, -12.0f)}, {"Head", Turn(-8.0f)}, {"ArmFront", Turn(105.0f)},
                                    {"ClawFront", Turn(60.0f)}, {"WingFront", Turn(30.0f)}, {"WingBack", Turn(26.0f)}}));
    p.strike2 = p.rest.Plus(PoseOf({{"Body", Move({-30, -6}, 14.0f)}, {"Head", Turn(10.0f)}, {"ArmFront", Turn(-85.0f)},
                                    {"ClawFront", Turn(30.0f)}, {"WingFront", Turn(-20.0f)}, {"WingBack", Turn(-18.0f)}}));
    return p;
}

}  // namespace

EnemyRigRecipe SquidRecipe() {
    EnemyRigRecipe recipe;
    recipe.family = EnemyFamily::Flyer;
    // Each entry gives a name, its parent and the offset from that parent; an empty parent means
    // the bone hangs from the rig itself. Parents are listed before their children. With no turns,
    // the T1Tip joint lies at 262 - 58 - 74 = 130 above the floor.
    recipe.bones = {{"Body", "", {0, 262}},          {"Fin", "Body", {26, 140}},    {"T4", "Body", {46, -58}},
                  {"T4Tip", "T4", {0, -74}},       {"T3", "Body", {16, -62}},     {"T3Tip", "T3", {0, -74}},
                  {"T2", "Body", {-14, -62}},      {"T2Tip", "T2", {0, -74}},     {"T1", "Body", {-44, -58}},
                  {"T1Tip", "T1", {0, -74}},       {"Arm", "Body", {-56, -34}},   {"ArmTip", "Arm", {0, -84}}};
    // Must match the part names given in PaintSquid.
    recipe.glowParts = {"Glow", "GlowEmber"};
    recipe.poses = SquidPoses();
    recipe.timing.idle = 1.6f;
    recipe.timing.attack1 = 1.5f;
    // The moment of landing in seconds: 1.5 * 0.6 = 0.9. The clip length is written out again
    // here, so a new attack1 must be entered in both lines to keep the hit at 60 %.
    recipe.timing.contact1 = 1.5f * 0.6f;
    recipe.timing.attack2 = 1.2f;
    // The release comes at 1.2 * 0.63 = 0.756 s and repeats attack2's length in the same way.
    recipe.timing.contact2 = 1.2f * 0.63f;
    recipe.paint = PaintSquid;
    recipe.height = 432.0f;
    recipe.shadowRadius = 90.0f;
    recipe.projectileSpawn = {-200.0f, 250.0f};
    recipe.stunPos = {-10.0f, 445.0f};
    recipe.barWidth = 220.0f;
    return recipe;
}

EnemyRigRecipe ViduriRecipe() {
    EnemyRigRecipe recipe;
    recipe.family = EnemyFamily::Flyer;
    // Offsets add up along the chain: without turns the ClawFront joint lies at 330 - 20 - 80 =
    // 230 above the floor and at x = -72, on the facing side.
    recipe.bones = {{"Body", "", {0, 330}},           {"WingBack", "Body", {50, 72}},    {"WingFront", "Body", {14, 62}},
                  {"Tail", "Body", {10, -128}},     {"TailTip", "Tail", {0, -92}},     {"ArmBack", "Body", {62, -6}},
                  {"ClawBack", "ArmBack", {0, -80}}, {"Head", "Body", {-70, 96}},       {"ArmFront", "Body", {-72, -20}},
                  {"ClawFront", "ArmFront", {0, -80}}};
    recipe.glowParts = {"Glow", "GlowVeins", "GlowEmber"};
    // Set for this kind alone; the squid's recipe keeps the default, as it does for weight and
    // barHeight.
    recipe.fadesOnDeath = true;
    recipe.poses = ViduriPoses();
    recipe.timing.idle = 1.3f;
    recipe.timing.attack1 = 1.8f;
    // The slam lands at 1.8 * 0.6 = 1.08 s, and below the throw leaves at 1.5 * 0.63 = 0.945 s.
    // Both repeat the clip length, so change them along with it.
    recipe.timing.contact1 = 1.8f * 0.6f;
    recipe.timing.attack2 = 1.5f;
    recipe.timing.contact2 = 1.5f * 0.63f;
    recipe.timing.weight = 1.25f;
    recipe.paint = PaintViduri;
    recipe.height = 640.0f;
    recipe.shadowRadius = 170.0f;
    recipe.projectileSpawn = {-250.0f, 300.0f};
    recipe.stunPos = {-60.0f, 620.0f};
    recipe.barWidth = 320.0f;
    recipe.barHeight = 600.0f;
    return recipe;
}

}  // namespace content::battle::rigs
