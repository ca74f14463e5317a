#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A looping clip far shorter than a frame would otherwise fire its events thousands of times in
// one frame; past this many passes the rest of the frame is skipped without events.
constexpr int MaxLoopPassesPerAdvance = 256;
}  // namespace

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> _data, const ClipData& _clip, int _trackIndex, bool _loop)
    : data(std::move(_data)), clip(&_clip), trackIndex(_trackIndex), loop(_loop) {}

void TrackEntry::SetLoop(bool _loop) {
    if (loop == _loop) return;
    loop = _loop;
    AlignLoopStart();
    ++interruptions;
}

void TrackEntry::SetTrackTime(float _seconds) {
    position = std::max(0.0, static_cast<double>(_seconds));
    AlignLoopStart();
    includePosition = true;
    completeFired = false;
    ++interruptions;
}

float TrackEntry::AnimationTime() const {
    const double d = clip->Duration();
    if (d <= 0.0) return 0.0f;
    if (!loop) return static_cast<float>(std::min(position, d));
    return static_cast<float>(std::clamp(position - loopStart, 0.0, d));
}

void TrackEntry::AlignLoopStart() {
    const double d = clip->Duration();
    if (!loop || d <= 0.0) {
        loopStart = 0.0;
        return;
    }
    loopStart = std::floor(position / d) * d;
    // Rounding may leave the division a hair off a whole pass.
    if (position - loopStart >= d) loopStart += d;
    if (position < loopStart) loopStart -= d;
}

bool TrackEntry::StillPlaying(std::uint64_t _serial, const TrackListener& _listener) const {
    return _listener.CanDispatch() && !ended && interruptions == _serial;
}

bool TrackEntry::FireEvents(double _clipFrom, double _clipTo, bool _inclusive, std::uint64_t _serial,
                            TrackListener& _listener) {
    const double base = position - _clipFrom;
    for (const ClipEvent& e : clip->Events()) {
        const double t = e.time;
        if (t < _clipFrom || (t == _clipFrom && !_inclusive)) continue;
        if (t > _clipTo) break;
        position = base + t;
        // A jump or a replacement inside a handler stops the events after this one; this one still
        // reaches the rig-wide listeners unless the rig itself is gone.
        KeyedEvent.Invoke(*this, e);
        if (!_listener.CanDispatch()) return false;
        _listener.OnKeyedEvent(*this, e);
        if (!StillPlaying(_serial, _listener)) return false;
    }
    return true;
}

bool TrackEntry::AdvanceTo(double _to, TrackListener& _listener) {
    const std::uint64_t serial = interruptions;
    const double d = clip->Duration();
    if (!loop || d <= 0.0) {
        const double from = position;
        if (from <= d && !FireEvents(from, std::min(_to, d), includePosition, serial, _listener)) return false;
        position = std::max(from, _to);
        includePosition = false;
        if (completeFired || position < d) return true;
        completeFired = true;
        Complete.Invoke(*this);
        return StillPlaying(serial, _listener);
    }
    for (int pass = 0;; ++pass) {
        if (pass == MaxLoopPassesPerAdvance) {
            Log::WarningOnce("anim.loop-passes", "a looping clip is too short for the frame; skipping its passes");
            position = _to;
            AlignLoopStart();
            includePosition = false;
            return true;
        }
        const double passEnd = loopStart + d;
        const double from = position - loopStart;
        if (_to < passEnd) {
            if (!FireEvents(from, _to - loopStart, includePosition, serial, _listener)) return false;
            position = _to;
            includePosition = false;
            return true;
        }
        if (!FireEvents(from, d, includePosition, serial, _listener)) return false;
        position = passEnd;
        loopStart = passEnd;
        includePosition = true;
        Complete.Invoke(*this);
        if (!StillPlaying(serial, _listener)) return false;
        if (_to == passEnd) return true;
    }
}

void TrackEntry::AdvanceSilently(double _seconds) {
    position += _seconds * timeScale;
    AlignLoopStart();
}

double TrackEntry::StartPositionAfter(const TrackEntry& _previous) const {
    if (!delayIsRelative) return queueDelay;
    const double d = _previous.clip->Duration();
    double end = _previous.position;
    if (d > 0.0) end = _previous.loop ? _previous.loopStart + d : d;
    return end + queueDelay - mixDuration;
}

}  // namespace engine
