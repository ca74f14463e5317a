#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/ClipData.h"
#include "engine/anim/Curve.h"
#include "engine/core/Math.h"

namespace content::battle::rigs {

// How far one bone is moved from its setup pose: translation added, degrees added
// (counter-clockwise), scale multiplied.
struct BonePose {
    engine::Vec2 move;
    float turn = 0.0f;
    engine::Vec2 scale{1.0f, 1.0f};
};

// A whole body at one moment: the bones it moves (the rest stay in their setup pose), the
// opacity of the rig's glow layers (0 hidden, 1 full) and of the whole body.
struct RigPose {
    std::map<std::string, BonePose, std::less<>> bones;
    float glow = 0.0f;
    float opacity = 1.0f;

    BonePose& operator[](std::string_view _bone);
    BonePose At(std::string_view _bone) const;
    // Adds _delta's moves and turns to this pose's and multiplies the scales.
    RigPose& Add(const RigPose& _delta);
    RigPose Plus(const RigPose& _delta) const { return RigPose(*this).Add(_delta); }
};

RigPose MixRigPoses(const RigPose& _from, const RigPose& _to, float _t);

// One key of a posed clip: the pose reached at the time, and the curve leading on to the next key.
struct PoseKey {
    float time = 0.0f;
    RigPose pose;
    engine::Curve curve = engine::Curve::QuadInOut;
};

// The rig a posed clip is built for: its bones, its glow parts (hidden in the setup pose, shown
// by the clips whose poses light them)
// and the part whose alpha fades the whole body.
struct PosedRig {
    std::vector<std::string> bones;
    std::vector<std::string> glowParts;
    std::string bodyPart;
};

// Builds a clip that keys every bone of the rig at every key (a bone a pose leaves out is keyed at
// its setup pose), the glow parts' alpha when any key lights them, the body's alpha when any key
// fades it, and the events.
class PosedClip {
public:
    PosedClip(std::string _name, float _duration) : name(std::move(_name)), duration(_duration) {}

    PosedClip& Key(float _time, const RigPose& _pose, engine::Curve _curve = engine::Curve::QuadInOut);
    PosedClip& Event(std::string_view _name, float _time);

    float Duration() const { return duration; }
    engine::ClipData Build(const PosedRig& _rig) const;

private:
    std::string name;
    float duration;
    std::vector<PoseKey> keys;
    std::vector<std::pair<std::string, float>> events;
};

}  // namespace content::battle::rigs
