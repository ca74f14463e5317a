/*
 * Draws the scenery behind the rooms, for the beach and for the caves, and the drifting motes in
 * front of it. Each setting has a fixed backdrop and a set of parallax strips; these four builders
 * are registered as templates under names taken from BAmbientPFXDecider. A strip is one layer
 * object with three identical tiles, listed with a BParallaxController that moves it.
 * BuildAmbience is separate: it hangs the decider and its two particle emitters on the camera.
 */
#include "content/world/Backgrounds.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/battle/EffectArt.h"
#include "content/scenes/SceneKit.h"
#include "content/world/RoomArt.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Templates.h"
#include "game/core/SortingLayers.h"
#include "game/world/BAmbientPFXDecider.h"
#include "game/world/BCloudDrifter.h"
#include "game/world/BParallaxController.h"

namespace content {

namespace {

using engine::Color;
using engine::Fill;
using engine::GameObject;
using engine::ShapeRenderer;
using engine::Vec2;
using engine::World;
namespace art = room_art;

// Every repeating layer is a strip of three tiles one native screen wide: wider than the widest
// window by more than a tile, so a tile always wraps out of sight.
constexpr float TileWidth = 2048.0f;
constexpr int TilesPerStrip = 3;
// The fixed backdrops reach past the widest window and the deepest battle zoom-out.
constexpr engine::Rect StaticCover{-2600.0f, -900.0f, 5200.0f, 1800.0f};
// Above the rooms' plain colour and below everything standing in them.
constexpr int AmbientOrder = 300;

Color Hex(std::uint32_t _rgb, float _a = 1.0f) { return Color::Hex(_rgb, _a); }

// Puts the shapes in the Background sorting layer, where _order decides which scenery lies in
// front: 0 for the backdrops, 10 for clouds and 20 to 30 for the strips.
ShapeRenderer& Shapes(World& _world, GameObject& _parent, const std::string& _name, int _order, Vec2 _at = {}) {
    ShapeRenderer& shapes = kit::MakeShapes(_world, &_parent, _name, _at, _order);
    shapes.sortingLayer = game::SortingLayers::Background;
    return shapes;
}

// A ridge across one tile whose height repeats every tile width, so neighbouring tiles join
// without a seam. Heights below _floor are flattened onto it (gaps between islands).
void Ridge(ShapeRenderer& _tile, float _base, float _floor, std::initializer_list<std::pair<int, float>> _waves, float _phase,
           const Fill& _fill) {
    constexpr int Steps = 48;
    // The outline starts with the bottom right and bottom left corners, 400 below the floor, then
    // follows the ridge from left to right and closes back to the start.
    std::vector<Vec2> points{{TileWidth * 0.5f, _floor - 400.0f}, {-TileWidth * 0.5f, _floor - 400.0f}};
    // The loop includes Steps itself, so 49 points reach both tile edges, about 42.7 units apart.
    for (int i = 0; i <= Steps; ++i) {
        const float x = -TileWidth * 0.5f + TileWidth * static_cast<float>(i) / Steps;
        float y = _base;
        // Whole-number harmonics are what make the tile seamless. From the left edge to the right
        // the angle grows by exactly 2 pi times the harmonic, so both edges get the same height; a
        // harmonic of 1.5 would leave a step.
        for (const auto& [harmonic, amplitude] : _waves)
            y += amplitude * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(harmonic) * (x / TileWidth) + _phase * static_cast<float>(harmonic));
        points.push_back({x, std::max(y, _floor)});
    }
    _tile.AddPolygon(points, _fill);
}

// A parallax layer of three tiles drawn by _paint (in the tile's own space, centred on it).
template <class Paint>
GameObject& Strip(World& _world, game::BParallaxController& _controller, const std::string& _name, int _order, float _delta,
                  Paint&& _paint) {
    GameObject* layer = _world.CreateObject(_name, &_controller.transform());
    for (int i = 0; i < TilesPerStrip; ++i) {
        // The tiles sit at -2048, 0 and 2048, so the strip is centred on its layer and 6144 wide.
        ShapeRenderer& tile = Shapes(_world, *layer, _name + " " + std::to_string(i), _order, {TileWidth * static_cast<float>(i - 1), 0.0f});
        // Runs once for each tile and must draw the same picture each time, or the change would
        // show when the strip wraps.
        _paint(tile);
    }
    game::ParallaxItem item;
    item.ObjectToParallax = layer;
    // _delta is what sets the layers apart in depth. The wrap distance has to equal the spacing of
    // the tiles above, so that a shifted strip looks the same as before.
    item.HorizontalAxis = {true, _delta, -1.0f, true, TileWidth};
    // Up and down the layers stay with the rooms, so the horizon keeps its place on the map.
    item.VerticalAxis = {true, 1.0f, -1.0f, false, 0.0f};
    // The controller gets a copy of the item, so later changes to the local one would have no
    // effect.
    _controller.parallaxObjects.push_back(item);
    return *layer;
}

// ------------------------------------------------------------------------------- exterior

void Cloud(ShapeRenderer& _cloud, float _scale) {
    // Four overlapping puffs at -105, -35, 35 and 105 before scaling. The odd ones sit 30 higher
    // and are 65 tall instead of 50, which makes the top uneven.
    for (int puff = 0; puff < 4; ++puff)
        _cloud.AddEllipse({(70.0f * static_cast<float>(puff) - 105.0f) * _scale, (puff % 2) * 30.0f * _scale},
                          {90.0f * _scale, (50.0f + (puff % 2) * 15.0f) * _scale}, Hex(0xffffff, 0.92f));
}

GameObject* ExteriorStatic(World& _world) {
    GameObject* root = _world.CreateObject("ExteriorStaticBg");
    ShapeRenderer& sky = Shapes(_world, *root, "Sky", 0);
    sky.AddRect(StaticCover, Fill::Vertical(Hex(0xd8f0fa), Hex(0x2f78c4)));
    // Builds the glow from the outside in: radii 240, 180, 120 and 60 with alphas 0.1, 0.2, 0.3
    // and 0.4. The overlapping circles add up, so the light gets stronger toward the sun.
    for (int i = 4; i >= 1; --i) sky.AddCircle({520.0f, 300.0f}, 60.0f * static_cast<float>(i), Hex(0xfff4c0, 0.1f * static_cast<float>(5 - i)));
    sky.AddCircle({520.0f, 300.0f}, 90.0f, Hex(0xfff1b0));

    GameObject* clouds = _world.CreateObject("Clouds", &root->transform());
    auto* drifter = clouds->AddComponent<game::BCloudDrifter>();
    // Larger clouds also drift faster, from scale 0.7 at speed 11 to scale 1.3 at 30, which makes
    // them look nearer. Keep the two in step when adding one.
    const struct {
        Vec2 at;
        float scale, speed;
    } placed[] = {{{-900, 380}, 1.1f, 22}, {{-260, 300}, 0.8f, 14}, {{300, 420}, 1.3f, 30}, {{820, 340}, 0.9f, 18}, {{1300, 260}, 0.7f, 11}};
    for (const auto& cloud : placed) {
        ShapeRenderer& shapes = Shapes(_world, *clouds, "Cloud", 10, cloud.at);
        Cloud(shapes, cloud.scale);
        game::DriftingCloudObject drift;
        drift.ObjectToDrift = &shapes.gameObject();
        drift.Speed = cloud.speed;
        drifter->objectsToDrift.push_back(drift);
    }
    return root;
}

GameObject* ExteriorParallax(World& _world) {
    GameObject* root = _world.CreateObject("ExteriorParallaxBg");
    auto* controller = root->AddComponent<game::BParallaxController>();
    // Shared by all three layers, so the islands meet the sea at one height. The ridges flatten
    // out 4 units below it, where the sea, drawn later with order 30, covers them.
    const float horizon = art::FloorLine + 180.0f;
    Strip(_world, *controller, "Far Islands", 20, 0.06f, [&](ShapeRenderer& _tile) {
        // The base lies 36 below the floor, so only waves higher than that rise above the sea. The
        // rest is flattened, which leaves separate islands.
        Ridge(_tile, horizon - 40.0f, horizon - 4.0f, {{2, 70.0f}, {5, 40.0f}, {9, 14.0f}}, 0.6f, Hex(0x8fb8cf));
    });
    Strip(_world, *controller, "Near Islands", 22, 0.14f, [&](ShapeRenderer& _tile) {
        Ridge(_tile, horizon - 70.0f, horizon - 4.0f, {{1, 110.0f}, {3, 60.0f}, {7, 20.0f}}, 2.1f, Fill::Vertical(Hex(0x4f7f9c), Hex(0x6a9bb8)));
    });
    Strip(_world, *controller, "Sea", 30, 0.3f, [&](ShapeRenderer& _tile) {
        // The rectangle starts 60 below the floor line and is 180 + 60 = 240 high, so its top edge
        // is exactly the horizon.
        _tile.AddRect({-TileWidth * 0.5f, art::FloorLine - 60.0f, TileWidth, horizon - art::FloorLine + 60.0f},
                      Fill::Vertical(Hex(0x1f6fa8), Hex(0x4aa8dc)));
        // Nine wave crests, 220 apart. The last starts 1820 from the tile's left edge and ends at
        // 1940, inside the 2048, so none is cut at a seam. Their heights cycle through 40, 80 and
        // 120 above the floor line, all below the horizon.
        for (int i = 0; i < 9; ++i)
            _tile.AddRect({-TileWidth * 0.5f + 60.0f + 220.0f * static_cast<float>(i), art::FloorLine + 40.0f + static_cast<float>(i % 3) * 40.0f,
                           120.0f, 6.0f},
                          Hex(0xe8f8ff, 0.7f));
    });
    return root;
}

// ------------------------------------------------------------------------------- interior

GameObject* InteriorStatic(World& _world) {
    GameObject* root = _world.CreateObject("InteriorStaticBg");
    Shapes(_world, *root, "Cavern Dark", 0).AddRect(StaticCover, Fill::Vertical(Hex(0x2a2046), Hex(0x0c0a16)));
    return root;
}

// Three strips from back to front, with rising order and parallax factor: 0.12 for the pillars,
// 0.25 for the glints and 0.45 for the stalactites.
GameObject* InteriorParallax(World& _world) {
    GameObject* root = _world.CreateObject("InteriorParallaxBg");
    auto* controller = root->AddComponent<game::BParallaxController>();
    Strip(_world, *controller, "Far Pillars", 20, 0.12f, [](ShapeRenderer& _tile) {
        for (int i = 0; i < 5; ++i) {
            const float x = -TileWidth * 0.5f + 200.0f + 410.0f * static_cast<float>(i);
            // The sine of the index varies the half width between 80 and 140 without random
            // numbers, so all three tiles get the same pillars. The widest possible last pillar
            // ends at 1840 + 140 = 1980, still inside the tile.
            const float w = 110.0f + 30.0f * std::sin(static_cast<float>(i) * 2.3f);
            _tile.AddPolygon({{x - w, art::FloorLine - 60.0f}, {x - w * 0.6f, art::HalfHeight + 40.0f}, {x + w * 0.6f, art::HalfHeight + 40.0f},
                              {x + w, art::FloorLine - 60.0f}},
                             Fill::Vertical(Hex(0x1d1733), Hex(0x120e20)));
        }
    });
    Strip(_world, *controller, "Crystal Glints", 24, 0.25f, [](ShapeRenderer& _tile) {
        for (int i = 0; i < 7; ++i) {
            const Vec2 at{-TileWidth * 0.5f + 150.0f + 290.0f * static_cast<float>(i), 40.0f + 120.0f * std::sin(static_cast<float>(i) * 1.9f)};
            // A wide faint halo goes down first and a small brighter core on top, so the crystal
            // seems to glow.
            _tile.AddCircle(at, 34.0f, Hex(0x8040ff, 0.12f));
            _tile.AddCircle(at, 8.0f, Hex(0xc8a8ff, 0.6f));
        }
    });
    Strip(_world, *controller, "Stalactites", 30, 0.45f, [](ShapeRenderer& _tile) {
        const float ceiling = art::HalfHeight;
        // A band across the whole tile, from 30 below the ceiling line to 60 above it. The
        // stalactites begin 20 below the line, inside the band, so no gap shows at their roots.
        _tile.AddRect({-TileWidth * 0.5f, ceiling - 30.0f, TileWidth, 90.0f}, Hex(0x18122a));
        for (int i = 0; i < 11; ++i) {
            // Eleven steps of 186 make 2046, almost a full tile, and the first starts half a step
            // in, so the spacing carries on evenly into the next tile.
            const float x = -TileWidth * 0.5f + 93.0f + 186.0f * static_cast<float>(i);
            // Lengths vary between 50 and 250 and repeat in every tile, because they depend only
            // on the index.
            const float length = 150.0f + 100.0f * std::sin(static_cast<float>(i) * 2.7f);
            _tile.AddPolygon({{x - 55.0f, ceiling - 20.0f}, {x + 55.0f, ceiling - 20.0f}, {x + 8.0f, ceiling - 20.0f - length}},
                             Fill::Vertical(Hex(0x3a2f5c), Hex(0x18122a)));
        }
    });
    return root;
}

// ------------------------------------------------------------------------------- ambience

GameObject& Motes(World& _world, GameObject& _parent, const std::string& _name, Color _color, float _speed, float _direction) {
    // The dot image is made on the first call and shared by both emitters; the colour comes from
    // each emitter.
    static const auto dot = effect_art::SoftDot(32);
    GameObject* object = _world.CreateObject(_name, &_parent.transform());
    // Switched off before the emitter is added, so neither kind of mote shows until its object is
    // activated. The decider gets both objects in BuildAmbience.
    object->SetActive(false);
    object->transform().localPosition = {0.0f, -200.0f};
    auto* emitter = object->AddComponent<engine::ParticleEmitter>();
    emitter->loop = true;
    emitter->duration = 4.0f;
    emitter->rateOverTime = 5.0f;
    // At 5 motes a second and a life of at most 9 seconds, about 45 are alive at once. Raising the
    // rate or the lifetime means raising this limit too.
    emitter->maxParticles = 48;
    emitter->startLifetime = {6.0f, 9.0f};
    // Speeds range from half of _speed up to the full value: 20 to 40 for the embers.
    emitter->startSpeed = {_speed * 0.5f, _speed};
    emitter->startSize = {6.0f, 14.0f};
    emitter->startColor = _color;
    emitter->direction = _direction;
    emitter->spread = 70.0f;
    emitter->spawnRadius = 1100.0f;
    // Fades each mote in over the first fifth of its life and out over the last, so none pops into
    // view or vanishes abruptly.
    emitter->colorOverLife = {{0.0f, _color.WithAlpha(0.0f)}, {0.2f, _color}, {0.8f, _color}, {1.0f, _color.WithAlpha(0.0f)}};
    auto* renderer = object->AddComponent<engine::ParticleRenderer>();
    renderer->image = dot;
    renderer->sortingOrder = AmbientOrder;
    return *object;
}

}  // namespace

