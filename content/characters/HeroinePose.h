#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/characters/HeroineLook.h"
#include "engine/core/Math.h"

namespace engine {
class ClipBuilder;
}

namespace content::characters {

// Index of the near (drawn in front) and the far limb of a pair.
inline constexpr int Front = 0;
inline constexpr int Back = 1;

// Degrees at the three joints of a limb, each relative to the bone above: hip or shoulder,
// knee or elbow, ankle.
struct LimbPose {
    float upper = 0.0f, lower = 0.0f, end = 0.0f;
};

// One frame of a heroine's body as offsets from the setup pose (which stands straight with
// arms and legs hanging). Positive angles turn counter-clockwise: a limb swings forward.
struct HeroinePose {
    engine::Vec2 hips;
    float torso = 0.0f;
    float torsoStretch = 1.0f;
    float head = 0.0f;
    float hair = 0.0f;
    std::array<LimbPose, 2> legs{}, arms{};
};

HeroinePose MixPoses(const HeroinePose& _from, const HeroinePose& _to, float _t);

// Height of the lowest point of either sole above the ground for the pose.
float LowestSole(const HeroineBuild& _build, const HeroinePose& _pose);
// Moves the hips up or down so the lowest sole rests on the ground, then lifts them by _lift.
HeroinePose Planted(const HeroineBuild& _build, HeroinePose _pose, float _lift = 0.0f);

// The running stride at _phase in [0, 1): 0 is the front heel striking, 0.5 the back one.
HeroinePose RunPose(const HeroineLook& _look, float _phase);
// Standing and breathing at _phase in [0, 1), both feet flat on the ground.
HeroinePose IdlePose(const HeroineLook& _look, float _phase);

// Writes the pose sampled at each time as one key per bone, all linear: the samples are close
// enough together that the motion stays smooth.
void AddPoseKeys(engine::ClipBuilder& _clip, const std::vector<float>& _times,
                 const std::function<HeroinePose(float)>& _poseAt);
// _steps + 1 times from 0 to _duration, evenly spaced.
std::vector<float> EvenTimes(float _duration, int _steps);

}  // namespace content::characters
