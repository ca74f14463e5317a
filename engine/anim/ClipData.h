#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipEvent.h"
#include "engine/anim/Keyframe.h"
#include "engine/core/Math.h"

namespace engine {

// The keys of one bone in a clip, relative to the bone's setup pose: translation is added to the
// setup position, rotation (degrees) to the setup rotation, and scale multiplies the setup scale.
// An empty list leaves that property to the setup pose (or to a lower track).
struct BoneTimeline {
    std::string bone;
    std::vector<Keyframe<Vec2>> translate;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vec2>> scale;
};

// The keys of one part (a drawn piece of the rig): its colour, an alpha on top of that colour,
// and whether it is shown.
struct PartTimeline {
    std::string part;
    std::vector<Keyframe<Color>> color;
    std::vector<Keyframe<float>> alpha;
    std::vector<Keyframe<bool>> visible;
};

// One named clip: its length, keyed events in timeline order and the bone and part timelines.
// Made by ClipBuilder, which sorts keys and events and checks their times.
class ClipData {
public:
    ClipData(std::string _name, float _duration, std::vector<ClipEvent> _events,
             std::vector<BoneTimeline> _bones, std::vector<PartTimeline> _parts);

    const std::string& Name() const { return name; }
    // Seconds.
    float Duration() const { return duration; }
    // Every keyed event, ordered by time (events at the same time keep their authored order).
    const std::vector<ClipEvent>& Events() const { return events; }
    const std::vector<BoneTimeline>& BoneTimelines() const { return bones; }
    const std::vector<PartTimeline>& PartTimelines() const { return parts; }

    // Every event with this name, in timeline order.
    std::vector<ClipEvent> FindEventsWithName(std::string_view _eventName) const;
    // The first event with this name, or none.
    std::optional<ClipEvent> FindEventWithName(std::string_view _eventName) const;

private:
    std::string name;
    float duration;
    std::vector<ClipEvent> events;
    std::vector<BoneTimeline> bones;
    std::vector<PartTimeline> parts;
};

}  // namespace engine