void RegisterBackgrounds() {
    // Registers the functions and builds nothing yet. The names are the decider's own constants,
    // so a template is found under the same name it was registered with.
    engine::Templates::Register(std::string(game::BAmbientPFXDecider::ExteriorStaticBg), ExteriorStatic);
    engine::Templates::Register(std::string(game::BAmbientPFXDecider::ExteriorParallaxBg), ExteriorParallax);
    engine::Templates::Register(std::string(game::BAmbientPFXDecider::InteriorStaticBg), InteriorStatic);
    engine::Templates::Register(std::string(game::BAmbientPFXDecider::InteriorParallaxBg), InteriorParallax);
}

void BuildAmbience(GameObject& _camera) {
    World& world = _camera.GetWorld();
    // Parented to the camera, so the emitters travel with the view and the motes spawn around
    // whatever is on screen.
    GameObject* ambience = world.CreateObject("Ambience", &_camera.transform());
    auto* decider = ambience->AddComponent<game::BAmbientPFXDecider>();
    // Embers rising in the caves; sand and spray blown along the beach.
    decider->interiorPfx = &Motes(world, *ambience, "Interior Embers", Hex(0xffb070, 0.55f), 40.0f, 90.0f);
    // The last argument is the direction in degrees: 90 sends the embers straight up, while 10
    // blows the spray almost level.
    decider->exteriorPfx = &Motes(world, *ambience, "Exterior Spray", Hex(0xffffff, 0.6f), 60.0f, 10.0f);
}

}  // namespace content
