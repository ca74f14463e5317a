#pragma once

#include <deque>
#include <memory>

#include "engine/anim/TrackEntry.h"

namespace engine {

// One track of a SkeletalAnimation: the entry playing now, the entries queued after it, and the
// entry it is fading out from.
class AnimationTrack {
public:
    // Replaces whatever plays (its End fires) and drops the queue.
    void Set(std::shared_ptr<TrackEntry> _entry);
    // Queues after the last entry; on an empty track the entry plays at once after _delay seconds.
    // _delay ≤ 0 means "when the previous entry ends", shifted by _delay (earlier when negative).
    void Add(std::shared_ptr<TrackEntry> _entry, float _delay);
    // Ends the current entry and forgets the queue and the fade.
    void Clear();
    // Plays _seconds of track time (rig speed applied), switching to queued entries on the way.
    void Update(double _seconds, TrackListener& _listener);

    const std::shared_ptr<TrackEntry>& Current() const { return current; }
    // The entry being faded out, or null.
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom; }
    // How far the fade into the current entry has got, 1 when there is none.
    float MixAlpha() const;

private:
    // Makes the front of the queue current; false when the old entry's End callback stopped the rig.
    bool StartNext(TrackListener& _listener);
    void Replace(std::shared_ptr<TrackEntry> _next);

    std::shared_ptr<TrackEntry> current;
    std::shared_ptr<TrackEntry> mixingFrom;
    std::deque<std::shared_ptr<TrackEntry>> queue;
};

}  // namespace engine
