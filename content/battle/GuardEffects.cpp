/*
 * Builds the shield, the two block flashes and the circling stun stars. Shield and stun each
 * author a rig with clips for appearing, looping and leaving; the rig sits in a function-local
 * static, so it is made on the first call and shared by later objects, while the shapes are drawn
 * anew for each object. Shapes are hung by the bone names the rig declares, and their part names
 * are the ones the clips fade. The block flashes just pass colours and sizes to MakeBurst.
 */
#include <cmath>
#include <string>
#include <vector>

#include "content/battle/BurstEffect.h"
#include "content/battle/EffectArt.h"
#include "content/battle/EffectBodies.h"
#include "content/battle/FxKit.h"
#include "engine/render/ShapeRenderer.h"

namespace content::effects {

using engine::Color;
using engine::Curve;
using engine::Vec2;
using fx::FxBody;
using fx::FxRig;
using fx::Indexed;

namespace {

constexpr int StunStars = 3;
// Half-axes of the stars' path. The flat shape reads as a ring seen from the side, and the halo is
// drawn with the same pair so that the stars ride on it.
constexpr float OrbitX = 95.0f;
constexpr float OrbitY = 28.0f;

// Counts from the right-hand end upward: 90 degrees gives {0, 28}, the far point, and 270 gives
// {0, -28}, the near one.
Vec2 OnOrbit(float _degrees) {
    const float a = _degrees * engine::Deg2Rad;
    return {OrbitX * std::cos(a), OrbitY * std::sin(a)};
}

// Nearer stars (the lower half of the orbit) look bigger.
float DepthScale(float _degrees) { return 1.0f - 0.28f * std::sin(_degrees * engine::Deg2Rad); }

// Places the stars at 90, 210 and 330 degrees, with scales of 0.72, 1.14 and 1.14. The step of 120
// is a full turn divided by three, so it has to change along with StunStars.
float StarStart(int _i) { return 90.0f + 120.0f * static_cast<float>(_i); }

}  // namespace

engine::GameObject* MakeShield(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        r.Bone("Bubble", "", {0.0f, 200.0f}).Bone("Shimmer", "Bubble");
        r.Part("Fill").Part("Rim").Part("Front").Part("Shine");
        const std::vector<const char*> all{"Fill", "Rim", "Front", "Shine"};
        auto enter = r.Clip("EnergyBlockEnter", 0.2f);
        // Overshoots to 1.08 before settling at 1, the size the loop starts from.
        enter.Uniform("Bubble", {{0.0f, 0.3f}, {0.14f, 1.08f, Curve::QuadOut}, {0.2f, 1.0f, Curve::QuadInOut}});
        for (const char* part : all) enter.Alpha(part, {{0.0f, 0.0f}, {0.1f, 1.0f}});
        enter.Done();
        auto loop = r.Clip("EnergyBlockLoop", 0.8f);
        // The bubble's size and Front's alpha end on the values they began with, so the pulse
        // repeats without a jump. Fill, Rim and Shine hold a steady 1 but still need their key, or
        // Done would hide them.
        loop.Uniform("Bubble", {{0.0f, 1.0f}, {0.4f, 1.03f, Curve::SineInOut}, {0.8f, 1.0f, Curve::SineInOut}})
            .Rotate("Shimmer", {{0.0f, 0.0f}, {0.8f, -30.0f}})
            .Alpha("Fill", {{0.0f, 1.0f}})
            .Alpha("Rim", {{0.0f, 1.0f}})
            .Alpha("Shine", {{0.0f, 1.0f}})
            .Alpha("Front", {{0.0f, 0.7f}, {0.4f, 1.0f, Curve::SineInOut}, {0.8f, 0.7f, Curve::SineInOut}})
            .Done();
        auto exit = r.Clip("EnergyBlockExit", 0.22f);
        exit.Uniform("Bubble", {{0.0f, 1.0f}, {0.22f, 1.3f, Curve::QuadOut}});
        for (const char* part : all) exit.Alpha(part, {{0.0f, 1.0f}, {0.22f, 0.0f}});
        exit.Done();
        return r.Data();
    }();
    FxBody body(_world, "ShieldFX", rig);
    engine::ShapeRenderer& fill = body.Shapes("Bubble", "Fill");
    fill.AddCircle({0.0f, 0.0f}, 205.0f, engine::Fill::Vertical(Color::Hex(0x1b7fd6, 0.22f), Color::Hex(0x7fe6ff, 0.32f)));
    // A honeycomb hint across the bubble.
    for (int row = -2; row <= 2; ++row)
        for (int col = -2; col <= 2; ++col) {
            // Odd rows shift by half a column, so row -1, column 0 is centred at {36, -62}. The
            // test is for 0 because row % 2 gives -1, not 1, for a negative odd row.
            const Vec2 c{static_cast<float>(col) * 72.0f + (row % 2 == 0 ? 0.0f : 36.0f), static_cast<float>(row) * 62.0f};
            // A cell reaches 34 from its centre, so a limit of 160 keeps it within 194, inside the
            // rim that starts at 196. Row 2, column 2 lies about 190 out and is dropped; row 0,
            // column 2 lies 144 out and stays.
            if (std::sqrt(c.x * c.x + c.y * c.y) > 160.0f) continue;
            std::vector<Vec2> hex;
            for (int k = 0; k < 6; ++k) {
                // The 30 degree offset stands each cell on a corner. It is then about 59 wide,
                // which leaves a gap of 13 in the column step of 72.
                const float a = (60.0f * static_cast<float>(k) + 30.0f) * engine::Deg2Rad;
                hex.push_back({c.x + 34.0f * std::cos(a), c.y + 34.0f * std::sin(a)});
            }
            fill.AddPolyline(hex, 3.0f, Color::Hex(0xbff4ff, 0.35f), true);
        }
    engine::ShapeRenderer& rim = body.Shapes("Bubble", "Rim");
    // The bright ring ends at 210, where the fainter one begins, so together they look like one
    // edge fading outward.
    rim.AddRing({0.0f, 0.0f}, 196.0f, 210.0f, Color::Hex(0x9ff0ff, 0.95f));
    rim.AddRing({0.0f, 0.0f}, 210.0f, 222.0f, Color::Hex(0x3ab8ff, 0.4f));
    // The side facing the opponent glows brightest.
    effect_art::Crescent(body.Shapes("Bubble", "Front"), 218.0f, 34.0f, 62.0f, -124.0f, Color::Hex(0xe6fdff, 0.9f));
    // Hangs on Shimmer, a child of Bubble, so the highlights scale with the bubble and also turn
    // with the loop's rotation.
    engine::ShapeRenderer& shine = body.Shapes("Shimmer", "Shine");
    shine.AddEllipse({-92.0f, 108.0f}, {46.0f, 20.0f}, Color::Hex(0xffffff, 0.55f));
    shine.AddCircle({-40.0f, 146.0f}, 10.0f, Color::Hex(0xffffff, 0.6f));
    return body.Finish();
}

