/*
 * Builds the battle effects that are not weapon strikes: coal fire, its projectile and impact,
 * healing, poison, a draining swirl, a gear animation and a collect burst. The skeletal ones build
 * a rig with one clip once, keep it in a static, and draw shapes onto a new body per call,
 * matching bones and parts by name. The coal impact only fills in settings for the shared burst
 * maker. The gear and collect effects use no rig: they assemble components on an inactive object
 * and activate it at the end, sharing just their image between calls.
 */
#include <cmath>
#include <string>
#include <vector>

#include "content/battle/BurstEffect.h"
#include "content/battle/EffectArt.h"
#include "content/battle/EffectBodies.h"
#include "content/battle/FxKit.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheetAnimator.h"
#include "game/battle/BEffectsPool.h"
#include "game/battle/BParticleTimeScaleIgnorer.h"

namespace content::effects {

using effect_art::Polar;
using engine::Color;
using engine::Curve;
using engine::Vec2;
using fx::FxBody;
using fx::FxRig;
using fx::Indexed;

namespace {

// The fan of flames starts at -60 degrees and steps by 30, so it is symmetrical only with five of
// them.
constexpr int Flames = 5;
constexpr int Embers = 4;
// An odd count matters here: the heal stagger multiplies the index by two modulo this number, and
// with an even count pairs of crosses would start together.
constexpr int Crosses = 5;
constexpr int Bubbles = 6;
// Four wisps at 90 degrees each close a full circle, so the count and that step have to change
// together.
constexpr int Wisps = 4;

}  // namespace

engine::GameObject* MakeCoalFire(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        r.Bone("Glow");
        // Each flame gets its own root bone turned to -60, -30, 0, 30 or 60 degrees. The flame art
        // is then drawn the same way for each, and the bone supplies the direction.
        for (int i = 0; i < Flames; ++i) r.Bone(Indexed("Flame", i), "", {}, -60.0f + 30.0f * static_cast<float>(i));
        r.Part("GlowArt");
        for (int i = 0; i < Flames; ++i) r.Part(Indexed("FlameArt", i));
        const float d = 0.35f;
        auto clip = r.Clip("CoalFire", d);
        clip.Uniform("Glow", {{0.0f, 0.4f}, {0.08f, 1.2f, Curve::QuadOut}, {d, 1.4f}})
            .Alpha("GlowArt", {{0.0f, 1.0f}, {0.12f, 1.0f}, {d, 0.0f}});
        for (int i = 0; i < Flames; ++i) {
            // Lags repeat as 0, 0.02 and 0.04 s so that the flames don't peak in unison. The
            // latest reaches full size at 0.14 s and starts fading at 0.19 s, still well before
            // the clip ends at 0.35 s.
            const float lag = 0.02f * static_cast<float>(i % 3);
            // Flames shoot up from almost nothing, then grow thinner and taller, to half width and
            // one and a half times the height, while they fade.
            clip.Scale(Indexed("Flame", i), {{0.0f, {0.3f, 0.1f}}, {0.1f + lag, {1.0f, 1.1f}, Curve::QuadOut}, {d, {0.5f, 1.5f}}})
                .Alpha(Indexed("FlameArt", i), {{0.0f, 1.0f}, {0.15f + lag, 1.0f}, {d, 0.0f}});
        }
        clip.Done();
        return r.Data();
    }();
    FxBody body(_world, "CoalFireFX", rig);
    effect_art::Glow(body.Shapes("Glow", "GlowArt"), {0.0f, 0.0f}, 110.0f, Color::Hex(0xff8a2a, 0.9f));
    for (int i = 0; i < Flames; ++i)
        effect_art::Flame(body.Shapes(Indexed("Flame", i), Indexed("FlameArt", i)), {0.0f, 10.0f}, 46.0f,
                          110.0f + 30.0f * static_cast<float>(i % 2), Color::Hex(0xff5a1f), Color::Hex(0xffd36b));
    return body.Finish();
}

