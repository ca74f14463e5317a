#include "engine/anim/SkeletonPose.h"

namespace engine {

void SkeletonPose::Reset(const SkeletonData& _data) {
    bones.clear();
    for (const BoneData& b : _data.Bones()) bones.push_back({b.position, b.rotation, b.scale});
    parts.clear();
    for (const PartData& p : _data.Parts()) parts.push_back({p.color, p.visible});
}

void SkeletonPose::Apply(const SkeletonData& _data, const ClipData& _clip, float _time) {
    for (const BoneTimeline& t : _clip.BoneTimelines()) {
        const int index = _data.FindBone(t.bone);
        if (index < 0) continue;
        const BoneData& setup = _data.Bones()[static_cast<std::size_t>(index)];
        BonePose& pose = bones[static_cast<std::size_t>(index)];
        if (!t.translate.empty()) pose.position = setup.position + SampleKeys(t.translate, _time);
        if (!t.rotate.empty()) pose.rotation = setup.rotation + SampleKeys(t.rotate, _time);
        if (!t.scale.empty()) pose.scale = setup.scale.Scaled(SampleKeys(t.scale, _time));
    }
    for (const PartTimeline& t : _clip.PartTimelines()) {
        const int index = _data.FindPart(t.part);
        if (index < 0) continue;
        const PartData& setup = _data.Parts()[static_cast<std::size_t>(index)];
        PartPose& pose = parts[static_cast<std::size_t>(index)];
        const Color keyed = t.color.empty() ? Color::White() : SampleKeys(t.color, _time);
        if (!t.color.empty()) pose.color = setup.color * keyed;
        if (!t.alpha.empty()) pose.color.a = setup.color.a * keyed.a * SampleKeys(t.alpha, _time);
        if (!t.visible.empty()) pose.visible = SampleKeys(t.visible, _time);
    }
}

void SkeletonPose::Blend(const SkeletonPose& _from, const SkeletonPose& _to, float _alpha) {
    bones.resize(_to.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& a = _from.bones[i];
        const BonePose& b = _to.bones[i];
        bones[i] = {Vec2::Lerp(a.position, b.position, _alpha), Lerp(a.rotation, b.rotation, _alpha),
                    Vec2::Lerp(a.scale, b.scale, _alpha)};
    }
    parts.resize(_to.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = {Color::Lerp(_from.parts[i].color, _to.parts[i].color, _alpha), _to.parts[i].visible};
}

}  // namespace engine
