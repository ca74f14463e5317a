#include "content/characters/HeroineTemplate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "content/characters/HeroineBody.h"
#include "content/characters/HeroineSkeleton.h"
#include "engine/anim/BoneObjects.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "game/world/BShadowPicker.h"

namespace content::characters {

namespace {

// Where the stun stars circle: this far above the top of her head.
constexpr float StunPosAboveHead = 40.0f;
// The ground shadow: a soft ellipse centred under her feet, darkest in the middle.
constexpr float ShadowHalfWidth = 70.0f;
constexpr float ShadowHalfHeight = 14.0f;
constexpr float ShadowAlpha = 0.35f;
constexpr int ShadowSegments = 32;

// One skeleton per heroine, shared by every copy of her rig.
std::shared_ptr<const engine::SkeletonData> SkeletonOf(const HeroineLook& _look) {
    static std::map<const HeroineLook*, std::shared_ptr<const engine::SkeletonData>> made;
    auto& data = made[&_look];
    if (!data) data = MakeHeroineSkeleton(_look);
    return data;
}

// The top of everything her body draws in its current pose, relative to the root.
float BodyTop(const engine::GameObject& _root) {
    float top = 0.0f;
    for (const auto* shapes : _root.GetComponentsInChildren<engine::ShapeRenderer>(true))
        if (const auto box = shapes->WorldBounds()) top = std::max(top, box->y + box->height);
    return top - _root.transform().GetPosition().y;
}

void AddShadow(engine::World& _world, engine::GameObject& _root) {
    engine::GameObject* shadow = _world.CreateObject("Shadow", &_root.transform());
    auto* mesh = shadow->AddComponent<engine::MeshRenderer>();
    // Behind every piece of her body.
    mesh->sortingOrder = FirstSortingOrder - 1;
    mesh->color = engine::Color::Black().WithAlpha(ShadowAlpha);
    shadow->AddComponent<game::BShadowPicker>();
    engine::Mesh2D& shape = mesh->EditMesh();
    // White, fading out at the rim: the shadow picker tints it for the island it stands on.
    const engine::Color core = engine::Color::White();
    const engine::Color rim = engine::Color::White().WithAlpha(0.0f);
    const std::uint32_t centre = shape.AddVertex({0.0f, 0.0f}, core);
    std::uint32_t first = 0, previous = 0;
    for (int i = 0; i < ShadowSegments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / ShadowSegments;
        const std::uint32_t vertex =
            shape.AddVertex({ShadowHalfWidth * std::cos(angle), ShadowHalfHeight * std::sin(angle)}, rim);
        if (i == 0) first = vertex;
        else shape.AddTriangle(centre, previous, vertex);
        previous = vertex;
    }
    shape.AddTriangle(centre, previous, first);
}

}  // namespace

engine::GameObject* BuildHeroine(engine::World& _world, const HeroineLook& _look) {
    engine::GameObject* root = _world.CreateObject(std::string(_look.name));
    const auto skeleton = SkeletonOf(_look);
    engine::CreateBoneObjects(*root, *skeleton);
    DrawHeroineBody(*root, _look);
    AddShadow(_world, *root);
    auto* animation = root->AddComponent<engine::SkeletalAnimation>(skeleton);
    animation->SetAnimation(0, HeroineClips::Idle, true);
    animation->ApplyPose();
    engine::GameObject* stunPos = _world.CreateObject("StunPos", &root->transform());
    stunPos->transform().localPosition = {0.0f, BodyTop(*root) + StunPosAboveHead};
    return root;
}

}  // namespace content::characters
