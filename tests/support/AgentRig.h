#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/BoneObjects.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"

namespace testing_support {

// A clip of a test rig: its name, length and keyed events (name, time).
struct RigClip {
    std::string name;
    float duration = 1.0f;
    std::vector<std::pair<std::string, float>> events;
};

// A one-bone skeleton with exactly the given clips: battle tests choose lengths and event times
// that make the timing they check easy to read.
inline std::shared_ptr<const engine::SkeletonData> MakeRigSkeleton(const std::vector<RigClip>& _clips) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->Bone("Body");
    for (const RigClip& clip : _clips) {
        engine::ClipBuilder builder(clip.name, clip.duration);
        builder.Translate("Body", {{0.0f, {0.0f, 0.0f}}, {clip.duration, {0.0f, 0.0f}}});
        for (const auto& [event, time] : clip.events) builder.Event(event, time);
        data->Clip(builder.Build());
    }
    return data;
}

// An agent's object as a template would make it: the root with a child "Mesh" that carries the
// rig (its bone object and a drawn box, so the agent finds a renderer with bounds) and a child
// "StunPos". Add the agent component to the returned root.
inline engine::GameObject* MakeRiggedObject(engine::World& _world, const std::string& _name,
                                            const std::vector<RigClip>& _clips, engine::Vec2 _position = {}) {
    engine::GameObject* root = _world.CreateObject(_name);
    root->transform().SetPosition(_position);
    engine::GameObject* mesh = _world.CreateObject("Mesh", &root->transform());
    auto skeleton = MakeRigSkeleton(_clips);
    engine::CreateBoneObjects(*mesh, *skeleton);
    mesh->AddComponent<engine::ShapeRenderer>()->AddRect({-50.0f, 0.0f, 100.0f, 300.0f}, engine::Color::White());
    auto* animation = mesh->AddComponent<engine::SkeletalAnimation>(skeleton);
    if (skeleton->HasClip("Idle")) animation->SetAnimation(0, "Idle", true);
    engine::GameObject* stunPos = _world.CreateObject("StunPos", &root->transform());
    stunPos->transform().localPosition = {0.0f, 320.0f};
    return root;
}

}  // namespace testing_support
