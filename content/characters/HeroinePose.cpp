#include "content/characters/HeroinePose.h"

#include <algorithm>
#include <cmath>

#include "content/characters/HeroineSkeleton.h"
#include "engine/anim/ClipBuilder.h"

namespace content::characters {

using engine::Vec2;

namespace {

constexpr float TwoPi = 6.2831853f;

// A smooth hump of height 1 at _centre of the cycle, _width wide, wrapping round the cycle.
float Hump(float _phase, float _centre, float _width) {
    float d = std::fabs(_phase - _centre);
    d = std::min(d, 1.0f - d);
    return std::exp(-(d / _width) * (d / _width));
}

Vec2 Turned(Vec2 _v, float _degrees) {
    const float r = _degrees * TwoPi / 360.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {_v.x * c - _v.y * s, _v.x * s + _v.y * c};
}

LimbPose MixLimbs(const LimbPose& _a, const LimbPose& _b, float _t) {
    return {engine::Lerp(_a.upper, _b.upper, _t), engine::Lerp(_a.lower, _b.lower, _t), engine::Lerp(_a.end, _b.end, _t)};
}

// A stride of one leg: _phase 0 is its heel strike.
LimbPose StrideLeg(const HeroineGait& _gait, float _phase) {
    const float thigh = 4.0f + _gait.thighSwing * std::cos(TwoPi * _phase);
    const float knee = -(10.0f + 16.0f * Hump(_phase, 0.12f, 0.1f) + _gait.kneeTuck * Hump(_phase, 0.66f, 0.19f));
    const float ankle = -30.0f * Hump(_phase, 0.45f, 0.1f) + 12.0f * Hump(_phase, 0.95f, 0.08f);
    return {thigh, knee, ankle};
}

// An arm swings against the leg on its side: back while that leg reaches forward.
LimbPose StrideArm(const HeroineGait& _gait, float _phase) {
    const float swing = std::cos(TwoPi * _phase);
    return {6.0f - _gait.armSwing * swing, _gait.elbowBend - 18.0f * swing, 0.0f};
}

// A standing leg angled by _thigh and _knee with the foot flat on the ground.
LimbPose StandingLeg(float _thigh, float _knee) { return {_thigh, _knee, -(_thigh + _knee)}; }

}  // namespace

HeroinePose MixPoses(const HeroinePose& _from, const HeroinePose& _to, float _t) {
    HeroinePose mixed;
    mixed.hips = Vec2::Lerp(_from.hips, _to.hips, _t);
    mixed.torso = engine::Lerp(_from.torso, _to.torso, _t);
    mixed.torsoStretch = engine::Lerp(_from.torsoStretch, _to.torsoStretch, _t);
    mixed.head = engine::Lerp(_from.head, _to.head, _t);
    mixed.hair = engine::Lerp(_from.hair, _to.hair, _t);
    for (int i = 0; i < 2; ++i) {
        mixed.legs[i] = MixLimbs(_from.legs[i], _to.legs[i], _t);
        mixed.arms[i] = MixLimbs(_from.arms[i], _to.arms[i], _t);
    }
    return mixed;
}

float LowestSole(const HeroineBuild& _build, const HeroinePose& _pose) {
    const float hipHeight = _build.ankle + _build.shin + _build.thigh + _pose.hips.y;
    float lowest = hipHeight;
    for (const LimbPose& leg : _pose.legs) {
        const Vec2 knee = Vec2{0.0f, hipHeight} + Turned({0.0f, -_build.thigh}, leg.upper);
        const Vec2 ankle = knee + Turned({0.0f, -_build.shin}, leg.upper + leg.lower);
        const float foot = leg.upper + leg.lower + leg.end;
        const Vec2 heel = ankle + Turned({-_build.heel, -_build.ankle}, foot);
        const Vec2 toe = ankle + Turned({_build.toe, -_build.ankle}, foot);
        lowest = std::min({lowest, heel.y, toe.y});
    }
    return lowest;
}

HeroinePose Planted(const HeroineBuild& _build, HeroinePose _pose, float _lift) {
    _pose.hips.y += _lift - LowestSole(_build, _pose);
    return _pose;
}

HeroinePose RunPose(const HeroineLook& _look, float _phase) {
    const HeroineGait& gait = _look.gait;
    const float back = _phase + 0.5f >= 1.0f ? _phase - 0.5f : _phase + 0.5f;
    HeroinePose pose;
    pose.legs[Front] = StrideLeg(gait, _phase);
    pose.legs[Back] = StrideLeg(gait, back);
    pose.arms[Front] = StrideArm(gait, _phase);
    pose.arms[Back] = StrideArm(gait, back);
    const float bounce = std::cos(2.0f * TwoPi * (_phase - 0.42f));
    pose.torso = -gait.lean + 2.5f * bounce;
    pose.head = gait.lean * 0.6f - 2.0f * bounce;
    // The hair trails up and back and flaps with each bounce.
    pose.hair = -14.0f - 9.0f * std::sin(2.0f * TwoPi * (_phase - 0.1f));
    // Both feet leave the ground between one push-off and the next strike.
    const float flight = Hump(_phase, 0.42f, 0.09f) + Hump(_phase, 0.92f, 0.09f);
    return Planted(_look.build, pose, gait.flightLift * flight);
}

HeroinePose IdlePose(const HeroineLook& _look, float _phase) {
    const float breath = std::sin(TwoPi * _phase);
    HeroinePose pose;
    pose.legs[Front] = StandingLeg(9.0f, -6.0f);
    pose.legs[Back] = StandingLeg(-7.0f, -3.0f);
    pose.arms[Front] = {8.0f + 3.0f * breath, 16.0f + 2.0f * breath, 0.0f};
    pose.arms[Back] = {-9.0f - 2.5f * breath, 12.0f, 0.0f};
    pose.torso = 1.2f * breath;
    pose.torsoStretch = 1.0f + 0.012f * breath;
    pose.head = 2.0f * std::sin(TwoPi * (_phase - 0.15f));
    pose.hair = 4.0f * std::sin(TwoPi * (_phase - 0.3f));
    return Planted(_look.build, pose);
}

void AddPoseKeys(engine::ClipBuilder& _clip, const std::vector<float>& _times,
                 const std::function<HeroinePose(float)>& _poseAt) {
    using engine::Keyframe;
    std::vector<Keyframe<Vec2>> hips, stretch;
    std::vector<Keyframe<float>> torso, head, hair;
    std::vector<Keyframe<float>> limbs[2][5];
    for (float t : _times) {
        const HeroinePose pose = _poseAt(t);
        hips.push_back({t, pose.hips});
        stretch.push_back({t, {1.0f, pose.torsoStretch}});
        torso.push_back({t, pose.torso});
        head.push_back({t, pose.head});
        hair.push_back({t, pose.hair});
        for (int side = 0; side < 2; ++side) {
            limbs[side][0].push_back({t, pose.legs[side].upper});
            limbs[side][1].push_back({t, pose.legs[side].lower});
            limbs[side][2].push_back({t, pose.legs[side].end});
            limbs[side][3].push_back({t, pose.arms[side].upper});
            limbs[side][4].push_back({t, pose.arms[side].lower});
        }
    }
    _clip.Translate(HeroineBones::Hips, hips).Scale(HeroineBones::Torso, stretch).Rotate(HeroineBones::Torso, torso);
    _clip.Rotate(HeroineBones::Head, head).Rotate(HeroineBones::Hair, hair);
    for (int side = 0; side < 2; ++side) {
        _clip.Rotate(HeroineBones::LegUpper[side], limbs[side][0])
            .Rotate(HeroineBones::LegLower[side], limbs[side][1])
            .Rotate(HeroineBones::Foot[side], limbs[side][2])
            .Rotate(HeroineBones::ArmUpper[side], limbs[side][3])
            .Rotate(HeroineBones::ArmLower[side], limbs[side][4]);
    }
}

std::vector<float> EvenTimes(float _duration, int _steps) {
    std::vector<float> times;
    for (int i = 0; i <= _steps; ++i) times.push_back(_duration * static_cast<float>(i) / static_cast<float>(_steps));
    return times;
}

}  // namespace content::characters