engine::GameObject* MakeCoalProjectile(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        r.Bone("Glow").Bone("Ball");
        for (int i = 0; i < Embers; ++i) r.Bone(Indexed("Ember", i));
        r.Part("GlowArt").Part("BallArt").Part("Cracks");
        for (int i = 0; i < Embers; ++i) r.Part(Indexed("EmberArt", i));
        const float d = 0.32f;
        auto clip = r.Clip("CoalLoop", d);
        clip.Uniform("Glow", {{0.0f, 1.0f}, {d * 0.5f, 1.18f, Curve::SineInOut}, {d, 1.0f, Curve::SineInOut}})
            .Rotate("Ball", {{0.0f, 0.0f}, {d, -90.0f}})
            .Alpha("GlowArt", {{0.0f, 1.0f}})
            .Alpha("BallArt", {{0.0f, 1.0f}})
            .Alpha("Cracks", {{0.0f, 0.6f}, {d * 0.5f, 1.0f}, {d, 0.6f}});
        // Embers restart at the coal on each loop. Their alpha is zero by the last key, so the
        // jump back is not seen.
        for (int i = 0; i < Embers; ++i) {
            // The trail streams out behind a coal flying to the left.
            const float y = 18.0f * std::sin(static_cast<float>(i) * 2.1f);
            // Reaches are 70, 98, 126 and 154 units, covered in the same 0.32 s, so the later
            // embers fly faster and spread out along the trail.
            const float reach = 70.0f + 28.0f * static_cast<float>(i);
            clip.Translate(Indexed("Ember", i), {{0.0f, {20.0f, y * 0.3f}}, {d, {reach, y}}})
                .Uniform(Indexed("Ember", i), {{0.0f, 1.0f}, {d, 0.3f}})
                .Alpha(Indexed("EmberArt", i), {{0.0f, 1.0f}, {d, 0.0f}});
        }
        clip.Done();
        return r.Data();
    }();
    FxBody body = FxBody::Held(_world, "CoalProjectileFX", "Coal", rig);
    effect_art::Glow(body.Shapes("Glow", "GlowArt"), {0.0f, 0.0f}, 78.0f, Color::Hex(0xff6a1a, 0.85f));
    for (int i = 0; i < Embers; ++i) {
        engine::ShapeRenderer& ember = body.Shapes(Indexed("Ember", i), Indexed("EmberArt", i));
        // Discs shrink with the index, from 16 to 10 units outside and from 7 to 4 inside. The
        // inner radius would reach zero at an eighth ember, which limits how far the count can
        // grow with this formula.
        ember.AddCircle({0.0f, 0.0f}, 16.0f - 2.0f * static_cast<float>(i), Color::Hex(0xffa33a, 0.9f));
        ember.AddCircle({0.0f, 0.0f}, 7.0f - static_cast<float>(i), Color::Hex(0xfff0b0));
    }
    engine::ShapeRenderer& ball = body.Shapes("Ball", "BallArt");
    // The dark disc is 3 units larger than the shaded one above it, which leaves a thin outline.
    ball.AddCircle({0.0f, 0.0f}, 34.0f, Color::Hex(0x1a0c08));
    ball.AddCircle({0.0f, 0.0f}, 31.0f, engine::Fill::Vertical(Color::Hex(0x2a1410), Color::Hex(0x5a2a18)));
    // The cracks share the ball's bone, so they turn with it, but they are a part of their own so
    // that their glow can pulse while the ball stays solid.
    engine::ShapeRenderer& cracks = body.Shapes("Ball", "Cracks");
    cracks.AddPolyline({{-20.0f, 12.0f}, {-4.0f, 2.0f}, {6.0f, 16.0f}, {22.0f, 8.0f}}, 5.0f, Color::Hex(0xff9a2e));
    cracks.AddPolyline({{-4.0f, 2.0f}, {2.0f, -14.0f}, {16.0f, -20.0f}}, 5.0f, Color::Hex(0xff9a2e));
    cracks.AddPolyline({{-24.0f, -8.0f}, {-10.0f, -16.0f}}, 4.0f, Color::Hex(0xffc45a));
    // Marks the point where the first two cracks meet, so it has to move with that shared vertex.
    cracks.AddCircle({-4.0f, 2.0f}, 5.0f, Color::Hex(0xfff0b0));
    return body.Finish();
}

engine::GameObject* MakeCoalImpact(engine::World& _world) {
    // Designated initialisers have to follow the order in which the settings type declares its
    // fields, and fields left out keep their defaults. A fan of 360 degrees throws the eight
    // sparks all around.
    return MakeBurst(_world, "CoalImpactFX",
                     {.clip = "CoalImpact", .duration = 0.45f,
                      .flash = Color::Hex(0xff8a2a, 0.95f), .star = Color::Hex(0xffb347), .ring = Color::Hex(0xff5a1f, 0.9f),
                      .spark = Color::Hex(0xffc23a), .core = Color::Hex(0xfff1c4),
                      .size = 120.0f, .starPoints = 6,
                      .sparks = 8, .sparkFan = 360.0f, .sparkReach = 190.0f,
                      .smoke = true});
}