// Designated initialisers must keep the struct's member order. secondRing is not named here and so
// keeps its default.
engine::GameObject* MakeBlockHit(engine::World& _world) {
    return MakeBurst(_world, "BlockHitFX",
                     {.clip = "BlockHit", .duration = 0.3f,
                      .flash = Color::Hex(0x8fd8ff, 0.85f), .star = Color::Hex(0x9fe8ff), .ring = Color::Hex(0x5fc8ff, 0.9f),
                      .spark = Color::Hex(0xc8f4ff), .core = Color::Hex(0xffffff),
                      .size = 110.0f, .starPoints = 4,
                      .sparks = 6, .sparkDirection = 10.0f, .sparkFan = 130.0f, .sparkReach = 170.0f});
}

// Differs from the plain block in data alone: a longer clip, eight star points instead of four, a
// second ring, and ten sparks around the full circle instead of six in a 130 degree fan.
engine::GameObject* MakePerfectBlock(engine::World& _world) {
    return MakeBurst(_world, "PerfectBlockFX",
                     {.clip = "Perfect", .duration = 0.45f,
                      .flash = Color::Hex(0xfff0a0, 0.95f), .star = Color::Hex(0xffd23f), .ring = Color::Hex(0xffb81f, 0.95f),
                      .spark = Color::Hex(0xffe27a), .core = Color::Hex(0xffffff),
                      .size = 150.0f, .starPoints = 8, .secondRing = true,
                      .sparks = 10, .sparkDirection = 0.0f, .sparkFan = 360.0f, .sparkReach = 230.0f});
}

