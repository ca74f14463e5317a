#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Bounds the switches of one update, should End callbacks keep queueing empty clips.
constexpr int MaxSwitchesPerUpdate = 64;
}  // namespace

void AnimationTrack::Replace(std::shared_ptr<TrackEntry> _next) {
    std::shared_ptr<TrackEntry> old = std::exchange(current, std::move(_next));
    mixingFrom = old && !old->IsWaiting() ? old : nullptr;
    if (current) current->mixTime = 0.0;
    if (!old) return;
    old->ended = true;
    old->End.Invoke(*old);
}

void AnimationTrack::Set(std::shared_ptr<TrackEntry> _entry) {
    for (const std::shared_ptr<TrackEntry>& dropped : std::exchange(queue, {})) dropped->ended = true;
    Replace(std::move(_entry));
}

void AnimationTrack::Add(std::shared_ptr<TrackEntry> _entry, float _delay) {
    if (!current) {
        _entry->waitBeforeStart = std::max(0.0f, _delay);
        Replace(std::move(_entry));
        return;
    }
    _entry->delayIsRelative = _delay <= 0.0f;
    _entry->queueDelay = _delay;
    queue.push_back(std::move(_entry));
}

void AnimationTrack::Clear() {
    Set(nullptr);
    mixingFrom = nullptr;
}

float AnimationTrack::MixAlpha() const {
    if (!current || !mixingFrom || current->mixDuration <= 0.0f) return 1.0f;
    return static_cast<float>(std::min(1.0, current->mixTime / current->mixDuration));
}

bool AnimationTrack::StartNext(TrackListener& _listener) {
    std::shared_ptr<TrackEntry> next = queue.front();
    queue.pop_front();
    Replace(std::move(next));
    return _listener.CanDispatch();
}

void AnimationTrack::Update(double _seconds, TrackListener& _listener) {
    if (mixingFrom) {
        mixingFrom->AdvanceSilently(_seconds);
        if (current) current->mixTime += _seconds;
        if (MixAlpha() >= 1.0f) mixingFrom = nullptr;
    }
    double remaining = _seconds;
    for (int switches = 0; current && switches < MaxSwitchesPerUpdate; ++switches) {
        const std::shared_ptr<TrackEntry> entry = current;
        if (entry->waitBeforeStart > 0.0) {
            if (remaining < entry->waitBeforeStart) {
                entry->waitBeforeStart -= remaining;
                return;
            }
            remaining -= entry->waitBeforeStart;
            entry->waitBeforeStart = 0.0;
        }
        const double target = entry->position + remaining * entry->timeScale;
        const std::shared_ptr<TrackEntry> next = queue.empty() ? nullptr : queue.front();
        const double startAt = next ? next->StartPositionAfter(*entry) : std::numeric_limits<double>::infinity();
        if (target < startAt) {
            entry->AdvanceTo(target, _listener);
            return;
        }
        double leftover = remaining;
        if (startAt > entry->position) {
            leftover = (target - startAt) / entry->timeScale;
            if (!entry->AdvanceTo(startAt, _listener)) return;
        }
        // A callback may have rearranged the track; the next frame picks up from there.
        if (current != entry || queue.empty() || queue.front() != next) return;
        if (!StartNext(_listener)) return;
        remaining = leftover;
    }
}

}  // namespace engine
