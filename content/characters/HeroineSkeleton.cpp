#include "content/characters/HeroineSkeleton.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/characters/HeroineBattleClips.h"
#include "content/characters/HeroinePose.h"
#include "engine/anim/ClipBuilder.h"

namespace content::characters {

using engine::ClipBuilder;
using engine::Vec2;

namespace {

float SmoothStep(float _t) { return _t * _t * (3.0f - 2.0f * _t); }

// How far the running pose floats above the ground (mid-stride both feet are in the air).
float FlightOf(const HeroineLook& _look, const HeroinePose& _pose) { return _pose.hips.y - Planted(_look.build, _pose).hips.y; }

engine::ClipEvent Footstep(float _time, int _foot) {
    engine::ClipEvent event;
    event.name = std::string(HeroineClips::Footstep);
    event.time = _time;
    event.intValue = _foot;
    return event;
}

engine::ClipData RunClip(const HeroineLook& _look) {
    const float stride = _look.gait.stride;
    ClipBuilder clip(std::string(HeroineClips::Run), stride);
    // The last key repeats the first exactly, so the loop has no seam.
    AddPoseKeys(clip, EvenTimes(stride, 20), [&](float _t) { return RunPose(_look, _t >= stride ? 0.0f : _t / stride); });
    return clip.Event(Footstep(0.0f, Front)).Event(Footstep(stride * 0.5f, Back)).Build();
}

// From standing, a crouch and a push off the back foot into the front heel strike that opens Run.
engine::ClipData RunStartClip(const HeroineLook& _look) {
    constexpr float Length = 0.3f;
    const HeroinePose from = IdlePose(_look, 0.0f), to = RunPose(_look, 0.0f);
    ClipBuilder clip(std::string(HeroineClips::RunStart), Length);
    AddPoseKeys(clip, EvenTimes(Length, 10), [&](float _t) {
        const float u = _t / Length;
        HeroinePose pose = MixPoses(from, to, SmoothStep(u));
        const float crouch = std::sin(3.14159265f * u);
        pose.torso -= _look.gait.lean * 0.5f * crouch;
        for (LimbPose& leg : pose.legs) leg.lower -= 28.0f * crouch;
        pose.legs[Front].upper += 18.0f * crouch;
        return Planted(_look.build, pose, SmoothStep(u) * FlightOf(_look, to));
    });
    return clip.Event(Footstep(0.12f, Back)).Build();
}

// The heroine digs her front heel in, leans back against the stop, draws the back foot up and
// settles into the first frame of Idle.
engine::ClipData RunStopClip(const HeroineLook& _look) {
    constexpr float Length = 0.45f, BrakeAt = 0.16f;
    const HeroinePose from = RunPose(_look, 0.0f), to = IdlePose(_look, 0.0f);
    HeroinePose brake = from;
    brake.torso = 7.0f;
    brake.head = -3.0f;
    brake.legs[Front] = {30.0f, -10.0f, 10.0f};
    brake.legs[Back] = {-20.0f, -62.0f, 0.0f};
    brake.arms[Front] = {32.0f, 60.0f, 0.0f};
    brake.arms[Back] = {-24.0f, 50.0f, 0.0f};
    brake.hair = 12.0f;
    ClipBuilder clip(std::string(HeroineClips::RunStop), Length);
    AddPoseKeys(clip, EvenTimes(Length, 12), [&](float _t) {
        if (_t > BrakeAt) return Planted(_look.build, MixPoses(brake, to, SmoothStep((_t - BrakeAt) / (Length - BrakeAt))));
        const float w = SmoothStep(_t / BrakeAt);
        return Planted(_look.build, MixPoses(from, brake, w), (1.0f - w) * FlightOf(_look, from));
    });
    return clip.Event(Footstep(0.05f, Front)).Event(Footstep(0.34f, Back)).Build();
}

engine::ClipData IdleClip(const HeroineLook& _look) {
    constexpr float Length = 2.4f;
    ClipBuilder clip(std::string(HeroineClips::Idle), Length);
    AddPoseKeys(clip, EvenTimes(Length, 16), [&](float _t) { return IdlePose(_look, _t >= Length ? 0.0f : _t / Length); });
    return clip.Build();
}

}  // namespace

std::shared_ptr<const engine::SkeletonData> MakeHeroineSkeleton(const HeroineLook& _look) {
    const HeroineBuild& b = _look.build;
    auto data = std::make_shared<engine::SkeletonData>();
    const std::string hips(HeroineBones::Hips), torso(HeroineBones::Torso);
    data->Bone(hips, "", {0.0f, b.ankle + b.shin + b.thigh})
        .Bone(torso, hips, {0.0f, 2.0f})
        .Bone(std::string(HeroineBones::Head), torso, {b.chest * 0.12f, b.torso + 2.0f})
        .Bone(std::string(HeroineBones::Hair), std::string(HeroineBones::Head), {-b.headRadius * 0.55f, b.headRadius * 1.15f});
    for (int side = 0; side < 2; ++side) {
        const float depth = side == Front ? 3.0f : -3.0f;
        const std::string armUpper(HeroineBones::ArmUpper[side]), legUpper(HeroineBones::LegUpper[side]);
        const std::string legLower(HeroineBones::LegLower[side]);
        data->Bone(armUpper, torso, {-b.chest * 0.08f + depth, b.torso - b.limb * 0.6f})
            .Bone(std::string(HeroineBones::ArmLower[side]), armUpper, {0.0f, -b.upperArm})
            .Bone(legUpper, hips, {depth, 0.0f})
            .Bone(legLower, legUpper, {0.0f, -b.thigh})
            .Bone(std::string(HeroineBones::Foot[side]), legLower, {0.0f, -b.shin});
    }
    data->Clip(RunStartClip(_look)).Clip(RunClip(_look)).Clip(RunStopClip(_look)).Clip(IdleClip(_look));
    AddHeroineBattleClips(*data, _look);
    return data;
}

}  // namespace content::characters
