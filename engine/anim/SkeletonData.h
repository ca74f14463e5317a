#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipData.h"
#include "engine/core/Math.h"

namespace engine {

// A bone: a GameObject under the rig root with this name, and its setup pose (local to its parent).
struct BoneData {
    std::string name;
    // Empty for a bone that hangs directly under the rig root.
    std::string parent;
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

// A part: a GameObject under the rig root with this name whose renderers the clips colour, fade
// and show or hide. Its setup colour multiplies the renderers' own colours.
struct PartData {
    std::string name;
    Color color = Color::White();
    bool visible = true;
};

// Everything a rig can play: bones, parts and named clips. Built once by content code and shared
// (read-only) by every rig made from it:
//   auto data = std::make_shared<SkeletonData>();
//   data->Bone("Body", "", {0, 120}).Bone("ArmR", "Body", {40, 60}, -20.0f)
//       .Part("Glow", Color::White(), false)
//       .Clip(ClipBuilder("Idle", 1.0f).Rotate("ArmR", {{0, 0}, {0.5f, 10}, {1, 0}}).Build());
class SkeletonData {
public:
    // Adds a bone in its setup pose; its parent (empty: the rig root) must have been added before it.
    SkeletonData& Bone(std::string _name, std::string _parent = {}, Vec2 _position = {}, float _rotation = 0.0f,
                       Vec2 _scale = {1.0f, 1.0f});
    SkeletonData& Part(std::string _name, Color _color = Color::White(), bool _visible = true);
    // Adds a clip; every bone and part it keys must already be known.
    SkeletonData& Clip(ClipData _clip);

    const std::vector<BoneData>& Bones() const { return bones; }
    const std::vector<PartData>& Parts() const { return parts; }
    const std::deque<ClipData>& Clips() const { return clips; }

    // Index in Bones(), or -1.
    int FindBone(std::string_view _name) const;
    // Index in Parts(), or -1.
    int FindPart(std::string_view _name) const;
    // The clip of that name, or null. The pointer stays valid as long as this data lives.
    const ClipData* FindClip(std::string_view _name) const;
    bool HasClip(std::string_view _name) const { return FindClip(_name) != nullptr; }
    // The clip's length in seconds; 0 with a warning when the skeleton lacks the clip.
    float ClipDuration(std::string_view _name) const;

private:
    std::vector<BoneData> bones;
    std::vector<PartData> parts;
    // A deque, so clips handed out by FindClip never move when more are added.
    std::deque<ClipData> clips;
    std::map<std::string, int, std::less<>> boneIndex;
    std::map<std::string, int, std::less<>> partIndex;
    std::map<std::string, const ClipData*, std::less<>> clipIndex;
};

}  // namespace engine