engine::GameObject* MakeHeal(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        // The ring is drawn round, and the bone's rest scale of 0.32 in height flattens it into a
        // floor ellipse. The clip's Uniform keys give one factor for both axes, so the flat shape
        // has to come from here.
        r.Bone("Ring", "", {0.0f, 0.0f}, 0.0f, {1.0f, 0.32f}).Bone("Glow", "", {0.0f, 120.0f});
        for (int i = 0; i < Crosses; ++i) r.Bone(Indexed("Cross", i));
        r.Part("RingArt").Part("GlowArt");
        for (int i = 0; i < Crosses; ++i) r.Part(Indexed("CrossArt", i));
        const float d = 0.9f;
        auto clip = r.Clip("Heal2", d);
        clip.Uniform("Ring", {{0.0f, 0.4f}, {0.5f, 1.3f, Curve::QuadOut}, {d, 1.4f}})
            .Alpha("RingArt", {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.5f, 0.8f}, {d, 0.0f}})
            .Uniform("Glow", {{0.0f, 0.5f}, {0.3f, 1.1f, Curve::QuadOut}, {d, 1.2f}})
            .Alpha("GlowArt", {{0.0f, 0.0f}, {0.15f, 0.9f}, {0.5f, 0.7f}, {d, 0.0f}});
        for (int i = 0; i < Crosses; ++i) {
            const float x = -110.0f + 55.0f * static_cast<float>(i) + 12.0f * std::sin(static_cast<float>(i) * 3.1f);
            // Doubling the index modulo five gives 0, 2, 4, 1, 3, so the crosses start at 0, 0.16,
            // 0.32, 0.08 and 0.24 s. Each has its own moment, and the order doesn't run from left
            // to right.
            const float start = 0.08f * static_cast<float>((i * 2) % Crosses);
            const float rise = 220.0f + 50.0f * static_cast<float>(i % 3);
            const std::string bone = Indexed("Cross", i);
            // Each cross waits, small and invisible, until its start, and all arrive at the end of
            // the clip, so late ones rise faster. For a start of 0 the first two keys coincide but
            // hold equal values. Starts must stay early enough for start + 0.1 to come before the
            // fade at 0.675 s; the latest gives 0.42.
            clip.Translate(bone, {{0.0f, {x, 20.0f}}, {start, {x, 20.0f}}, {d, {x, 20.0f + rise}, Curve::QuadOut}})
                .Uniform(bone, {{0.0f, 0.3f}, {start, 0.3f}, {start + 0.15f, 1.0f, Curve::BackOut}, {d, 0.8f}})
                .Alpha(Indexed("CrossArt", i), {{0.0f, 0.0f}, {start, 0.0f}, {start + 0.1f, 1.0f}, {d * 0.75f, 1.0f}, {d, 0.0f}});
        }
        clip.Done();
        return r.Data();
    }();
    FxBody body = FxBody::Held(_world, "HealFX", "Heal", rig);
    engine::ShapeRenderer& ring = body.Shapes("Ring", "RingArt");
    ring.AddRing({0.0f, 0.0f}, 150.0f, 168.0f, Color::Hex(0x5dff8a, 0.9f));
    ring.AddRing({0.0f, 0.0f}, 168.0f, 190.0f, Color::Hex(0x2ad66b, 0.35f));
    effect_art::Glow(body.Shapes("Glow", "GlowArt"), {0.0f, 0.0f}, 170.0f, Color::Hex(0x7dffa5, 0.5f));
    for (int i = 0; i < Crosses; ++i)
        effect_art::Plus(body.Shapes(Indexed("Cross", i), Indexed("CrossArt", i)), {0.0f, 0.0f}, 46.0f - 4.0f * static_cast<float>(i % 2),
                         Color::Hex(0x8dffb0), Color::Hex(0x11803c));
    return body.Finish();
}

