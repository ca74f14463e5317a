#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationTrack.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Renderer;

// Plays named clips on a rig: the object this sits on is the rig root, its descendants named like
// the skeleton's bones are posed and those named like its parts are coloured, faded and shown or
// hidden. Clips play on tracks 0..MaxTracks-1; a higher track overrides what a lower one keys.
// Time advances in Update (so keyed events reach the game's routines the same frame) and the
// pose is written in LateUpdate. A rig nested below this one (with its own SkeletalAnimation) is
// left to itself.
class SkeletalAnimation : public Component {
public:
    static constexpr int MaxTracks = 16;

    SkeletalAnimation() = default;
    explicit SkeletalAnimation(std::shared_ptr<const SkeletonData> _data) : data(std::move(_data)) {}

    // Swaps what the rig plays: every track is cleared (their End fires) and the rig is bound again.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> _data);
    const std::shared_ptr<const SkeletonData>& Data() const { return data; }

    // Plays the clip now on the track, replacing what played there and dropping its queue.
    // Null (with a warning) when the skeleton has no such clip.
    std::shared_ptr<TrackEntry> SetAnimation(int _track, std::string_view _name, bool _loop);
    // Queues the clip after the track's last entry: _delay > 0 starts it that many seconds into the
    // previous entry; _delay ≤ 0 starts it when the previous entry ends (a looping one: at the end
    // of its current pass), shifted earlier by -_delay. On an empty track it plays after _delay.
    std::shared_ptr<TrackEntry> AddAnimation(int _track, std::string_view _name, bool _loop, float _delay);
    // The entry playing on the track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int _track) const;
    // Stops the track (End fires); its bones and parts return to the setup pose.
    void ClearTrack(int _track);
    void ClearTracks();

    bool HasClip(std::string_view _name) const;
    // Seconds; 0 with a warning when the skeleton lacks the clip.
    float GetClipDuration(std::string_view _name) const;
    // The clip, or null; valid while the skeleton data lives.
    const ClipData* FindClip(std::string_view _name) const;

    // Finds the bone and part objects and the renderers under the rig again (after the rig's
    // objects changed). Done on its own before the first pose.
    void Rebind();
    // Writes the current pose, part colours and tint to the rig now (LateUpdate does it every frame).
    void ApplyPose();

    // Speed of every track; negative values count as 0.
    float timeScale = 1.0f;
    // Multiplied into the colour of every renderer under the rig (hit flashes, poison, rage);
    // each renderer keeps its own colour underneath.
    Color tint = Color::White();
    // Play in real time, unaffected by the global time scale.
    bool unscaledTime = false;
    // Raised for every keyed event any track passes, after the entry's own KeyedEvent.
    Event<TrackEntry&, const ClipEvent&> KeyedEvent;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    class Dispatch;

    struct BoundRenderer {
        Ref<Renderer> renderer;
        // Index of the part whose colour it takes, or -1.
        int part = -1;
        // Its own colour, with what the rig multiplied in taken out.
        Color authored;
        // What the rig last wrote; a different colour found there was set by someone else.
        Color written;
    };
    struct BoundPart {
        Ref<GameObject> object;
        std::optional<bool> shown;
    };

    AnimationTrack& Track(int _index);
    std::shared_ptr<TrackEntry> MakeEntry(int _track, std::string_view _name, bool _loop) const;
    void Bind(Transform& _node, int _part, bool _isRoot);
    bool IsLiveRig() const;

    std::shared_ptr<const SkeletonData> data;
    // Never shrinks: a callback may run inside a track's update.
    std::vector<std::unique_ptr<AnimationTrack>> tracks;
    bool bound = false;
    std::vector<Ref<GameObject>> bones;
    std::vector<BoundPart> parts;
    std::vector<BoundRenderer> renderers;
    SkeletonPose pose, fromPose, toPose;
};

}  // namespace engine
