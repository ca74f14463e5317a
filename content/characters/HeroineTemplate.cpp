#include "content/characters/HeroineTemplate.h"

#include <map>
#include <memory>
#include <string>

#include "content/characters/HeroineBody.h"
#include "content/characters/HeroineSkeleton.h"
#include "engine/anim/BoneObjects.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/World.h"

namespace content::characters {

namespace {

// One skeleton per heroine, shared by every copy of her rig.
std::shared_ptr<const engine::SkeletonData> SkeletonOf(const HeroineLook& _look) {
    static std::map<const HeroineLook*, std::shared_ptr<const engine::SkeletonData>> made;
    auto& data = made[&_look];
    if (!data) data = MakeHeroineSkeleton(_look);
    return data;
}

}  // namespace

engine::GameObject* BuildHeroine(engine::World& _world, const HeroineLook& _look) {
    engine::GameObject* root = _world.CreateObject(std::string(_look.name));
    const auto skeleton = SkeletonOf(_look);
    engine::CreateBoneObjects(*root, *skeleton);
    DrawHeroineBody(*root, _look);
    auto* animation = root->AddComponent<engine::SkeletalAnimation>(skeleton);
    animation->SetAnimation(0, HeroineClips::Idle, true);
    return root;
}

}  // namespace content::characters