engine::GameObject* MakeStun(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        // Halo and stars are children of Orbit, so one scale track on Orbit grows or shrinks the
        // whole effect.
        r.Bone("Orbit").Bone("Halo", "Orbit");
        for (int i = 0; i < StunStars; ++i) r.Bone(Indexed("Star", i), "Orbit");
        r.Part("HaloArt");
        for (int i = 0; i < StunStars; ++i) r.Part(Indexed("StarArt", i));

        auto start = r.Clip("StunFXStart", 0.25f);
        start.Uniform("Orbit", {{0.0f, 0.0f}, {0.25f, 1.0f, Curve::BackOut}}).Alpha("HaloArt", {{0.0f, 0.0f}, {0.2f, 0.8f}});
        for (int i = 0; i < StunStars; ++i) {
            const std::string bone = Indexed("Star", i);
            // A single key holds the star's place and size for the whole clip. They equal the
            // loop's first keys, so the change of clip does not show.
            start.Translate(bone, {{0.0f, OnOrbit(StarStart(i))}})
                .Uniform(bone, {{0.0f, DepthScale(StarStart(i))}})
                .Rotate(bone, {{0.0f, -90.0f}, {0.25f, 0.0f, Curve::QuadOut}})
                .Alpha(Indexed("StarArt", i), {{0.0f, 0.0f}, {0.12f, 1.0f}});
        }
        start.Done();

        constexpr float Lap = 0.9f;
        constexpr int Keys = 12;
        auto loop = r.Clip("StunFX", Lap);
        loop.Alpha("HaloArt", {{0.0f, 0.8f}, {Lap * 0.5f, 0.5f, Curve::SineInOut}, {Lap, 0.8f, Curve::SineInOut}});
        for (int i = 0; i < StunStars; ++i) {
            std::vector<engine::Keyframe<Vec2>> path;
            std::vector<engine::Keyframe<float>> depth;
            // Runs to Keys inclusive, giving 13 keys 30 degrees and 0.075 s apart. The last angle
            // is the first plus 360, so the lap closes where it began.
            for (int k = 0; k <= Keys; ++k) {
                const float t = Lap * static_cast<float>(k) / Keys;
                const float a = StarStart(i) + 360.0f * static_cast<float>(k) / Keys;
                path.push_back({t, OnOrbit(a), Curve::SineInOut});
                depth.push_back({t, DepthScale(a)});
            }
            const std::string bone = Indexed("Star", i);
            loop.Translate(bone, std::move(path))
                .Uniform(bone, std::move(depth))
                .Rotate(bone, {{0.0f, 0.0f}, {Lap, -360.0f}})
                .Alpha(Indexed("StarArt", i), {{0.0f, 1.0f}});
        }
        loop.Done();

        auto end = r.Clip("StunFXEnd", 0.3f);
        end.Uniform("Orbit", {{0.0f, 1.0f}, {0.3f, 0.2f, Curve::QuadIn}}).Alpha("HaloArt", {{0.0f, 0.8f}, {0.3f, 0.0f}});
        for (int i = 0; i < StunStars; ++i) {
            const std::string bone = Indexed("Star", i);
            // Each star drifts a quarter turn onward while Orbit shrinks to 0.2 and the parts
            // fade; the first goes from {0, 28} to {-95, 0}.
            end.Translate(bone, {{0.0f, OnOrbit(StarStart(i))}, {0.3f, OnOrbit(StarStart(i) + 90.0f)}})
                .Uniform(bone, {{0.0f, DepthScale(StarStart(i))}})
                .Alpha(Indexed("StarArt", i), {{0.0f, 1.0f}, {0.3f, 0.0f}});
        }
        end.Done();
        return r.Data();
    }();
    FxBody body(_world, "StunFX", rig);
    engine::ShapeRenderer& halo = body.Shapes("Halo", "HaloArt");
    halo.AddEllipseOutline({0.0f, 0.0f}, {OrbitX, OrbitY}, 6.0f, Color::Hex(0xfff3a0, 0.45f));
    // One colour per star; a higher StunStars needs more entries here.
    const Color fills[StunStars] = {Color::Hex(0xffe14a), Color::Hex(0xfff6a8), Color::Hex(0xffc93a)};
    for (int i = 0; i < StunStars; ++i) {
        engine::ShapeRenderer& star = body.Shapes(Indexed("Star", i), Indexed("StarArt", i));
        effect_art::Glow(star, {0.0f, 0.0f}, 34.0f, Color::Hex(0xfff3a0, 0.6f));
        // The larger dark star goes down first, so it shows as an outline around the coloured one
        // drawn over it.
        effect_art::Star(star, {0.0f, 0.0f}, 5, 27.0f, 12.0f, Color::Hex(0x8a5a00));
        effect_art::Star(star, {0.0f, 0.0f}, 5, 22.0f, 9.5f, fills[i]);
        star.AddCircle({-5.0f, 6.0f}, 4.0f, Color::Hex(0xffffff, 0.85f));
    }
    return body.Finish();
}

}  // namespace content::effects
