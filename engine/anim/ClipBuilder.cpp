#include "engine/anim/ClipBuilder.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
void Append(std::vector<Keyframe<T>>& _to, std::vector<Keyframe<T>>&& _keys) {
    _to.insert(_to.end(), std::make_move_iterator(_keys.begin()), std::make_move_iterator(_keys.end()));
}

}  // namespace

BoneTimeline& ClipBuilder::BoneKeys(std::string_view _bone) {
    auto it = std::find_if(bones.begin(), bones.end(), [&](const BoneTimeline& _t) { return _t.bone == _bone; });
    if (it != bones.end()) return *it;
    BoneTimeline& made = bones.emplace_back();
    made.bone = _bone;
    return made;
}

PartTimeline& ClipBuilder::PartKeys(std::string_view _part) {
    auto it = std::find_if(parts.begin(), parts.end(), [&](const PartTimeline& _t) { return _t.part == _part; });
    if (it != parts.end()) return *it;
    PartTimeline& made = parts.emplace_back();
    made.part = _part;
    return made;
}

ClipBuilder& ClipBuilder::Translate(std::string_view _bone, std::vector<Keyframe<Vec2>> _keys) {
    Append(BoneKeys(_bone).translate, std::move(_keys));
    return *this;
}

ClipBuilder& ClipBuilder::Rotate(std::string_view _bone, std::vector<Keyframe<float>> _keys) {
    Append(BoneKeys(_bone).rotate, std::move(_keys));
    return *this;
}

ClipBuilder& ClipBuilder::Scale(std::string_view _bone, std::vector<Keyframe<Vec2>> _keys) {
    Append(BoneKeys(_bone).scale, std::move(_keys));
    return *this;
}

ClipBuilder& ClipBuilder::Tint(std::string_view _part, std::vector<Keyframe<Color>> _keys) {
    Append(PartKeys(_part).color, std::move(_keys));
    return *this;
}

ClipBuilder& ClipBuilder::Alpha(std::string_view _part, std::vector<Keyframe<float>> _keys) {
    Append(PartKeys(_part).alpha, std::move(_keys));
    return *this;
}

ClipBuilder& ClipBuilder::Visible(std::string_view _part, std::vector<Keyframe<bool>> _keys) {
    Append(PartKeys(_part).visible, std::move(_keys));
    return *this;
}

ClipBuilder& ClipBuilder::Event(std::string _eventName, float _time) {
    ClipEvent event;
    event.name = std::move(_eventName);
    event.time = _time;
    return Event(std::move(event));
}

ClipBuilder& ClipBuilder::Event(ClipEvent _event) {
    events.push_back(std::move(_event));
    return *this;
}

ClipData ClipBuilder::Build() const { return ClipData(name, duration, events, bones, parts); }

}  // namespace engine
