/*
 * Combines sparse body poses and turns a timed list of them into an engine clip. Poses are layered
 * with Add or blended with MixRigPoses, gathered by PosedClip::Key, and expanded by Build into
 * tracks for the rig's bones and parts. Throughout, a bone missing from a pose counts as standing
 * in its setup pose.
 */
#include "content/battle/RigPose.h"

#include <algorithm>

#include "engine/anim/ClipBuilder.h"
#include "engine/core/Assert.h"

namespace content::battle::rigs {

using engine::Keyframe;
using engine::Vec2;

// Inserts a setup pose for a bone not yet listed, so it is meant for writing; At reads without
// growing the map.
BonePose& RigPose::operator[](std::string_view _bone) {
    auto it = bones.find(_bone);
    if (it == bones.end()) it = bones.emplace(std::string(_bone), BonePose{}).first;
    return it->second;
}

BonePose RigPose::At(std::string_view _bone) const {
    const auto it = bones.find(_bone);
    return it == bones.end() ? BonePose{} : it->second;
}

// Turns add up without wrapping, so 180 plus 360 stays 540. Glow takes the brighter of the two,
// while opacities multiply: 0.5 on 0.5 gives 0.25.
RigPose& RigPose::Add(const RigPose& _delta) {
    for (const auto& [bone, delta] : _delta.bones) {
        BonePose& mine = (*this)[bone];
        mine.move += delta.move;
        mine.turn += delta.turn;
        mine.scale = mine.scale.Scaled(delta.scale);
    }
    glow = std::max(glow, _delta.glow);
    opacity *= _delta.opacity;
    return *this;
}

RigPose MixRigPoses(const RigPose& _from, const RigPose& _to, float _t) {
    RigPose mixed;
    // Walking both maps catches bones listed in just one; these blend with the setup pose, so a
    // turn of 20 missing from _to is 15 at _t 0.25. A bone in both is worked out twice with the
    // same result.
    for (const auto* pose : {&_from, &_to})
        for (const auto& entry : pose->bones) {
            const BonePose a = _from.At(entry.first), b = _to.At(entry.first);
            mixed.bones[entry.first] = {Vec2::Lerp(a.move, b.move, _t), engine::Lerp(a.turn, b.turn, _t),
                                        Vec2::Lerp(a.scale, b.scale, _t)};
        }
    mixed.glow = engine::Lerp(_from.glow, _to.glow, _t);
    mixed.opacity = engine::Lerp(_from.opacity, _to.opacity, _t);
    return mixed;
}

PosedClip& PosedClip::Key(float _time, const RigPose& _pose, engine::Curve _curve) {
    SK_ASSERT(_time >= 0.0f && _time <= duration + 1e-4f, "a posed clip's keys lie inside the clip");
    // The assert allows a little rounding error past the end, and min trims it off. Keys stay in
    // call order; nothing here sorts them by time.
    keys.push_back({std::min(_time, duration), _pose, _curve});
    return *this;
}

PosedClip& PosedClip::Event(std::string_view _name, float _time) {
    SK_ASSERT(_time >= 0.0f && _time <= duration, "a clip's events lie inside the clip");
    events.emplace_back(std::string(_name), _time);
    return *this;
}

engine::ClipData PosedClip::Build(const PosedRig& _rig) const {
    SK_ASSERT(!keys.empty(), "a posed clip has at least one key");
    engine::ClipBuilder clip(name, duration);
    // Only the rig's own bones get tracks: a pose entry under another name is dropped silently.
    for (const std::string& bone : _rig.bones) {
        std::vector<Keyframe<Vec2>> move, scale;
        std::vector<Keyframe<float>> turn;
        for (const PoseKey& key : keys) {
            const BonePose pose = key.pose.At(bone);
            move.push_back({key.time, pose.move, key.curve});
            turn.push_back({key.time, pose.turn, key.curve});
            scale.push_back({key.time, pose.scale, key.curve});
        }
        clip.Translate(bone, std::move(move)).Rotate(bone, std::move(turn)).Scale(bone, std::move(scale));
    }
    const auto anyKey = [&](auto _test) { return std::any_of(keys.begin(), keys.end(), _test); };
    // The glow parts are hidden in the setup pose; a clip that lights them shows them throughout
    // and fades them by its keys.
    if (anyKey([](const PoseKey& _key) { return _key.pose.glow > 0.0f; }))
        for (const std::string& part : _rig.glowParts) {
            std::vector<Keyframe<float>> alpha;
            for (const PoseKey& key : keys) alpha.push_back({key.time, key.pose.glow, key.curve});
            clip.Alpha(part, std::move(alpha)).Visible(part, {{0.0f, true}});
        }
    // With an empty bodyPart the poses' opacity is ignored.
    if (!_rig.bodyPart.empty() && anyKey([](const PoseKey& _key) { return _key.pose.opacity < 1.0f; })) {
        std::vector<Keyframe<float>> alpha;
        for (const PoseKey& key : keys) alpha.push_back({key.time, key.pose.opacity, key.curve});
        clip.Alpha(_rig.bodyPart, std::move(alpha));
    }
    for (const auto& [event, time] : events) clip.Event(event, time);
    return clip.Build();
}

}  // namespace content::battle::rigs
