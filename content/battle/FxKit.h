#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ShapeRenderer;
class SkeletalAnimation;
class Transform;
class World;
}  // namespace engine

// Small tools for authoring the battle effects as bone rigs.
namespace content::fx {

// Effects draw above every fighter (the heroines use 100 to 106).
inline constexpr int EffectSortingOrder = 400;
// The floating numbers go above the effects.
inline constexpr int PopupSortingOrder = 600;

// A skeleton whose parts all start hidden unless a clip shows them: every clip made with Keys()
// fades the parts it does not key to nothing, so one rig can carry several differently drawn
// variations.
class FxRig {
public:
    FxRig& Bone(std::string _name, std::string _parent = {}, engine::Vec2 _position = {}, float _rotation = 0.0f,
                engine::Vec2 _scale = {1.0f, 1.0f});
    FxRig& Part(std::string _name);

    // Builds one clip; Done() adds it to the rig.
    class Keys {
    public:
        Keys& Translate(std::string_view _bone, std::vector<engine::Keyframe<engine::Vec2>> _keys);
        Keys& Rotate(std::string_view _bone, std::vector<engine::Keyframe<float>> _keys);
        Keys& Scale(std::string_view _bone, std::vector<engine::Keyframe<engine::Vec2>> _keys);
        Keys& Uniform(std::string_view _bone, std::vector<engine::Keyframe<float>> _keys);
        Keys& Alpha(std::string_view _part, std::vector<engine::Keyframe<float>> _keys);
        Keys& Event(std::string _name, float _time);
        FxRig& Done();

    private:
        friend class FxRig;
        Keys(FxRig& _rig, std::string _name, float _duration) : rig(&_rig), builder(std::move(_name), _duration) {}
        FxRig* rig;
        engine::ClipBuilder builder;
        std::set<std::string, std::less<>> shown;
    };
    Keys Clip(std::string _name, float _duration) { return Keys(*this, std::move(_name), _duration); }

    std::shared_ptr<const engine::SkeletonData> Data() const { return data; }

private:
    std::shared_ptr<engine::SkeletonData> data = std::make_shared<engine::SkeletonData>();
    std::vector<std::string> parts;
};

// Builds one effect object: the rig root (inactive until Finish), its bone objects and the
// drawn parts hung on them.
class FxBody {
public:
    // The rig sits on a new root named _name, or on a child named _name of _parent.
    FxBody(engine::World& _world, std::string _name, std::shared_ptr<const engine::SkeletonData> _rig,
           engine::GameObject* _parent = nullptr);
    // The rig on a child named _name under a new plain root named _holder, the object the pool
    // hands out; Finish switches both on and returns the holder.
    static FxBody Held(engine::World& _world, std::string _holder, std::string _name,
                       std::shared_ptr<const engine::SkeletonData> _rig);

    engine::GameObject& Root() const { return *root; }
    engine::SkeletalAnimation& Animation() const { return *animation; }
    // A part object named _part under the bone, with a shape renderer drawn above the previous ones.
    engine::ShapeRenderer& Shapes(std::string_view _bone, std::string _part);
    // Switches the object on; returns its root (the holder, when there is one).
    engine::GameObject* Finish();

private:
    engine::World* world;
    engine::GameObject* holder = nullptr;
    engine::GameObject* root;
    engine::SkeletalAnimation* animation;
    int order = EffectSortingOrder;
};

// A numbered bone or part name: "Spark" and 2 make "Spark2".
std::string Indexed(const char* _name, int _i);

// Keys of a part fading: shown at full from _in until _hold, then gone by _out.
std::vector<engine::Keyframe<float>> Flash(float _in, float _hold, float _out);

}  // namespace content::fx
