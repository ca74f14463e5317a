/*
 * Builds the battle strike effects: slashes, critical hits, a looping cyclone and lightning. Each
 * maker has two stages: a skeleton rig with its clips, built once and kept in a function static,
 * and a new body per call onto which shapes are drawn. The two stages meet through bone and part
 * names alone, so a name changed in a rig has to change in the drawing code as well. The slashes
 * share SlashRig for motion and DrawSlash for art, differing by a style and a table of moves,
 * while the cyclone and the lightning define their own rigs inline.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/battle/EffectArt.h"
#include "content/battle/EffectBodies.h"
#include "content/battle/FxKit.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/BEffectsPool.h"

namespace content::effects {

using effect_art::Polar;
using engine::Color;
using engine::Curve;
using engine::Vec2;
using fx::FxBody;
using fx::FxRig;
using fx::Indexed;

namespace {

// The effects pool lets this part light up only while the flash rule allows it.
const std::string FlashArt{game::BEffectsPool::FlashPart};

// The spark fan in SlashRig is centred with the constant 2.5, the midpoint of indices 0 to 5, so a
// different count needs a different midpoint there. The lightning fan also depends on it to stay
// above the floor.
constexpr int SparkCount = 6;

// The colours and size of a slash.
struct SlashStyle {
    // The style functions fill this struct by position, five colours first and then radius,
    // thickness and anchor. Reordering the colours still compiles but silently recolours the
    // slashes.
    Color halo, body, core, flash, spark;
    float radius = 150.0f;
    float thickness = 46.0f;
    // Where everything hangs from the origin. Effects are placed at a fighter's feet; a heroine's
    // strikes are never mirrored (she always fights on the left), so hers sit ahead of her chest.
    Vec2 anchor;
};

// A heroine's strike lands this far ahead of her feet and this high: in front of her chest.
constexpr Vec2 HeroineStrikeAnchor{170.0f, 190.0f};
// Voltcrag's lightning comes down on the floor ahead of her.
constexpr Vec2 VoltcragStrikeSpot{240.0f, 0.0f};

// One swing of a slash rig: its clip, the arc's turn and size, a ring or a cross-cut for heavy
// blows, and where its sparks fly.
struct SlashMove {
    // The move tables are positional too. The two neighbouring bools are easy to swap unnoticed:
    // ring comes first, then cross.
    std::string clip;
    float duration = 0.3f;
    float angle = 0.0f;
    // Multiplies the swing, cross, flash, ring and spark travel together, but not the anchor, so a
    // bigger blow grows around the same spot.
    float size = 1.0f;
    // Both flags only decide whether a clip gets keys for those bones and parts. DrawSlash adds
    // the ring and cross shapes to the body either way.
    bool ring = false;
    bool cross = false;
    float sparkDirection = 20.0f;
};

// Turns a table of moves into one skeleton with a clip per move. Everything hangs from Anchor, so
// the style's offset shifts the whole effect while the keys stay relative to it.
std::shared_ptr<const engine::SkeletonData> SlashRig(const SlashStyle& _style, const std::vector<SlashMove>& _moves) {
    FxRig rig;
    rig.Bone("Anchor", "", _style.anchor).Bone("Swing", "Anchor").Bone("Cross", "Anchor").Bone("Flash", "Anchor").Bone("Ring", "Anchor");
    for (int i = 0; i < SparkCount; ++i) rig.Bone(Indexed("Spark", i), "Anchor");
    rig.Part("Halo").Part("Body").Part("Core").Part("CrossBody").Part("CrossCore").Part(FlashArt).Part("RingArt");
    for (int i = 0; i < SparkCount; ++i) rig.Part(Indexed("SparkArt", i));

    // Key times are fractions of the duration, so a longer move plays the same motion more slowly
    // instead of idling at the end.
    for (const SlashMove& m : _moves) {
        const float d = m.duration;
        auto clip = rig.Clip(m.clip, d);
        // The arc starts 28 degrees short of the move's angle, overshoots by 8 at 40% of the time
        // and then drifts to 14. For angle 55 and duration 0.3 that is 27 degrees at the start, 63
        // at 0.12 s and 69 at 0.3 s.
        clip.Rotate("Swing", {{0.0f, m.angle - 28.0f}, {0.4f * d, m.angle + 8.0f, Curve::CubicOut}, {d, m.angle + 14.0f}})
            .Uniform("Swing", {{0.0f, 0.6f * m.size}, {0.35f * d, 1.05f * m.size, Curve::QuadOut}, {d, 1.15f * m.size}})
            .Alpha("Halo", {{0.0f, 0.0f}, {0.08f * d, 0.9f}, {0.45f * d, 0.7f}, {d, 0.0f}})
            .Alpha("Body", {{0.0f, 0.0f}, {0.06f * d, 1.0f}, {0.45f * d, 1.0f}, {d, 0.0f}})
            .Alpha("Core", {{0.0f, 1.0f}, {0.3f * d, 1.0f}, {0.65f * d, 0.0f}})
            .Uniform("Flash", {{0.0f, 0.3f * m.size}, {0.15f * d, 1.3f * m.size, Curve::QuadOut}, {0.45f * d, 1.6f * m.size}})
            .Alpha(FlashArt, {{0.0f, 1.0f}, {0.12f * d, 1.0f}, {0.45f * d, 0.0f}});
        // The second cut holds still and invisible for the first 15% so that it reads as a
        // follow-up to the main swing. With angle 10 and duration 0.5 it waits at 72 degrees until
        // 0.075 s, then sweeps to 108 by 0.275 s.
        if (m.cross)
            clip.Rotate("Cross", {{0.0f, m.angle + 62.0f}, {0.15f * d, m.angle + 62.0f}, {0.55f * d, m.angle + 98.0f, Curve::CubicOut}, {d, m.angle + 104.0f}})
                .Uniform("Cross", {{0.0f, 0.6f * m.size}, {0.15f * d, 0.6f * m.size}, {0.5f * d, 1.05f * m.size, Curve::QuadOut}, {d, 1.12f * m.size}})
                .Alpha("CrossBody", {{0.0f, 0.0f}, {0.15f * d, 0.0f}, {0.22f * d, 1.0f}, {0.6f * d, 1.0f}, {d, 0.0f}})
                .Alpha("CrossCore", {{0.0f, 0.0f}, {0.15f * d, 0.0f}, {0.2f * d, 1.0f}, {0.45f * d, 1.0f}, {0.75f * d, 0.0f}});
        if (m.ring)
            clip.Uniform("Ring", {{0.0f, 0.35f * m.size}, {0.7f * d, 1.9f * m.size, Curve::QuadOut}})
                .Alpha("RingArt", {{0.0f, 0.95f}, {0.25f * d, 0.9f}, {0.8f * d, 0.0f}});
        for (int i = 0; i < SparkCount; ++i) {
            // Six sparks sit 26 degrees apart, from -65 to 65 around the move's direction. The
            // sine shifts each by at most 9 degrees, so neighbours never swap places. The move's
            // angle only serves as a phase here, giving each swing a different but repeatable
            // scatter.
            const float spread = 26.0f * (static_cast<float>(i) - 2.5f) + 9.0f * std::sin(static_cast<float>(i) * 2.3f + m.angle);
            const float direction = m.sparkDirection + spread;
            // Travel lies between 110 and 155 units before scaling. Spark 0 has a cosine of 1 and
            // so goes the full 155, or about 225 at size 1.45.
            const float distance = (110.0f + 45.0f * std::fabs(std::cos(static_cast<float>(i) * 1.7f))) * m.size;
            const std::string bone = Indexed("Spark", i);
            // A single rotation key holds the spark along its flight path for the whole clip. It
            // starts 30 units out instead of at the centre, and has faded by 80% of the duration,
            // after it stops moving at 70%.
            clip.Rotate(bone, {{0.0f, direction}})
                .Translate(bone, {{0.0f, Polar(30.0f * m.size, direction)}, {0.7f * d, Polar(distance, direction), Curve::QuadOut}})
                .Uniform(bone, {{0.0f, m.size}, {0.8f * d, 0.35f * m.size}})
                .Alpha(Indexed("SparkArt", i), {{0.0f, 1.0f}, {0.45f * d, 1.0f}, {0.8f * d, 0.0f}});
        }
        clip.Done();
    }
    return rig.Data();
}

// Puts the art on the bones and parts named in SlashRig. Sizes derive from the style's radius and
// thickness, while each move's own size comes from the bone scale in its clip.
void DrawSlash(FxBody& _body, const SlashStyle& _s) {
    const float r = _s.radius, t = _s.thickness;
    // The three layers nest. Read as start and sweep, the halo runs from 158 to -8 degrees, the
    // body from 150 to 0 and the core from 144 to 8, so the bright core ends inside the body and
    // the halo shows around both.
    effect_art::Crescent(_body.Shapes("Swing", "Halo"), r + 12.0f, t * 1.6f, 158.0f, -166.0f, _s.halo);
    effect_art::Crescent(_body.Shapes("Swing", "Body"), r, t, 150.0f, -150.0f, _s.body);
    effect_art::Crescent(_body.Shapes("Swing", "Core"), r - t * 0.1f, t * 0.4f, 144.0f, -136.0f, _s.core);
    effect_art::Crescent(_body.Shapes("Cross", "CrossBody"), r * 0.92f, t * 0.9f, 150.0f, -150.0f, _s.body);
    effect_art::Crescent(_body.Shapes("Cross", "CrossCore"), r * 0.9f, t * 0.36f, 144.0f, -136.0f, _s.core);
    engine::ShapeRenderer& flash = _body.Shapes("Flash", FlashArt);
    effect_art::Glow(flash, {0.0f, 0.0f}, r * 0.55f, _s.flash);
    effect_art::Star(flash, {0.0f, 0.0f}, 4, r * 0.5f, r * 0.09f, _s.core);
    engine::ShapeRenderer& ring = _body.Shapes("Ring", "RingArt");
    // The two rings overlap by 3 units so that no gap shows between them. For a radius of 165 the
    // body ring covers 93.3 to 102.3 and the halo ring 99.3 to 108.3.
    ring.AddRing({0.0f, 0.0f}, r * 0.62f - 9.0f, r * 0.62f, _s.body);
    ring.AddRing({0.0f, 0.0f}, r * 0.62f - 3.0f, r * 0.62f + 6.0f, _s.halo);
    for (int i = 0; i < SparkCount; ++i) {
        engine::ShapeRenderer& spark = _body.Shapes(Indexed("Spark", i), Indexed("SparkArt", i));
        // Lengths cycle through 88, 102 and 116 so that neighbouring sparks differ.
        effect_art::Spark(spark, {0.0f, 0.0f}, 88.0f + 14.0f * static_cast<float>(i % 3), 20.0f, 0.0f, _s.spark);
        effect_art::Spark(spark, {10.0f, 0.0f}, 56.0f, 8.0f, 0.0f, _s.core);
    }
}

// The rig and the style must belong together: the anchor was already built into the rig, whereas
// the colours and radius are read from the style here.
engine::GameObject* MakeSlash(engine::World& _world, const char* _name, const std::shared_ptr<const engine::SkeletonData>& _rig,
                              const SlashStyle& _style) {
    FxBody body(_world, _name, _rig);
    DrawSlash(body, _style);
    return body.Finish();
}

const SlashStyle& NormalHitStyle() {
    static const SlashStyle style{Color::Hex(0xfff4c0, 0.35f), Color::Hex(0xffe066), Color::Hex(0xffffff), Color::Hex(0xfff2b0, 0.9f),
                                  Color::Hex(0xffe27a), 135.0f, 46.0f, {}};
    return style;
}

const SlashStyle& CinderjackStyle() {
    static const SlashStyle style{Color::Hex(0xffc070, 0.35f), Color::Hex(0xff7a1f), Color::Hex(0xfff1c4), Color::Hex(0xffb347, 0.9f),
                                  Color::Hex(0xffc23a), 165.0f, 56.0f, HeroineStrikeAnchor};
    return style;
}

const SlashStyle& ZipstreakStyle() {
    static const SlashStyle style{Color::Hex(0x9ff0ff, 0.35f), Color::Hex(0x3fd8ff), Color::Hex(0xf2feff), Color::Hex(0xb5f6ff, 0.9f),
                                  Color::Hex(0xbaf7ff), 160.0f, 42.0f, HeroineStrikeAnchor};
    return style;
}

// Hangs 210 units straight above the origin with no forward offset, unlike the heroine styles.
const SlashStyle& CritStyle() {
    static const SlashStyle style{Color::Hex(0xff8a9a, 0.35f), Color::Hex(0xff3048), Color::Hex(0xfff6d0), Color::Hex(0xffd84a, 0.95f),
                                  Color::Hex(0xffd84a), 190.0f, 60.0f, {0.0f, 210.0f}};
    return style;
}

// ---- lightning

constexpr float BoltTop = 720.0f;

// Alpha keys for a lightning bolt: full, two dips to 0.3 and 0.45, then a fade to nothing. The
// early times are written for a 0.4 s bolt and scaled to the given length, so 0.55 moves the first
// dip from 0.05 s to about 0.069 s and keeps the keys in order.
std::vector<engine::Keyframe<float>> Flicker(float _d) {
    return {{0.0f, 1.0f}, {0.05f * _d / 0.4f, 0.3f}, {0.09f * _d / 0.4f, 1.0f}, {0.16f * _d / 0.4f, 0.45f},
            {0.22f * _d / 0.4f, 1.0f}, {_d * 0.8f, 0.6f}, {_d, 0.0f}};
}

}  // namespace

engine::GameObject* MakeNormalHit(engine::World& _world) {
    // The static is initialised on the first call only, so later hits reuse the skeleton and pay
    // just for a new body.
    static const auto rig = SlashRig(NormalHitStyle(), {{"AttackSlash1", 0.3f, 0.0f, 1.0f, false, false, 15.0f},
                                                        {"AttackSlash2", 0.3f, 55.0f, 0.95f, false, false, 50.0f},
                                                        {"AttackSlash3", 0.3f, -60.0f, 1.05f, false, false, -20.0f}});
    return MakeSlash(_world, "NormalHitFX", rig, NormalHitStyle());
}

engine::GameObject* MakeCinderjackAttack(engine::World& _world) {
    // The charge move combines ring, cross and the largest size in this table. Its arc ends at
    // 1.15 * 1.45 times the 165 radius, about 275 units.
    static const auto rig = SlashRig(CinderjackStyle(), {{"Attack1", 0.3f, -10.0f, 1.0f, false, false, 10.0f},
                                                         {"Attack2", 0.3f, 60.0f, 1.0f, false, false, 45.0f},
                                                         {"Attack3", 0.36f, -75.0f, 1.15f, true, false, -25.0f},
                                                         {"ChargeAttack", 0.5f, 10.0f, 1.45f, true, true, 10.0f}});
    return MakeSlash(_world, "CinderjackAttackFX", rig, CinderjackStyle());
}

engine::GameObject* MakeZipstreakAttack(engine::World& _world) {
    // The second attack has a cross without a ring, so the two flags are independent. Its
    // cross-cut turns from 12 to 48 degrees, then eases on to 54.
    static const auto rig = SlashRig(ZipstreakStyle(), {{"Attack1", 0.26f, 5.0f, 0.95f, false, false, 5.0f},
                                                        {"Attack2", 0.26f, -50.0f, 1.0f, false, true, -15.0f},
                                                        {"Attack3", 0.32f, 70.0f, 1.1f, true, false, 35.0f},
                                                        {"ChargeAttack", 0.45f, 0.0f, 1.5f, true, true, 0.0f}});
    return MakeSlash(_world, "ZipstreakAttackFX", rig, ZipstreakStyle());
}

engine::GameObject* MakeCritFX(engine::World& _world) {
    // Both clips share angle and spark direction and differ in pace and size. The swing reaches
    // its overshoot at 0.14 s in the fast one and at 0.24 s in the slow one.
    static const auto rig = SlashRig(CritStyle(), {{"CriticalHitFast", 0.35f, 35.0f, 1.0f, true, true, 30.0f},
                                                   {"CriticalHitSlow", 0.6f, 35.0f, 1.15f, true, true, 30.0f}});
    return MakeSlash(_world, "CritFX", rig, CritStyle());
}

engine::GameObject* MakeZipstreakCyclone(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        // The upright stretch sits on the parent and the rotation on its children, so the arms run
        // around a tall ellipse that stays upright. With the stretch on the spinning bones, the
        // ellipse itself would tumble.
        r.Bone("Column", "", {0.0f, 170.0f}, 0.0f, {1.0f, 1.25f}).Bone("Spin", "Column").Bone("SpinFast", "Column");
        r.Part("Core").Part("Swirl").Part("Streaks");
        // Every track ends on a pose that matches its start, so the loop has no visible seam. The
        // rotations are whole turns, one for Spin and two for SpinFast, and have to stay multiples
        // of 360.
        r.Clip("CycloneLoop", 0.45f)
            .Rotate("Spin", {{0.0f, 0.0f}, {0.45f, -360.0f}})
            .Rotate("SpinFast", {{0.0f, 0.0f}, {0.45f, -720.0f}})
            .Uniform("Column", {{0.0f, 1.0f}, {0.225f, 1.05f, Curve::SineInOut}, {0.45f, 1.0f, Curve::SineInOut}})
            .Alpha("Core", {{0.0f, 0.85f}, {0.225f, 1.0f}, {0.45f, 0.85f}})
            .Alpha("Swirl", {{0.0f, 1.0f}})
            .Alpha("Streaks", {{0.0f, 1.0f}})
            .Done();
        return r.Data();
    }();
    FxBody body(_world, "ZipstreakCycloneFX", rig);
    engine::ShapeRenderer& core = body.Shapes("Column", "Core");
    effect_art::Glow(core, {0.0f, 0.0f}, 150.0f, Color::Hex(0x5fe3ff, 0.7f));
    core.AddCircle({0.0f, 0.0f}, 36.0f, Color::Hex(0xeaffff, 0.9f));
    engine::ShapeRenderer& swirl = body.Shapes("Spin", "Swirl");
    for (int i = 0; i < 3; ++i) {
        // Three arms 120 degrees apart, each sweeping 100, leave gaps of 20. The thin bright arc
        // starts 8 degrees later and sweeps 80, so it stays within its arm's span.
        const float a = 120.0f * static_cast<float>(i);
        effect_art::Crescent(swirl, 170.0f, 44.0f, a, 100.0f, Color::Hex(0x1aa8ff, 0.55f));
        effect_art::Crescent(swirl, 150.0f, 22.0f, a + 8.0f, 80.0f, Color::Hex(0x9ef3ff, 0.9f));
    }
    engine::ShapeRenderer& streaks = body.Shapes("SpinFast", "Streaks");
    for (int i = 0; i < 4; ++i) {
        const float a = 90.0f * static_cast<float>(i) + 30.0f;
        effect_art::Crescent(streaks, 95.0f, 20.0f, a, 70.0f, Color::Hex(0xf2feff, 0.95f));
    }
    return body.Finish();
}

engine::GameObject* MakeVoltcragAttack(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        r.Bone("Spot", "", VoltcragStrikeSpot).Bone("Strike", "Spot").Bone("Impact", "Spot").Bone("Ring", "Spot");
        for (int i = 0; i < SparkCount; ++i) r.Bone(Indexed("Spark", i), "Spot");
        r.Part("Bolt1").Part("Bolt2").Part("Bolt3").Part("ImpactArt").Part("RingArt");
        for (int i = 0; i < SparkCount; ++i) r.Part(Indexed("SparkArt", i));
        // One clip per bolt. Each keys only the bolt with its own number, while impact, ring and
        // sparks are shared by the three. Steps count from 1 to match the part names, hence the
        // step - 1 when the start points are read below.
        for (int step = 1; step <= 3; ++step) {
            const float d = 0.4f;
            auto clip = r.Clip(Indexed("Lightning", step), d);
            clip.Alpha(Indexed("Bolt", step), Flicker(d))
                .Uniform("Impact", {{0.0f, 0.4f}, {0.06f, 1.25f, Curve::QuadOut}, {0.3f, 0.9f}})
                .Alpha("ImpactArt", {{0.0f, 1.0f}, {0.2f, 1.0f}, {d, 0.0f}})
                .Scale("Ring", {{0.0f, {0.3f, 0.12f}}, {0.3f, {1.8f, 0.6f}, Curve::QuadOut}})
                .Alpha("RingArt", {{0.0f, 1.0f}, {0.3f, 0.0f}});
            for (int i = 0; i < SparkCount; ++i) {
                // Directions run from 46 degrees (step 1, spark 0) to 178 (step 3, spark 5), so
                // the sparks stay above the floor. A seventh spark would point at 200 degrees in
                // step 3, below it.
                const float direction = 35.0f + 22.0f * static_cast<float>(i) + 11.0f * static_cast<float>(step);
                const std::string bone = Indexed("Spark", i);
                clip.Rotate(bone, {{0.0f, direction}})
                    .Translate(bone, {{0.0f, {0.0f, 0.0f}}, {0.28f, Polar(120.0f + 18.0f * static_cast<float>(i % 3), direction), Curve::QuadOut}})
                    .Alpha(Indexed("SparkArt", i), {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.2f, 1.0f}, {0.32f, 0.0f}});
            }
            clip.Done();
        }
        return r.Data();
    }();
    FxBody body(_world, "VoltcragAttackFX", rig);
    const Color glow = Color::Hex(0x8f7dff, 0.85f);
    const Color core = Color::Hex(0xfdfbff);
    const Vec2 starts[3] = {{-90.0f, BoltTop}, {60.0f, BoltTop}, {-20.0f, BoltTop}};
    for (int step = 1; step <= 3; ++step)
        effect_art::Bolt(body.Shapes("Strike", Indexed("Bolt", step)), starts[step - 1], {0.0f, 0.0f}, 7, 48.0f, 14.0f,
                         glow, core, static_cast<std::uint32_t>(step * 17));
    engine::ShapeRenderer& impact = body.Shapes("Impact", "ImpactArt");
    effect_art::Glow(impact, {0.0f, 0.0f}, 120.0f, Color::Hex(0xb8a8ff, 0.9f));
    effect_art::Star(impact, {0.0f, 0.0f}, 6, 70.0f, 18.0f, Color::Hex(0xfff7a8));
    // Drawn as a true circle and flattened by the clip's uneven scale. At 1.8 by 0.6 the outer
    // radius of 96 becomes about 173 wide and 58 high, which makes it look as if it lies on the
    // ground.
    body.Shapes("Ring", "RingArt").AddRing({0.0f, 0.0f}, 80.0f, 96.0f, Color::Hex(0xc9bcff, 0.9f));
    for (int i = 0; i < SparkCount; ++i)
        effect_art::Spark(body.Shapes(Indexed("Spark", i), Indexed("SparkArt", i)), {0.0f, 0.0f}, 56.0f, 12.0f, 0.0f,
                          Color::Hex(0xfff7a8));
    return body.Finish();
}

engine::GameObject* MakeVoltcragCharge(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        r.Bone("Spot", "", VoltcragStrikeSpot).Bone("Strike", "Spot").Bone("Flash", "Spot").Bone("Ring", "Spot").Bone("Ring2", "Spot");
        r.Part("BoltA").Part("BoltB").Part("BoltC").Part(FlashArt).Part("RingArt").Part("Ring2Art");
        const float d = 0.7f;
        // The bolts strike in a stagger: BoltA at once, BoltB from 0.08 s and BoltC from 0.14 s.
        // They also go out in that order, at 0.55, 0.62 and 0.7 s, so the last one fades exactly
        // as the clip ends.
        r.Clip("animation", d)
            .Alpha("BoltA", Flicker(0.55f))
            .Alpha("BoltB", {{0.0f, 0.0f}, {0.08f, 0.0f}, {0.1f, 1.0f}, {0.18f, 0.4f}, {0.25f, 1.0f}, {0.5f, 0.6f}, {0.62f, 0.0f}})
            .Alpha("BoltC", {{0.0f, 0.0f}, {0.14f, 0.0f}, {0.16f, 1.0f}, {0.24f, 0.5f}, {0.3f, 1.0f}, {0.58f, 0.5f}, {d, 0.0f}})
            .Uniform("Flash", {{0.0f, 0.3f}, {0.12f, 1.6f, Curve::QuadOut}, {d, 2.0f}})
            .Alpha(FlashArt, {{0.0f, 1.0f}, {0.25f, 1.0f}, {d, 0.0f}})
            .Scale("Ring", {{0.0f, {0.3f, 0.3f}}, {0.45f, {2.6f, 2.6f}, Curve::QuadOut}})
            .Alpha("RingArt", {{0.0f, 1.0f}, {0.45f, 0.0f}})
            .Scale("Ring2", {{0.0f, {0.2f, 0.2f}}, {0.15f, {0.2f, 0.2f}}, {0.6f, {2.0f, 2.0f}, Curve::QuadOut}})
            .Alpha("Ring2Art", {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.6f, 0.0f}})
            .Done();
        return r.Data();
    }();
    FxBody body(_world, "VoltcragChargeFX", rig);
    const Color glow = Color::Hex(0x8f7dff, 0.9f);
    const Color core = Color::Hex(0xffffff);
    // The main bolt falls almost straight down, and the two thinner ones come in from the left and
    // the right. They all end at the bone's origin, where the flash and the rings are centred.
    effect_art::Bolt(body.Shapes("Strike", "BoltA"), {-40.0f, BoltTop}, {0.0f, 0.0f}, 8, 60.0f, 22.0f, glow, core, 5u);
    effect_art::Bolt(body.Shapes("Strike", "BoltB"), {-420.0f, 520.0f}, {0.0f, 0.0f}, 7, 50.0f, 15.0f, glow, core, 11u);
    effect_art::Bolt(body.Shapes("Strike", "BoltC"), {380.0f, 560.0f}, {0.0f, 0.0f}, 7, 50.0f, 15.0f, glow, core, 23u);
    engine::ShapeRenderer& flash = body.Shapes("Flash", FlashArt);
    effect_art::Glow(flash, {0.0f, 0.0f}, 170.0f, Color::Hex(0xd6ccff, 0.95f));
    effect_art::Star(flash, {0.0f, 0.0f}, 8, 120.0f, 30.0f, Color::Hex(0xfff7a8));
    body.Shapes("Ring", "RingArt").AddRing({0.0f, 0.0f}, 90.0f, 108.0f, Color::Hex(0xc9bcff));
    // Follows the first ring as a second wave. It fades in at a fifth of its size until 0.15 s,
    // then widens from an outer radius of 20 to 200 by 0.6 s, while the first has already gone at
    // 0.45 s.
    body.Shapes("Ring2", "Ring2Art").AddRing({0.0f, 0.0f}, 90.0f, 100.0f, Color::Hex(0xfff7a8, 0.9f));
    return body.Finish();
}

}  // namespace content::effects
