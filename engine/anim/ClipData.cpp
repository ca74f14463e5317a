#include "engine/anim/ClipData.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {

namespace {

template <class T>
void SortAndCheck(std::vector<Keyframe<T>>& _keys, const std::string& _clip) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe<T>& _a, const Keyframe<T>& _b) { return _a.time < _b.time; });
    for (const Keyframe<T>& key : _keys)
        SK_ASSERT(key.time >= 0.0f, "clip \"" + _clip + "\" has a key before its start");
}

}  // namespace

ClipData::ClipData(std::string _name, float _duration, std::vector<ClipEvent> _events,
                   std::vector<BoneTimeline> _bones, std::vector<PartTimeline> _parts)
    : name(std::move(_name)), duration(_duration), events(std::move(_events)), bones(std::move(_bones)),
      parts(std::move(_parts)) {
    SK_ASSERT(duration >= 0.0f, "clip \"" + name + "\" has a negative duration");
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& _a, const ClipEvent& _b) { return _a.time < _b.time; });
    for (const ClipEvent& e : events)
        SK_ASSERT(e.time >= 0.0f && e.time <= duration,
                  "event \"" + e.name + "\" lies outside clip \"" + name + "\"");
    for (BoneTimeline& bone : bones) {
        SortAndCheck(bone.translate, name);
        SortAndCheck(bone.rotate, name);
        SortAndCheck(bone.scale, name);
    }
    for (PartTimeline& part : parts) {
        SortAndCheck(part.color, name);
        SortAndCheck(part.alpha, name);
        SortAndCheck(part.visible, name);
    }
}

std::vector<ClipEvent> ClipData::FindEventsWithName(std::string_view _eventName) const {
    std::vector<ClipEvent> found;
    for (const ClipEvent& e : events)
        if (e.name == _eventName) found.push_back(e);
    return found;
}

std::optional<ClipEvent> ClipData::FindEventWithName(std::string_view _eventName) const {
    for (const ClipEvent& e : events)
        if (e.name == _eventName) return e;
    return std::nullopt;
}

}  // namespace engine
