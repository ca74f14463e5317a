#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/ClipData.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

class TrackEntry;

// What an entry needs from its rig while it fires callbacks: whether it may go on (the rig may
// have been destroyed or switched off by a callback) and where rig-wide events go.
class TrackListener {
public:
    virtual bool CanDispatch() const = 0;
    virtual void OnKeyedEvent(TrackEntry& _entry, const ClipEvent& _event) = 0;

protected:
    ~TrackListener() = default;
};

// One clip playing (or queued) on one track of a SkeletalAnimation. Handed out as a shared
// pointer: holding one after it ended is safe, it just no longer affects the rig.
class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const SkeletonData> _data, const ClipData& _clip, int _trackIndex, bool _loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const std::string& AnimationName() const { return clip->Name(); }
    const ClipData& Clip() const { return *clip; }
    int TrackIndex() const { return trackIndex; }
    // The clip's length in seconds.
    float Duration() const { return clip->Duration(); }

    bool Loop() const { return loop; }
    void SetLoop(bool _loop);

    // The play position: seconds played since the entry started, loops included. Inside an event
    // callback it reads the event's own position.
    float TrackTime() const { return static_cast<float>(position); }
    // Jumps the play position. Events keyed at the new position and after it fire as it passes
    // them, so jumping back replays them; inside a callback the rest of that frame's play is skipped.
    void SetTrackTime(float _seconds);
    // The position inside the clip: wrapped for a looping clip, held at the end of a finished one.
    float AnimationTime() const;

    // Speed of this entry on top of the rig's speed; negative values count as 0.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float _scale) { timeScale = _scale < 0.0f ? 0.0f : _scale; }

    // Seconds over which this entry fades in from the one it replaces (0: it cuts). A queued
    // entry that follows the previous one's end starts that much earlier, so the fade ends on time.
    float MixDuration() const { return mixDuration; }
    void SetMixDuration(float _seconds) { mixDuration = _seconds < 0.0f ? 0.0f : _seconds; }

    // The position has reached the clip's end at least once (since the start or the last jump).
    bool IsComplete() const { return position >= clip->Duration(); }
    // Waiting for its delay on a track that was empty when it was added.
    bool IsWaiting() const { return waitBeforeStart > 0.0; }
    // No longer on its track: replaced, cleared, or followed by the next queued entry.
    bool IsEnded() const { return ended; }

    // Raised each time a looping clip wraps and once when a non-looping clip reaches its end.
    Event<TrackEntry&> Complete;
    // Raised when the entry leaves its track.
    Event<TrackEntry&> End;
    // Raised for every keyed event the play position passes, before the rig-wide event.
    Event<TrackEntry&, const ClipEvent&> KeyedEvent;

private:
    friend class AnimationTrack;

    // Plays forward to _to (track seconds), firing events and Complete on the way. False when a
    // callback interrupted the play (a jump, the entry ended, or the rig may no longer dispatch).
    bool AdvanceTo(double _to, TrackListener& _listener);
    // Plays forward without any callback (an entry fading out).
    void AdvanceSilently(double _seconds);
    // Where on the previous entry's track time this queued entry takes over.
    double StartPositionAfter(const TrackEntry& _previous) const;
    bool FireEvents(double _clipFrom, double _clipTo, bool _inclusive, std::uint64_t _serial, TrackListener& _listener);
    bool StillPlaying(std::uint64_t _serial, const TrackListener& _listener) const;
    // Puts the start of the current loop just at or below the position.
    void AlignLoopStart();

    std::shared_ptr<const SkeletonData> data;
    const ClipData* clip;
    int trackIndex;
    bool loop;
    float timeScale = 1.0f;
    float mixDuration = 0.0f;
    double mixTime = 0.0;

    double position = 0.0;
    // Track time at which the current pass of a looping clip began.
    double loopStart = 0.0;
    // Events keyed exactly at the position fire on the next advance (start, jump, loop wrap).
    bool includePosition = true;
    bool completeFired = false;
    bool ended = false;
    // Bumped by jumps and loop changes so a running advance knows to stop.
    std::uint64_t interruptions = 0;

    double waitBeforeStart = 0.0;
    // A queued entry starts _delay seconds into the previous one, or (relative) that many seconds
    // after the previous one ends.
    double queueDelay = 0.0;
    bool delayIsRelative = true;
};

}  // namespace engine
