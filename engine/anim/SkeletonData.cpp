#include "engine/anim/SkeletonData.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine {

SkeletonData& SkeletonData::Bone(std::string _name, std::string _parent, Vec2 _position, float _rotation, Vec2 _scale) {
    SK_ASSERT(!boneIndex.contains(_name), "bone \"" + _name + "\" added twice");
    SK_ASSERT(_parent.empty() || boneIndex.contains(_parent),
              "bone \"" + _name + "\" names parent \"" + _parent + "\" before it was added");
    boneIndex.emplace(_name, static_cast<int>(bones.size()));
    bones.push_back(BoneData{std::move(_name), std::move(_parent), _position, _rotation, _scale});
    return *this;
}

SkeletonData& SkeletonData::Part(std::string _name, Color _color, bool _visible) {
    SK_ASSERT(!partIndex.contains(_name), "part \"" + _name + "\" added twice");
    partIndex.emplace(_name, static_cast<int>(parts.size()));
    parts.push_back(PartData{std::move(_name), _color, _visible});
    return *this;
}

SkeletonData& SkeletonData::Clip(ClipData _clip) {
    SK_ASSERT(!clipIndex.contains(_clip.Name()), "clip \"" + _clip.Name() + "\" added twice");
    for (const BoneTimeline& t : _clip.BoneTimelines())
        SK_ASSERT(boneIndex.contains(t.bone), "clip \"" + _clip.Name() + "\" keys unknown bone \"" + t.bone + "\"");
    for (const PartTimeline& t : _clip.PartTimelines())
        SK_ASSERT(partIndex.contains(t.part), "clip \"" + _clip.Name() + "\" keys unknown part \"" + t.part + "\"");
    const ClipData& stored = clips.emplace_back(std::move(_clip));
    clipIndex.emplace(stored.Name(), &stored);
    return *this;
}

int SkeletonData::FindBone(std::string_view _name) const {
    const auto it = boneIndex.find(_name);
    return it == boneIndex.end() ? -1 : it->second;
}

int SkeletonData::FindPart(std::string_view _name) const {
    const auto it = partIndex.find(_name);
    return it == partIndex.end() ? -1 : it->second;
}

const ClipData* SkeletonData::FindClip(std::string_view _name) const {
    const auto it = clipIndex.find(_name);
    return it == clipIndex.end() ? nullptr : it->second;
}

float SkeletonData::ClipDuration(std::string_view _name) const {
    if (const ClipData* clip = FindClip(_name)) return clip->Duration();
    Log::Warning("the skeleton has no clip \"{}\"; its length reads as 0", _name);
    return 0.0f;
}

}  // namespace engine