engine::GameObject* MakePoisonFX(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        r.Bone("Cloud", "", {0.0f, 170.0f});
        for (int i = 0; i < Bubbles; ++i) r.Bone(Indexed("Bubble", i));
        r.Part("CloudArt");
        for (int i = 0; i < Bubbles; ++i) r.Part(Indexed("BubbleArt", i));
        const float d = 0.7f;
        auto clip = r.Clip("PoisonFX", d);
        clip.Uniform("Cloud", {{0.0f, 0.6f}, {0.3f, 1.1f, Curve::QuadOut}, {d, 1.2f}})
            .Alpha("CloudArt", {{0.0f, 0.0f}, {0.15f, 0.8f}, {0.45f, 0.7f}, {d, 0.0f}});
        for (int i = 0; i < Bubbles; ++i) {
            const float x = -90.0f + 36.0f * static_cast<float>(i) + 10.0f * std::sin(static_cast<float>(i) * 1.9f);
            // With six bubbles this gives only two start times, 0 for even indices and 0.18 s for
            // odd ones, so they rise in two alternating waves.
            const float start = 0.06f * static_cast<float>((i * 3) % Bubbles);
            // This is the final height itself, 260, 300 or 340, not a distance added to the
            // starting height of 80.
            const float top = 260.0f + 40.0f * static_cast<float>(i % 3);
            const std::string bone = Indexed("Bubble", i);
            clip.Translate(bone, {{0.0f, {x, 80.0f}}, {start, {x, 80.0f}}, {d, {x + 14.0f, top}, Curve::SineOut}})
                .Uniform(bone, {{0.0f, 0.3f}, {start, 0.3f}, {d, 1.2f}})
                .Alpha(Indexed("BubbleArt", i), {{0.0f, 0.0f}, {start, 0.0f}, {start + 0.08f, 1.0f}, {d * 0.8f, 0.9f}, {d, 0.0f}});
        }
        clip.Done();
        return r.Data();
    }();
    FxBody body(_world, "PoisonFX", rig);
    engine::ShapeRenderer& cloud = body.Shapes("Cloud", "CloudArt");
    effect_art::Glow(cloud, {0.0f, 0.0f}, 160.0f, Color::Hex(0x7dff3a, 0.55f));
    // Two unequal discs on opposite sides of the centre break up the round glow so that it looks
    // like a cloud.
    cloud.AddCircle({-60.0f, -10.0f}, 50.0f, Color::Hex(0x4fbf1f, 0.35f));
    cloud.AddCircle({50.0f, 10.0f}, 60.0f, Color::Hex(0x4fbf1f, 0.3f));
    for (int i = 0; i < Bubbles; ++i) {
        engine::ShapeRenderer& bubble = body.Shapes(Indexed("Bubble", i), Indexed("BubbleArt", i));
        const float radius = 18.0f + 5.0f * static_cast<float>(i % 3);
        bubble.AddCircle({0.0f, 0.0f}, radius, Color::Hex(0x8dff4a, 0.35f));
        bubble.AddCircleOutline({0.0f, 0.0f}, radius, 4.0f, Color::Hex(0xc6ff7a));
        // The highlight scales with the bubble. Its far edge lies about 0.72 of the radius from
        // the centre, so it stays inside the outline at each of the three sizes.
        bubble.AddCircle({-radius * 0.35f, radius * 0.35f}, radius * 0.22f, Color::Hex(0xffffff, 0.8f));
    }
    return body.Finish();
}

engine::GameObject* MakeSapFX(engine::World& _world) {
    static const auto rig = [] {
        FxRig r;
        r.Bone("Core", "", {0.0f, 200.0f}).Bone("Swirl", "Core");
        // The wisps hang from Swirl and have no motion keys of their own. Turning and shrinking
        // that one bone carries all of them inwards together.
        for (int i = 0; i < Wisps; ++i) r.Bone(Indexed("Wisp", i), "Swirl", {}, 90.0f * static_cast<float>(i));
        r.Part("CoreArt");
        for (int i = 0; i < Wisps; ++i) r.Part(Indexed("WispArt", i));
        const float d = 0.6f;
        auto clip = r.Clip("SapFX", d);
        // The inward pull comes from scale, not translation. Swirl's and Core's scales multiply,
        // so a wisp at radius 150 starts at 150 * 1.5 * 0.6 = 135 units from the centre and ends
        // at 150 * 0.25 * 0.7, about 26.
        clip.Rotate("Swirl", {{0.0f, 0.0f}, {d, 240.0f, Curve::QuadIn}})
            .Uniform("Swirl", {{0.0f, 1.5f}, {d, 0.25f, Curve::QuadIn}})
            .Uniform("Core", {{0.0f, 0.6f}, {0.45f, 1.15f, Curve::QuadOut}, {d, 0.7f}})
            .Alpha("CoreArt", {{0.0f, 0.0f}, {0.2f, 0.9f}, {0.5f, 1.0f}, {d, 0.0f}});
        for (int i = 0; i < Wisps; ++i)
            clip.Alpha(Indexed("WispArt", i), {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.45f, 1.0f}, {d, 0.0f}});
        clip.Done();
        return r.Data();
    }();
    FxBody body(_world, "SapFX", rig);
    engine::ShapeRenderer& core = body.Shapes("Core", "CoreArt");
    effect_art::Glow(core, {0.0f, 0.0f}, 120.0f, Color::Hex(0xb05cff, 0.75f));
    core.AddCircle({0.0f, 0.0f}, 26.0f, Color::Hex(0xf0d8ff, 0.9f));
    for (int i = 0; i < Wisps; ++i) {
        engine::ShapeRenderer& wisp = body.Shapes(Indexed("Wisp", i), Indexed("WispArt", i));
        effect_art::Crescent(wisp, 150.0f, 30.0f, 0.0f, 70.0f, Color::Hex(0x8a3dff, 0.85f));
        effect_art::Crescent(wisp, 140.0f, 12.0f, 6.0f, 56.0f, Color::Hex(0xe2c4ff));
        // Caps the wisp with a round head at 70 degrees, where the wide crescent's sweep from 0
        // ends. The two angles have to change together.
        wisp.AddCircle(Polar(144.0f, 70.0f), 10.0f, Color::Hex(0xe2c4ff));
    }
    return body.Finish();
}

