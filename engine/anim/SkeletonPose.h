#pragma once

#include <vector>

#include "engine/anim/ClipData.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

struct BonePose {
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

struct PartPose {
    Color color = Color::White();
    bool visible = true;
};

// Local transforms of every bone and colour and visibility of every part, in the skeleton's order:
// what the tracks ask the rig to show this frame.
class SkeletonPose {
public:
    // Back to the setup pose.
    void Reset(const SkeletonData& _data);
    // Samples the clip at _time (seconds into it); what the clip keys replaces what is there, the rest stays.
    void Apply(const SkeletonData& _data, const ClipData& _clip, float _time);
    // This pose becomes the crossfade from _from (_alpha 0) to _to (_alpha 1); visibility follows _to.
    void Blend(const SkeletonPose& _from, const SkeletonPose& _to, float _alpha);

    std::vector<BonePose> bones;
    std::vector<PartPose> parts;
};

}  // namespace engine
