#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipData.h"

namespace engine {

// Authoring of a clip in content code, one line per timeline:
//   ClipBuilder("Attack1", 0.6f)
//       .Rotate("ArmR", {{0.0f, 0.0f}, {0.25f, -100.0f, Curve::BackOut}, {0.6f, 0.0f}})
//       .Translate("Body", {{0.0f, {0, 0}}, {0.2f, {40, 0}, Curve::QuadOut}, {0.6f, {0, 0}}})
//       .Visible("Trail", {{0.0f, false}, {0.2f, true}, {0.4f, false}})
//       .Event("Contact", 0.3f)
//       .Build();
// Keys may be given in any order; repeated calls for one bone or part add to its keys.
class ClipBuilder {
public:
    ClipBuilder(std::string _name, float _duration) : name(std::move(_name)), duration(_duration) {}

    // Offset added to the bone's setup position.
    ClipBuilder& Translate(std::string_view _bone, std::vector<Keyframe<Vec2>> _keys);
    // Degrees added to the bone's setup rotation (counter-clockwise).
    ClipBuilder& Rotate(std::string_view _bone, std::vector<Keyframe<float>> _keys);
    // Factor on the bone's setup scale.
    ClipBuilder& Scale(std::string_view _bone, std::vector<Keyframe<Vec2>> _keys);
    // The part's colour, multiplied into its renderers' authored colour.
    ClipBuilder& Tint(std::string_view _part, std::vector<Keyframe<Color>> _keys);
    // The part's alpha, on top of its colour.
    ClipBuilder& Alpha(std::string_view _part, std::vector<Keyframe<float>> _keys);
    // Whether the part is shown; always stepped.
    ClipBuilder& Visible(std::string_view _part, std::vector<Keyframe<bool>> _keys);
    ClipBuilder& Event(std::string _eventName, float _time);
    ClipBuilder& Event(ClipEvent _event);

    ClipData Build() const;

private:
    BoneTimeline& BoneKeys(std::string_view _bone);
    PartTimeline& PartKeys(std::string_view _part);

    std::string name;
    float duration;
    std::vector<ClipEvent> events;
    std::vector<BoneTimeline> bones;
    std::vector<PartTimeline> parts;
};

}  // namespace engine
