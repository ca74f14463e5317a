/*
 * Draws three enemies and gives each its poses, timing and sizes, bundled as an EnemyRigRecipe.
 * Each recipe function lists the bones, calls its pose function at once and stores its paint
 * function for later use. The pieces meet only through strings: bone names must agree between
 * paint, poses and recipe, and glow part names between paint and recipe. Shapes are drawn relative
 * to their bone with y upward, and the heroine is to the left, so negative x leads towards her.
 */
#include <algorithm>
#include <string>

#include "content/battle/EnemyRig.h"
#include "engine/render/ShapeRenderer.h"

// The multi-hit kinds, each with one "Attack": a wind-up that blinks once per blow to come, then
// the blows in a row. Spinner is a spinning top with scythes whirling on a hub; Driller a miner
// mole behind a huge drill; the training dummy a sack on a spring post with boxing gloves.
namespace content::battle::rigs {

using engine::Color;
using engine::Fill;
using engine::Vec2;

namespace {

// Higher values are drawn in front. The enum is unscoped, so its values can be used in sums such
// as Behind + 1.
enum Layer { Back, BackLimb, Behind, FrontLimb, BodyLayer, HeadLayer, Front, GlowLayer };

constexpr float FarShade = 0.72f;

// ---- Spinner

void PaintSpinner(engine::GameObject& _rig) {
    const Color amber = Color::Hex(0xf4a630), band = Color::Hex(0xcf4a1e), dark = Color::Hex(0x6e2410);
    const Color cap = Color::Hex(0x3b2b63), capLight = Color::Hex(0x6a55a8), steel = Color::Hex(0xdbe4ee);
    const Color steelDark = Color::Hex(0x7d8a9c);
    RigPainter paint(_rig);
    const std::vector<Vec2> top{{0, 0},     {-24, 24},  {-62, 62},  {-96, 104}, {-112, 140}, {-108, 170}, {-86, 196}, {-50, 210},
                                {50, 210},  {86, 196},  {108, 170}, {112, 140}, {96, 104},   {62, 62},    {24, 24}};
    // Later shapes cover earlier ones, so the order of the calls matters. The lower band starts on
    // the outline, 60 units out at height 60, so a change to top means moving the bands as well.
    paint.On("Body", BodyLayer)
        .AddPolygon(top, Fill::Horizontal(Color::Hex(0xffd060), amber))
        .AddPolygon({{-106, 124}, {106, 124}, {112, 146}, {-112, 146}}, band)
        .AddPolygon({{-60, 60}, {60, 60}, {74, 76}, {-74, 76}}, band)
        .AddPolygon({{-100, 180}, {100, 180}, {86, 196}, {-86, 196}}, dark)
        .AddPolyline({{-30, 34}, {-66, 100}, {-82, 160}}, 4.0f, Color::White().WithAlpha(0.35f))
        .AddPolygon({{0, -2}, {-12, 18}, {12, 18}}, steelDark);
    // A yellow halo round the top while it winds up.
    std::vector<Vec2> halo;
    // The halo is the outline widened by 16 percent, stretched upward and lowered by 8. The widest
    // point goes from 112 to about 130 and the top from 210 to 216.7, while the tip would land at
    // -8 and is held at 0.
    for (Vec2 v : top) halo.push_back(Vec2{v.x * 1.16f, std::max(0.0f, v.y * 1.07f - 8.0f)});
    // One above Behind puts the halo over the blades but under the body, so only its margin shows.
    paint.Part("Body", "Glow", Behind + 1).AddPolygon(halo, Color::Hex(0xfff1a0, 0.8f));
    // These coordinates start at the cap's own bone, 205 above the body's tip. The iris and pupil
    // are pushed left in the single eye, so it looks at the heroine.
    paint.On("Cap", HeadLayer)
        .AddEllipse({0, 10}, {74, 50}, Fill::Vertical(cap, capLight))
        .AddRect({-74, -4, 148, 14}, cap)
        .AddPolyline({{6, 56}, {14, 80}, {4, 96}}, 5.0f, cap)
        .AddCircle({4, 100}, 10.0f, Color::Hex(0xff5aa0))
        .AddCircle({-36, 18}, 25.0f, Color::White())
        .AddCircle({-45, 18}, 13.0f, Color::Hex(0xffd23c))
        .AddCircle({-48, 18}, 6.5f, Color::Hex(0x140a10))
        .AddCircle({-43, 24}, 3.0f, Color::White())
        .AddPolygon({{-66, 44}, {-10, 32}, {-12, 42}, {-62, 52}}, Color::Hex(0x1c1230))
        .AddEllipse({30, 32}, {20, 9}, Color::White().WithAlpha(0.25f));
    paint.Part("Cap", "GlowEye", GlowLayer)
        .AddCircle({-36, 18}, 34.0f, Color::Hex(0xff4020, 0.45f))
        .AddCircle({-45, 18}, 13.0f, Color::Hex(0xfff8d0));
    // Three scythes on a hub behind the body, so only their curved blades show round it.
    engine::ShapeRenderer& blades = paint.On("Blades", Behind);
    for (float angle : {0.0f, 120.0f, 240.0f}) {
        // Shortens the blade along its length before turning it, so the three stay alike: a tip at
        // 178 ends about 165.5 from the hub whatever the angle. Scaling after the turn would
        // squash them unevenly.
        const auto at = [angle](float _x, float _y) { return Vec2{_x * 0.93f, _y}.Rotated(angle); };
        blades.AddPolygon({at(0, -22), at(84, -44), at(150, -38), at(178, 2), at(150, -12), at(88, -8), at(0, 22)},
                          Fill::Vertical(steelDark, steel))
            .AddPolyline({at(92, -26), at(148, -26), at(174, 0)}, 4.0f, Color::White().WithAlpha(0.9f))
            .AddPolyline({at(20, 12), at(90, -6), at(148, -10)}, 4.0f, band);
    }
    blades.AddCircle({0, 0}, 40.0f, dark);
}

// A negative turn is clockwise and leans the body away from the heroine. Cap and Blades hang from
// Body and inherit its turn: in fall the blades stand at 20 - 50 = -30, which puts the scythes at
// -30, 90 and 210 degrees. Through the attack the blades' angle is counted on past 360 rather than
// wrapped, from -60 in windup to 720 in spinEnd.
EnemyPoses SpinnerPoses() {
    EnemyPoses p;
    p.rest = PoseOf({{"Blades", Turn(0.0f)}});
    // The cap turns against the body by the same 3 degrees, so the face stays level while the top
    // rocks.
    p.idle = {PoseOf({{"Body", Turn(-3.0f)}, {"Cap", Turn(3.0f)}, {"Blades", Turn(10.0f)}}),
              PoseOf({{"Body", Turn(3.0f)}, {"Cap", Turn(-3.0f)}, {"Blades", Turn(-8.0f)}})};
    p.guard = PoseOf({{"Body", Move({8, 0}, -8.0f, {1.04f, 0.95f})}, {"Cap", Move({4, -10}, -10.0f)}, {"Blades", Turn(-40.0f)}});
    // Built on guard, so a change to guard carries over. The blades come to -40 - 6 = -46, and the
    // body's width multiplies to 1.04 * 1.02 = 1.06.
    p.guardIdle = {p.guard.Plus(PoseOf({{"Blades", Turn(-6.0f)}, {"Body", Stretch({1.02f, 0.98f})}}))};
    p.guardRecoil = p.guard.Plus(PoseOf({{"Body", Move({12, 0}, -5.0f)}}));
    p.hurt = PoseOf({{"Body", Move({10, 0}, -16.0f)}, {"Cap", Turn(-14.0f)}, {"Blades", Turn(30.0f)}});
    p.dazed = PoseOf({{"Body", Move({4, 0}, 14.0f)}, {"Cap", Turn(18.0f)}, {"Blades", Turn(100.0f)}});
    p.dazedIdle = {PoseOf({{"Body", Move({-4, 0}, -10.0f)}, {"Cap", Turn(-16.0f)}, {"Blades", Turn(70.0f)}})};
    // The scythes keep clear of the floor as it topples: none points straight down.
    p.fall = PoseOf({{"Body", Move({20, 10}, -50.0f)}, {"Cap", Turn(-20.0f)}, {"Blades", Turn(20.0f)}});
    // Toppled on its side, tip to the heroine.
    p.dead = PoseOf({{"Body", Move({-70, 118}, -92.0f)}, {"Cap", Turn(-4.0f)}, {"Blades", Turn(62.0f)}});
    p.windup = PoseOf({{"Body", Move({14, 0}, -14.0f)}, {"Cap", Turn(-8.0f)}, {"Blades", Turn(-60.0f)}});
    p.flash = p.windup.Plus(PoseOf({{"Body", Move({}, -2.0f, {1.04f, 0.96f})}, {"Blades", Turn(-15.0f)}}));
    // The scythes come round once a blow while the top lunges at the heroine.
    p.impact = PoseOf({{"Body", Move({-50, 0}, 16.0f)}, {"Cap", Turn(8.0f)}, {"Blades", Turn(180.0f)}});
    // Half a turn on from impact, with the body still 36 units forward, so the next blow starts
    // close to her and not from rest.
    p.recoil = PoseOf({{"Body", Move({-36, 0}, 8.0f)}, {"Cap", Turn(4.0f)}, {"Blades", Turn(360.0f)}});
    // 180 + 360 = 540 is half a turn past recoil's 360. Using impact's plain 180 would mean
    // turning back between blows.
    p.impactAgain = Turned(p.impact, {{"Blades", 360.0f}});
    // Two whole turns look the same as rest, so the blades can end here without unwinding to 0.
    p.spinEnd = Turned(p.rest, {{"Blades", 720.0f}});
    return p;
}

// ---- Driller

void PaintDriller(engine::GameObject& _rig) {
    const Color fur = Color::Hex(0x8b5a3a), furDark = Color::Hex(0x4c2c1a), belly = Color::Hex(0xd9a676);
    const Color hat = Color::Hex(0xf2c232), hatDark = Color::Hex(0xa8781a), steel = Color::Hex(0xc9d2dc);
    const Color steelDark = Color::Hex(0x626d7a), tread = Color::Hex(0x2c2e34);
    RigPainter paint(_rig);
    paint.On("Body", BodyLayer)
        .AddEllipse({10, 128}, {96, 112}, Fill::Vertical(furDark, fur))
        .AddEllipse({-30, 110}, {56, 72}, Fill::Vertical(Color::Lerp(fur, belly, 0.4f), belly))
        .AddPolyline({{-40, 210}, {-20, 60}}, 10.0f, Color::Hex(0x335577))
        .AddPolyline({{40, 214}, {30, 60}}, 10.0f, Color::Hex(0x2a4662))
        .AddRoundedRect({-72, 40, 150, 60}, 20.0f, Color::Hex(0x3a6a94))
        .AddRoundedRect({-30, 58, 40, 24}, 6.0f, Color::Hex(0x2a4662))
        .AddCircle({-30, 100}, 5.0f, hat)
        .AddCircle({40, 100}, 5.0f, hat);
    // The helmet's ellipse reaches down to 26 - 46 = -20, past the eyes at -6, so the face has to
    // be added after it.
    paint.On("Head", HeadLayer)
        .AddEllipse({0, 0}, {70, 46}, fur)
        .AddEllipse({0, 26}, {72, 46}, Fill::Vertical(hatDark, hat))
        .AddRoundedRect({-86, 14, 172, 14}, 7.0f, hatDark)
        .AddRoundedRect({-70, 30, 26, 24}, 6.0f, Color::Hex(0x5a5a62))
        .AddCircle({-70, 42}, 10.0f, Color::Hex(0xfff6c0))
        .AddCircle({-40, -6}, 6.0f, Color::Hex(0x120806))
        .AddCircle({-14, -6}, 5.0f, Color::Hex(0x120806))
        .AddCircle({-42, -3}, 2.0f, Color::White())
        .AddEllipse({-58, -22}, {12, 8}, Color::Hex(0xf08a8a, 0.6f))
        .AddPolyline({{-70, -30}, {-100, -24}}, 2.0f, furDark)
        .AddPolyline({{-70, -36}, {-100, -40}}, 2.0f, furDark);
    paint.Part("Head", "GlowLamp", GlowLayer).AddCircle({-70, 42}, 34.0f, Color::Hex(0xfff6a0, 0.5f)).AddCircle({-70, 42}, 14.0f, Color::White());
    engine::ShapeRenderer& drill = paint.On("Drill", Front);
    drill.AddPolygon({{0, 46}, {-150, 8}, {-178, 0}, {-150, -8}, {0, -46}}, Fill::Vertical(steelDark, steel));
    // Six slanted grooves, 24 apart, shrink with the cone: the first, at x -18, has a half height
    // of about 41 and the last, at -138, about 7.5. A drill of another length needs these numbers
    // changed too.
    for (int i = 0; i < 6; ++i) {
        const float x = -18.0f - 24.0f * static_cast<float>(i);
        const float h = 46.0f * (1.0f + x / 165.0f);
        drill.AddPolyline({{x + 10.0f, h}, {x - 12.0f, -h}}, 4.0f, steelDark);
    }
    // The fur-coloured ellipses belong to the drill's bone, so they stay on its collar in every
    // pose.
    drill.AddPolygon({{-150, 8}, {-178, 0}, {-150, -8}}, hat)
        .AddRoundedRect({-6, -56, 34, 112}, 10.0f, Color::Hex(0x44505e))
        .AddCircle({11, 36}, 5.0f, steel)
        .AddCircle({11, -36}, 5.0f, steel)
        .AddEllipse({20, -30}, {22, 16}, fur)
        .AddEllipse({22, 30}, {22, 16}, fur);
    paint.Part("Drill", "Glow", GlowLayer)
        .AddPolygon({{-90, 30}, {-186, 0}, {-90, -30}}, Color::Hex(0xff6a20, 0.55f))
        .AddCircle({-178, 0}, 16.0f, Color::Hex(0xfff2b0, 0.9f));
    for (const char* foot : {"FootBack", "FootFront"}) {
        // Going through string_view compares the text, where comparing the pointers would not.
        // Below, f both shades the foot and picks its layer, since only the far one is under 1.
        const float f = std::string_view(foot) == "FootFront" ? 1.0f : FarShade;
        engine::ShapeRenderer& treads = paint.On(foot, f < 1.0f ? BackLimb : FrontLimb);
        treads.AddRoundedRect({-46, 0, 90, 36}, 16.0f, Shade(tread, f));
        for (float x : {-28.0f, -2.0f, 24.0f}) treads.AddCircle({x, 18}, 9.0f, Shade(steelDark, f));
    }
}

// The drill points left, so a positive turn lowers its tip and a negative one raises it. It
// inherits the body's turn as well: in dead, -90 + 30 = -60 lifts the tip about 154 units above
// the drill's bone. The feet have no parent, so they stay planted when the body leans and need
// moves of their own.
EnemyPoses DrillerPoses() {
    EnemyPoses p;
    p.rest = PoseOf({{"Drill", Turn(0.0f)}});
    p.idle = {PoseOf({{"Body", Stretch({1.02f, 0.98f})}, {"Head", Move({0, -3})}, {"Drill", Turn(3.0f)}}),
              PoseOf({{"Body", Stretch({0.99f, 1.02f})}, {"Head", Move({0, 3})}, {"Drill", Turn(-2.0f)}})};
    p.guard = PoseOf({{"Body", Move({6, -6}, -4.0f, {1.03f, 0.95f})}, {"Head", Move({4, -14})}, {"Drill", Move({6, 10}, 28.0f)}});
    p.guardIdle = {p.guard.Plus(PoseOf({{"Drill", Turn(2.0f)}}))};
    p.guardRecoil = p.guard.Plus(PoseOf({{"Body", Move({12, 0}, -3.0f)}}));
    p.hurt = PoseOf({{"Body", Move({10, 0}, -12.0f)}, {"Head", Move({0, 6}, -16.0f)}, {"Drill", Turn(-15.0f)}});
    p.dazed = PoseOf({{"Body", Turn(10.0f)}, {"Head", Move({4, -8}, 18.0f)}, {"Drill", Turn(-30.0f)}});
    p.dazedIdle = {PoseOf({{"Body", Turn(-6.0f)}, {"Head", Move({0, -4}, -10.0f)}, {"Drill", Turn(-18.0f)}})};
    p.fall = PoseOf({{"Body", Move({20, 40}, -45.0f)}, {"Head", Turn(-20.0f)}, {"Drill", Turn(20.0f)}});
    // On its back, drill pointing at the ceiling.
    p.dead = PoseOf({{"Body", Move({0, 110}, -90.0f)}, {"Head", Turn(-10.0f)}, {"Drill", Turn(30.0f)},
                     {"FootFront", Move({40, 60}, -80.0f)}, {"FootBack", Move({-10, 40}, -70.0f)}});
    p.windup = PoseOf({{"Body", Move({16, 0}, -12.0f)}, {"Head", Turn(-6.0f)}, {"Drill", Move({28, 0}, 6.0f)}});
    p.flash = p.windup.Plus(PoseOf({{"Body", Stretch({1.03f, 0.97f})}, {"Drill", Move({}, 3.0f, {1.05f, 1.08f})}}));
    // Each blow is one thrust of the spinning drill.
    p.impact = PoseOf({{"Body", Move({-40, 0}, 12.0f)}, {"Head", Turn(6.0f)}, {"Drill", Move({-50, 0}, -4.0f, {1.12f, 0.92f})},
                       {"FootFront", Move({-30, 0})}, {"FootBack", Move({-24, 0})}});
    // The feet keep impact's offsets, so there is no step back between blows; it is mostly the
    // drill that draws back, from -50 to -14.
    p.recoil = PoseOf({{"Body", Move({-30, 0}, 8.0f)}, {"Head", Turn(3.0f)}, {"Drill", Move({-14, 0}, 3.0f, {1.0f, 1.05f})},
                       {"FootFront", Move({-30, 0})}, {"FootBack", Move({-24, 0})}});
    p.impactAgain = p.impact;
    return p;
}

// ---- Training dummy

void PaintDummy(engine::GameObject& _rig) {
    const Color sack = Color::Hex(0xd2b07a), sackDark = Color::Hex(0x9a7a48), wood = Color::Hex(0x7a4e2a);
    const Color woodDark = Color::Hex(0x4a2e18), red = Color::Hex(0xd8463a), glove = Color::Hex(0xc8302a);
    RigPainter paint(_rig);
    // The post goes first so that the sack, whose bottom is at 64, covers the post's upper end at
    // 86.
    paint.On("Body", BodyLayer)
        .AddRect({-9, -4, 18, 90}, Fill::Horizontal(wood, woodDark))
        .AddRoundedRect({-64, 64, 128, 136}, 52.0f, Fill::Vertical(sackDark, sack))
        .AddPolyline({{-60, 84}, {60, 84}}, 7.0f, Color::Hex(0x8a6a38))
        .AddCircle({-12, 142}, 35.0f, red)
        .AddCircle({-12, 142}, 25.0f, Color::Hex(0xf6efe0))
        .AddCircle({-12, 142}, 15.0f, red)
        .AddCircle({-12, 142}, 5.0f, Color::Hex(0xf6efe0))
        .AddPolyline({{-40, 196}, {-30, 188}, {-20, 196}, {-10, 188}, {0, 196}, {10, 188}, {20, 196}, {30, 188}, {40, 196}},
                     2.5f, sackDark)
        .AddRoundedRect({-70, 164, 140, 16}, 6.0f, wood);
    paint.Part("Body", "Glow", Behind).AddRoundedRect({-82, 50, 164, 166}, 64.0f, Color::Hex(0xfff1a0, 0.7f));
    paint.On("Head", HeadLayer)
        .AddCircle({0, 34}, 44.0f, Fill::Vertical(sackDark, sack))
        .AddPolygon({{-10, 74}, {0, 96}, {12, 74}}, sackDark)
        .AddCircle({-26, 40}, 8.0f, Color::Hex(0x3a2418))
        .AddCircle({-4, 40}, 7.0f, Color::Hex(0x3a2418))
        .AddCircle({-28, 42}, 2.0f, Color::Hex(0xc8a07a))
        .AddPolyline({{-36, 20}, {-26, 14}, {-14, 14}, {-6, 20}}, 3.0f, Color::Hex(0x5a3a22))
        .AddPolyline({{-30, 17}, {-30, 11}}, 2.0f, Color::Hex(0x5a3a22))
        .AddPolyline({{-18, 14}, {-18, 8}}, 2.0f, Color::Hex(0x5a3a22))
        .AddRoundedRect({16, 24, 20, 20}, 4.0f, Color::Hex(0xa88a5a));
    // Each arm hangs from its bone at the shoulder, with the glove at y -82. Only the near arm is
    // painted in front of the body and head.
    for (const char* arm : {"ArmBack", "ArmFront"}) {
        const float f = std::string_view(arm) == "ArmFront" ? 1.0f : FarShade;
        paint.On(arm, f < 1.0f ? BackLimb : Front)
            .AddRoundedRect({-8, -70, 16, 80}, 8.0f, Shade(wood, f))
            .AddCircle({0, -82}, 24.0f, Fill::Vertical(Shade(Color::Hex(0x8a1a16), f), Shade(glove, f)))
            .AddRoundedRect({-20, -64, 40, 14}, 5.0f, Shade(Color::Hex(0xf6efe0), f));
    }
    paint.On("Stand", Back)
        .AddRoundedRect({-72, -2, 144, 24}, 10.0f, Fill::Vertical(woodDark, wood))
        .AddPolyline({{-14, 20}, {14, 26}, {-14, 32}, {14, 38}, {-14, 44}}, 5.0f, Color::Hex(0x9aa4ae));
}

// The arms hang straight down at 0, and a turn of -90 points them at the heroine. The body's turn
// counts as well: in impact the near arm is at 20 - 100 = -80 and in recoil the far one at 10 - 95
// = -85, both almost level.
EnemyPoses DummyPoses() {
    EnemyPoses p;
    // Rest isn't the setup pose here: the arms hang slightly forward. PoseOf counts from the setup
    // pose, so it needs the arms' full angles, while Turned adds to an existing pose: 4 in idle
    // gives -20 + 4 = -16.
    p.rest = PoseOf({{"ArmFront", Turn(-20.0f)}, {"ArmBack", Turn(-10.0f)}});
    p.idle = {Turned(p.rest, {{"Body", -3.0f}, {"Head", 4.0f}, {"ArmFront", 4.0f}}),
              Turned(p.rest, {{"Body", 3.0f}, {"Head", -4.0f}, {"ArmFront", -4.0f}})};
    p.guard = PoseOf({{"Body", Turn(-4.0f)}, {"Head", Turn(6.0f)}, {"ArmFront", Turn(-150.0f)}, {"ArmBack", Turn(-140.0f)}});
    p.guardIdle = {Turned(p.guard, {{"Body", -2.0f}, {"ArmFront", 4.0f}})};
    p.guardRecoil = Turned(p.guard, {{"Body", -8.0f}});
    p.hurt = PoseOf({{"Body", Turn(-18.0f)}, {"Head", Turn(-15.0f)}, {"ArmFront", Turn(30.0f)}, {"ArmBack", Turn(40.0f)}});
    p.dazed = PoseOf({{"Body", Turn(12.0f)}, {"Head", Turn(25.0f)}, {"ArmFront", Turn(10.0f)}, {"ArmBack", Turn(15.0f)}});
    p.dazedIdle = {PoseOf({{"Body", Turn(-10.0f)}, {"Head", Turn(-20.0f)}, {"ArmFront", Turn(-6.0f)}, {"ArmBack", Turn(5.0f)}})};
    p.fall = PoseOf({{"Body", Turn(-50.0f)}, {"Head", Turn(-20.0f)}, {"ArmFront", Turn(60.0f)}, {"ArmBack", Turn(150.0f)}});
    // Knocked off its spring, lying beside the stand.
    p.dead = PoseOf({{"Body", Move({30, 44}, -86.0f)}, {"Head", Turn(-10.0f)}, {"ArmFront", Turn(80.0f)}, {"ArmBack", Turn(186.0f)}});
    p.windup = PoseOf({{"Body", Turn(-16.0f)}, {"Head", Turn(-10.0f)}, {"ArmFront", Turn(40.0f)}, {"ArmBack", Turn(50.0f)}});
    p.flash = p.windup.Plus(PoseOf({{"Body", Move({}, -4.0f, {1.03f, 0.97f})}}));
    // A one-two: the near glove lands each blow, the far one jabs between.
    p.impact = PoseOf({{"Body", Turn(20.0f)}, {"Head", Turn(10.0f)}, {"ArmFront", Turn(-100.0f)}, {"ArmBack", Turn(-30.0f)}});
    p.recoil = PoseOf({{"Body", Turn(10.0f)}, {"Head", Turn(4.0f)}, {"ArmFront", Turn(-20.0f)}, {"ArmBack", Turn(-95.0f)}});
    p.impactAgain = p.impact;
    return p;
}

}  // namespace

EnemyRigRecipe SpinnerRecipe() {
    EnemyRigRecipe recipe;
    recipe.family = EnemyFamily::Spinner;
    // Each entry is a bone, its parent and its offset; an empty parent makes it a root. The cap's
    // 205 puts it just under the outline's top at 210.
    recipe.bones = {{"Body", "", {0, 0}}, {"Cap", "Body", {0, 205}}, {"Blades", "Body", {0, 180}}};
    recipe.glowParts = {"Glow", "GlowEye"};
    recipe.poses = SpinnerPoses();
    recipe.timing.idle = 1.4f;
    // The first blow lands after windupIn, blink and launch, the sum behind the tutorial's 1.35 s.
    // Here it is 0.3 + 0.4 + 0.12 = 0.82 s, counting blink once.
    recipe.timing.windupIn = 0.3f;
    recipe.timing.blink = 0.4f;
    recipe.timing.launch = 0.12f;
    recipe.timing.blow = 0.24f;
    recipe.timing.recover = 0.4f;
    recipe.timing.weight = 0.9f;
    recipe.paint = PaintSpinner;
    recipe.height = 352.0f;
    recipe.shadowRadius = 120.0f;
    recipe.stunPos = {-10.0f, 330.0f};
    recipe.barWidth = 220.0f;
    return recipe;
}

EnemyRigRecipe DrillerRecipe() {
    EnemyRigRecipe recipe;
    recipe.family = EnemyFamily::Spinner;
    recipe.bones = {{"Body", "", {0, 0}},          {"Head", "Body", {-30, 218}},  {"Drill", "Body", {-78, 132}},
                  {"FootBack", "", {36, 0}},    {"FootFront", "", {-30, 0}}};
    recipe.glowParts = {"Glow", "GlowLamp"};
    recipe.poses = DrillerPoses();
    recipe.timing.idle = 1.6f;
    // By the same sum as the spinner's, 0.32 + 0.44 + 0.12 = 0.88 s.
    recipe.timing.windupIn = 0.32f;
    recipe.timing.blink = 0.44f;
    recipe.timing.launch = 0.12f;
    recipe.timing.blow = 0.2f;
    recipe.timing.recover = 0.4f;
    recipe.paint = PaintDriller;
    recipe.height = 292.0f;
    recipe.shadowRadius = 125.0f;
    recipe.stunPos = {-30.0f, 305.0f};
    recipe.barWidth = 230.0f;
    return recipe;
}

EnemyRigRecipe TutorialRecipe() {
    EnemyRigRecipe recipe;
    recipe.family = EnemyFamily::Spinner;
    // The body's bone is 20 above the floor, where the spring in PaintDummy begins, so it tilts
    // about that point. Stand has no parent and stays put while the body sways.
    recipe.bones = {{"Body", "", {0, 20}},        {"Head", "Body", {0, 205}},    {"ArmBack", "Body", {44, 172}},
                  {"ArmFront", "Body", {-44, 172}}, {"Stand", "", {0, 0}}};
    recipe.glowParts = {"Glow"};
    recipe.poses = DummyPoses();
    // Slow and readable: the first fight is a lesson. Its blow lands 1.35 s into the attack: after
    // the perfect-block lesson has stopped the game to ask for the block (1.2 s), and before the
    // block lesson looks at the heroine's health (1.5 s).
    recipe.timing.idle = 2.0f;
    // 0.4 + 0.75 + 0.2 = 1.35 s, with 0.15 s to spare on either side. A larger change to the sum
    // of these three upsets a lesson; blow and recover come later and don't count.
    recipe.timing.windupIn = 0.4f;
    recipe.timing.blink = 0.75f;
    recipe.timing.launch = 0.2f;
    recipe.timing.blow = 0.3f;
    recipe.timing.recover = 0.45f;
    recipe.paint = PaintDummy;
    recipe.height = 318.0f;
    recipe.shadowRadius = 100.0f;
    recipe.stunPos = {0.0f, 330.0f};
    recipe.barWidth = 210.0f;
    return recipe;
}

}  // namespace content::battle::rigs
