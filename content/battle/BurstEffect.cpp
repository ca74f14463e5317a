/*
 * Turns a BurstStyle into a finished effect object: a rig with bones, parts and one clip, and
 * shape art hung on those bones. MakeBurst looks the rig up by effect name, has BurstRig build it
 * when the name is new, then draws the art from the style on every call. Rig and art meet only
 * through bone and part names, so both sides must spell and count them alike.
 */
#include "content/battle/BurstEffect.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/battle/EffectArt.h"
#include "content/battle/FxKit.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/BEffectsPool.h"

namespace content::effects {

using effect_art::Polar;
using engine::Curve;
using engine::Vec2;
using fx::Indexed;

namespace {

// The effects pool lets this part light up only while the flash rule allows it.
const std::string FlashArt{game::BEffectsPool::FlashPart};

constexpr int MaxSparks = 10;
constexpr int Puffs = 3;

// A full circle divides by n so the last spark doesn't land on the first, while a fan divides by n
// - 1 so the sparks reach both edges: 6 sparks over 120 degrees around 0 step by 24, from -60 to
// 60. The sine then shifts each by up to 7 degrees, the same way every time for a given index.
float SparkAngle(const BurstStyle& _s, int _i) {
    const int n = std::max(1, std::min(_s.sparks, MaxSparks));
    const float step = _s.sparkFan >= 360.0f ? 360.0f / static_cast<float>(n) : _s.sparkFan / static_cast<float>(std::max(1, n - 1));
    const float first = _s.sparkFan >= 360.0f ? _s.sparkDirection : _s.sparkDirection - _s.sparkFan * 0.5f;
    return first + step * static_cast<float>(_i) + 7.0f * std::sin(static_cast<float>(_i) * 2.9f);
}

std::shared_ptr<const engine::SkeletonData> BurstRig(const BurstStyle& _s) {
    fx::FxRig rig;
    rig.Bone("Flash").Bone("Star").Bone("Ring").Bone("Ring2");
    const int sparks = std::min(_s.sparks, MaxSparks);
    for (int i = 0; i < sparks; ++i) rig.Bone(Indexed("Spark", i));
    for (int i = 0; i < Puffs; ++i) rig.Bone(Indexed("Puff", i));
    rig.Part(FlashArt).Part("StarArt").Part("RingArt").Part("Ring2Art");
    for (int i = 0; i < sparks; ++i) rig.Part(Indexed("SparkArt", i));
    for (int i = 0; i < Puffs; ++i) rig.Part(Indexed("PuffArt", i));

    const float d = _s.duration;
    // Key times are fractions of the duration, so changing it stretches the whole burst evenly: at
    // 0.3 the flash has faded out by 0.165.
    auto clip = rig.Clip(_s.clip, d);
    clip.Uniform("Flash", {{0.0f, 0.4f}, {0.12f * d, 1.3f, Curve::QuadOut}, {0.5f * d, 1.5f}})
        .Alpha(FlashArt, {{0.0f, 1.0f}, {0.15f * d, 1.0f}, {0.55f * d, 0.0f}})
        .Uniform("Star", {{0.0f, 0.2f}, {0.14f * d, 1.2f, Curve::BackOut}, {0.6f * d, 0.5f}})
        .Rotate("Star", {{0.0f, -10.0f}, {0.6f * d, 25.0f}})
        .Alpha("StarArt", {{0.0f, 1.0f}, {0.35f * d, 1.0f}, {0.6f * d, 0.0f}})
        .Uniform("Ring", {{0.0f, 0.3f}, {0.75f * d, 1.7f, Curve::QuadOut}})
        .Alpha("RingArt", {{0.0f, 1.0f}, {0.3f * d, 0.9f}, {0.75f * d, 0.0f}});
    if (_s.secondRing)
        clip.Uniform("Ring2", {{0.0f, 0.2f}, {0.2f * d, 0.2f}, {0.95f * d, 2.3f, Curve::QuadOut}})
            .Alpha("Ring2Art", {{0.0f, 0.0f}, {0.2f * d, 1.0f}, {0.95f * d, 0.0f}});
    for (int i = 0; i < sparks; ++i) {
        const float a = SparkAngle(_s, i);
        // Varies the distance between 0.75 and 1.1 of sparkReach, so the sparks don't end on a
        // clean arc: 150 gives 112.5 to 165.
        const float reach = _s.sparkReach * (0.75f + 0.35f * std::fabs(std::sin(static_cast<float>(i) * 1.3f)));
        const std::string bone = Indexed("Spark", i);
        clip.Rotate(bone, {{0.0f, a}})
            .Translate(bone, {{0.0f, Polar(_s.size * 0.2f, a)}, {0.7f * d, Polar(reach, a), Curve::QuadOut}})
            .Uniform(bone, {{0.0f, 1.0f}, {0.8f * d, 0.3f}})
            .Alpha(Indexed("SparkArt", i), {{0.0f, 1.0f}, {0.45f * d, 1.0f}, {0.8f * d, 0.0f}});
    }
    if (_s.smoke)
        for (int i = 0; i < Puffs; ++i) {
            // The puffs leave at 60, 90 and 120 degrees and drift 40 further up; at size 100 the
            // middle one goes from 30 to 130 above the origin.
            const float a = 60.0f + 30.0f * static_cast<float>(i);
            const std::string bone = Indexed("Puff", i);
            clip.Translate(bone, {{0.0f, Polar(_s.size * 0.3f, a)}, {d, Polar(_s.size * 0.9f, a) + Vec2{0.0f, 40.0f}, Curve::QuadOut}})
                .Uniform(bone, {{0.0f, 0.5f}, {d, 1.3f, Curve::QuadOut}})
                .Alpha(Indexed("PuffArt", i), {{0.0f, 0.0f}, {0.2f * d, 0.8f}, {d, 0.0f}});
        }
    clip.Done();
    return rig.Data();
}

}  // namespace

engine::GameObject* MakeBurst(engine::World& _world, const char* _name, const BurstStyle& _s) {
    // One rig per effect name, made on first use.
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> rigs;
    // A new name inserts a null pointer, which the next line fills through the reference. Later
    // calls with that name reuse the first style's clip and spark bones, so a name must stay with
    // one style.
    auto& rig = rigs[_name];
    if (!rig) rig = BurstRig(_s);

    fx::FxBody body(_world, _name, rig);
    for (int i = 0; i < Puffs; ++i) {
        engine::ShapeRenderer& puff = body.Shapes(Indexed("Puff", i), Indexed("PuffArt", i));
        puff.AddCircle({0.0f, 0.0f}, _s.size * 0.32f, engine::Color::Hex(0x3a3440, 0.55f));
        puff.AddCircle({-_s.size * 0.12f, _s.size * 0.1f}, _s.size * 0.2f, engine::Color::Hex(0x5a5360, 0.5f));
    }
    engine::ShapeRenderer& flash = body.Shapes("Flash", FlashArt);
    effect_art::Glow(flash, {0.0f, 0.0f}, _s.size, _s.flash);
    engine::ShapeRenderer& ring = body.Shapes("Ring", "RingArt");
    ring.AddRing({0.0f, 0.0f}, _s.size * 0.62f, _s.size * 0.72f, _s.ring);
    engine::ShapeRenderer& ring2 = body.Shapes("Ring2", "Ring2Art");
    ring2.AddRing({0.0f, 0.0f}, _s.size * 0.55f, _s.size * 0.6f, _s.core);
    const int sparks = std::min(_s.sparks, MaxSparks);
    for (int i = 0; i < sparks; ++i) {
        engine::ShapeRenderer& spark = body.Shapes(Indexed("Spark", i), Indexed("SparkArt", i));
        // Drawn along +x with no angle of its own, because the clip's single rotation key already
        // turns the bone to the flight direction.
        effect_art::Spark(spark, {0.0f, 0.0f}, _s.size * 0.55f, _s.size * 0.13f, 0.0f, _s.spark);
        effect_art::Spark(spark, {_s.size * 0.06f, 0.0f}, _s.size * 0.32f, _s.size * 0.05f, 0.0f, _s.core);
    }
    engine::ShapeRenderer& star = body.Shapes("Star", "StarArt");
    effect_art::Star(star, {0.0f, 0.0f}, _s.starPoints, _s.size * 0.75f, _s.size * 0.16f, _s.star);
    effect_art::Star(star, {0.0f, 0.0f}, _s.starPoints, _s.size * 0.42f, _s.size * 0.09f, _s.core);
    return body.Finish();
}

}  // namespace content::effects
