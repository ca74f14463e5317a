/*
 * Collects bones, parts and clips into skeleton data through chained calls, then builds effect
 * objects from that data. Parts have to be added before a clip is finished, since finishing walks
 * the part list to hide what the clip left unkeyed. An effect object is created switched off, gets
 * its bones, its animation and its drawn parts, and is switched on as the last step.
 */
#include "content/battle/FxKit.h"

#include "engine/anim/BoneObjects.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Assert.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"

namespace content::fx {

FxRig& FxRig::Bone(std::string _name, std::string _parent, engine::Vec2 _position, float _rotation, engine::Vec2 _scale) {
    data->Bone(std::move(_name), std::move(_parent), _position, _rotation, _scale);
    return *this;
}

FxRig& FxRig::Part(std::string _name) {
    data->Part(_name);
    // Kept beside the skeleton data for Done to read. A part added after a clip's Done gets no
    // hiding key in that clip.
    parts.push_back(std::move(_name));
    return *this;
}

FxRig::Keys& FxRig::Keys::Translate(std::string_view _bone, std::vector<engine::Keyframe<engine::Vec2>> _keys) {
    builder.Translate(_bone, std::move(_keys));
    return *this;
}

FxRig::Keys& FxRig::Keys::Rotate(std::string_view _bone, std::vector<engine::Keyframe<float>> _keys) {
    builder.Rotate(_bone, std::move(_keys));
    return *this;
}

FxRig::Keys& FxRig::Keys::Scale(std::string_view _bone, std::vector<engine::Keyframe<engine::Vec2>> _keys) {
    builder.Scale(_bone, std::move(_keys));
    return *this;
}

FxRig::Keys& FxRig::Keys::Uniform(std::string_view _bone, std::vector<engine::Keyframe<float>> _keys) {
    std::vector<engine::Keyframe<engine::Vec2>> scale;
    scale.reserve(_keys.size());
    for (const auto& key : _keys) scale.push_back({key.time, {key.value, key.value}, key.curve});
    builder.Scale(_bone, std::move(scale));
    return *this;
}

FxRig::Keys& FxRig::Keys::Alpha(std::string_view _part, std::vector<engine::Keyframe<float>> _keys) {
    // Records the part as keyed; otherwise Done would add a zero alpha track for it as well.
    shown.emplace(_part);
    builder.Alpha(_part, std::move(_keys));
    return *this;
}

FxRig::Keys& FxRig::Keys::Event(std::string _name, float _time) {
    builder.Event(std::move(_name), _time);
    return *this;
}

// The last call for a clip: until then nothing of it is in the rig.
FxRig& FxRig::Keys::Done() {
    for (const std::string& part : rig->parts)
        if (!shown.contains(part)) builder.Alpha(part, {{0.0f, 0.0f}});
    rig->data->Clip(builder.Build());
    return *rig;
}

FxBody::FxBody(engine::World& _world, std::string _name, std::shared_ptr<const engine::SkeletonData> _rig,
               engine::GameObject* _parent)
    : world(&_world) {
    root = _world.CreateObject(std::move(_name), _parent ? &_parent->transform() : nullptr);
    root->SetActive(false);
    engine::CreateBoneObjects(*root, *_rig);
    // The pointer is moved from here, so this must stay after the line that reads the skeleton
    // through it.
    animation = root->AddComponent<engine::SkeletalAnimation>(std::move(_rig));
}

engine::ShapeRenderer& FxBody::Shapes(std::string_view _bone, std::string _part) {
    // An empty bone name hangs the part on the root itself.
    engine::Transform* bone = _bone.empty() ? &root->transform() : root->transform().FindInDescendants(_bone);
    SK_ASSERT(bone, "an effect part hangs on a bone its rig does not have");
    engine::GameObject* part = world->CreateObject(std::move(_part), bone);
    auto* shapes = part->AddComponent<engine::ShapeRenderer>();
    // The first part gets 400, the next 401, so the order of the calls decides what covers what.
    shapes->sortingOrder = order++;
    return *shapes;
}

FxBody FxBody::Held(engine::World& _world, std::string _holder, std::string _name,
                    std::shared_ptr<const engine::SkeletonData> _rig) {
    engine::GameObject* holder = _world.CreateObject(std::move(_holder));
    holder->SetActive(false);
    FxBody body(_world, std::move(_name), std::move(_rig), holder);
    body.holder = holder;
    return body;
}

engine::GameObject* FxBody::Finish() {
    root->SetActive(true);
    if (!holder) return root;
    holder->SetActive(true);
    return holder;
}

std::string Indexed(const char* _name, int _i) { return std::string(_name) + std::to_string(_i); }

std::vector<engine::Keyframe<float>> Flash(float _in, float _hold, float _out) {
    std::vector<engine::Keyframe<float>> keys;
    // With _in at 0 this key would share its time with the full one, so it is left out. Flash(0,
    // 0.1, 0.3) gives 1 at 0, 1 at 0.1 and 0 at 0.3; a _hold not later than _in adds no key, which
    // keeps the times rising.
    if (_in > 0.0f) keys.push_back({0.0f, 0.0f});
    keys.push_back({_in, 1.0f});
    if (_hold > _in) keys.push_back({_hold, 1.0f});
    keys.push_back({_out, 0.0f, engine::Curve::Linear});
    return keys;
}

}  // namespace content::fx