engine::GameObject* MakeGearFX(engine::World& _world) {
    constexpr int Cell = 96;
    constexpr int Frames = 10;
    // The same cell size and frame count draw the sheet here and cut it into frames below. If they
    // differed, the frames would be sliced in the wrong places.
    static const auto sheet = effect_art::GearSheet(Cell, Frames);
    engine::GameObject* root = _world.CreateObject("GearFX");
    // The object stays inactive until its components are filled in, so whatever runs on activation
    // finds the clip and sizes already set.
    root->SetActive(false);
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->size = {190.0f, 190.0f};
    sprite->pivot = {0.5f, 0.3f};
    sprite->sortingOrder = fx::EffectSortingOrder + 40;
    auto* animator = root->AddComponent<engine::SpriteSheetAnimator>();
    engine::SpriteClip clip;
    // The name comes from the pool's own constant, so the two can't drift apart.
    clip.name = std::string(game::BEffectsPool::GearClip);
    clip.frames = engine::SpriteClip::Grid(sheet, Cell, Cell, Frames);
    // Ten frames at 18 per second play for about 0.56 s, once.
    clip.framesPerSecond = 18.0f;
    clip.loop = false;
    animator->AddClip(std::move(clip));
    root->SetActive(true);
    return root;
}

engine::GameObject* MakeCollect(engine::World& _world) {
    static const auto dot = effect_art::SoftDot(32);
    engine::GameObject* root = _world.CreateObject("CollectFX");
    root->SetActive(false);
    auto* emitter = root->AddComponent<engine::ParticleEmitter>();
    emitter->duration = 0.3f;
    emitter->loop = false;
    // Activating the object at the end of this function therefore doesn't fire the burst; it has
    // to be started explicitly.
    emitter->playOnAwake = false;
    // The bursts emit 28 particles in total, within the limit of 40. The second comes at 0.08 s,
    // before the shortest lifetime of 0.35 s is over, so all 28 are alive together. The last can
    // live until 0.68 s, well past the emitter's own 0.3 s duration.
    emitter->bursts = {{0.0f, 20}, {0.08f, 8}};
    emitter->maxParticles = 40;
    emitter->startLifetime = {0.35f, 0.6f};
    emitter->startSpeed = {180.0f, 420.0f};
    emitter->startSize = {26.0f, 48.0f};
    emitter->startColor = Color::Hex(0xffe27a);
    emitter->direction = 90.0f;
    // A full circle of spread makes the direction above irrelevant; it would matter again if the
    // spread were narrowed.
    emitter->spread = 360.0f;
    emitter->spawnRadius = 12.0f;
    // Pulls the burst into falling arcs. A particle leaving straight up at 180 stops rising after
    // 180 / 520, about 0.35 s, while one at 420 is still climbing when its life ends.
    emitter->gravity = {0.0f, -520.0f};
    emitter->sizeOverLife = {{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 0.2f}};
    emitter->colorOverLife = {{0.0f, Color::Hex(0xffffff)}, {0.5f, Color::Hex(0xffd54a)}, {1.0f, Color::Hex(0xff9a2e, 0.0f)}};
    // Particles already emitted stay where they are in the world if the object moves afterwards.
    emitter->simulationSpace = engine::SimulationSpace::World;
    auto* renderer = root->AddComponent<engine::ParticleRenderer>();
    renderer->image = dot;
    renderer->sortingOrder = fx::EffectSortingOrder + 50;
    root->AddComponent<game::BParticleTimeScaleIgnorer>();
    root->SetActive(true);
    return root;
}

}  // namespace content::effects
