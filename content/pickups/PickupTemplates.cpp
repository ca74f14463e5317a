#include "content/pickups/PickupTemplates.h"

#include "content/pickups/PickupArt.h"
#include "content/pickups/PickupContent.h"
#include "content/scenes/SceneKit.h"
#include "content/pickups/PickupRigs.h"

#include "engine/anim/BoneObjects.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Templates.h"
#include "game/world/BEarnStation.h"
#include "game/world/BGoldCoinPickup.h"
#include "game/world/BHealStation.h"
#include "game/world/BHeartShardPickup.h"

namespace content {

namespace {

// Placeholder clips for the three world-map sounds until dedicated ones are made: the closest
// interface sounds already registered.
game::NavEnvSoundEffectsData WorldMapSounds() {
    using engine::AudioClips;
    game::NavEnvSoundEffectsData sounds;
    sounds.CoinPickupSound = AudioClips::Find("Audio/SFX/button-press");
    sounds.TimePickupSound = AudioClips::Find("Audio/SFX/button-confirm");
    sounds.StationActivateSound = AudioClips::Find("Audio/SFX/button-big");
    return sounds;
}

// A pickup: the root takes taps, "Shadow" lies on the ground, "Visual" is the rig.
template <class T>
engine::GameObject* MakeCollectible(engine::World& _world, const char* _name,
                                    void (*_draw)(engine::ShapeRenderer&)) {
    engine::GameObject* root = _world.CreateObject(_name);
    root->SetActive(false);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->radius = 70.0f;
    collider->offset = {0.0f, 70.0f};

    engine::GameObject* shadow = _world.CreateObject("Shadow", &root->transform());
    pickup_art::DrawShadow(kit::MakeShapes(_world, shadow, "ShadowArt", {}, 0), 38.0f);

    engine::GameObject* visual = _world.CreateObject("Visual", &root->transform());
    const auto rig = pickup_rigs::CollectibleRig();
    auto* anim = visual->AddComponent<engine::SkeletalAnimation>(rig);
    engine::CreateBoneObjects(*visual, *rig);
    engine::Transform* body = visual->transform().Find("Body");
    engine::GameObject* art = _world.CreateObject("Art", body);
    _draw(kit::MakeShapes(_world, art, "Shapes", {}, 1));

    T* pickup = root->AddComponent<T>();
    pickup->visual = anim;
    pickup->shadowObject = shadow;
    pickup->effectsData = WorldMapSounds();
    root->SetActive(true);
    return root;
}

template <class T>
engine::GameObject* MakeStation(engine::World& _world, const char* _name,
                                void (*_draw)(engine::ShapeRenderer&), void (*_drawLit)(engine::ShapeRenderer&)) {
    engine::GameObject* root = _world.CreateObject(_name);
    root->SetActive(false);
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->size = {260.0f, 320.0f};
    box->offset = {0.0f, 160.0f};

    engine::GameObject* shadow = _world.CreateObject("Shadow", &root->transform());
    pickup_art::DrawShadow(kit::MakeShapes(_world, shadow, "ShadowArt", {}, 0), 150.0f);

    engine::GameObject* visual = _world.CreateObject("Visual", &root->transform());
    const auto rig = pickup_rigs::StationRig();
    auto* anim = visual->AddComponent<engine::SkeletalAnimation>(rig);
    engine::CreateBoneObjects(*visual, *rig);
    engine::Transform* body = visual->transform().Find("Body");
    _draw(kit::MakeShapes(_world, &body->gameObject(), "Art", {}, 1));
    engine::GameObject* lit = _world.CreateObject("On", body);
    _drawLit(kit::MakeShapes(_world, lit, "LitArt", {}, 2));

    T* station = root->AddComponent<T>();
    station->visual = anim;
    station->shadowObject = shadow;
    station->onSprite = lit;
    station->effectsData = WorldMapSounds();
    station->SetPopupTerms(T::Terms);
    root->SetActive(true);
    return root;
}

}  // namespace

void RegisterPickupTemplates() {
    engine::Templates::Register(std::string(GoldCoinPath), [](engine::World& _w) {
        return MakeCollectible<game::BGoldCoinPickup>(_w, "GoldCoin", pickup_art::DrawCoin);
    });
    engine::Templates::Register(std::string(TimePickupPath), [](engine::World& _w) {
        return MakeCollectible<game::BHeartShardPickup>(_w, "TimePickup", pickup_art::DrawTimeShard);
    });
    engine::Templates::Register(std::string(EarnStationPath), [](engine::World& _w) {
        return MakeStation<game::BEarnStation>(_w, "EarnStation", pickup_art::DrawEarnStation,
                                               pickup_art::DrawEarnStationLit);
    });
    engine::Templates::Register(std::string(HealStationPath), [](engine::World& _w) {
        return MakeStation<game::BHealStation>(_w, "HealStation", pickup_art::DrawHealStation,
                                               pickup_art::DrawHealStationLit);
    });
}

}  // namespace content
