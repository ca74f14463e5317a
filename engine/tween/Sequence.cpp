#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Assert.h"

namespace engine {

Sequence::Sequence() : Tween(Ease::Linear) {}

void Sequence::AssertEditable() const {
    SK_ASSERT(!HasStarted() && !IsNested() && !IsKilled(),
              "a sequence can only be built before it starts and before it is placed in another sequence");
}

void Sequence::Append(const std::shared_ptr<Tween>& _tween) {
    AssertEditable();
    lastPlacedAt = length;
    Place(length, _tween);
}

void Sequence::Join(const std::shared_ptr<Tween>& _tween) {
    AssertEditable();
    Place(lastPlacedAt, _tween);
}

void Sequence::Insert(float _atTime, const std::shared_ptr<Tween>& _tween) {
    AssertEditable();
    lastPlacedAt = std::max(0.0, static_cast<double>(_atTime));
    Place(lastPlacedAt, _tween);
}

void Sequence::AppendInterval(float _seconds) {
    AssertEditable();
    lastPlacedAt = length;
    length += std::max(0.0, static_cast<double>(_seconds));
}

void Sequence::PrependInterval(float _seconds) {
    AssertEditable();
    const double shift = std::max(0.0, static_cast<double>(_seconds));
    for (Entry& entry : entries) entry.start += shift;
    length += shift;
    lastPlacedAt = 0.0;
}

void Sequence::AppendCallback(TweenCallback _callback) {
    AssertEditable();
    lastPlacedAt = length;
    AddEntry({length, 0.0, nullptr, std::make_shared<const TweenCallback>(std::move(_callback))});
}

void Sequence::InsertCallback(float _atTime, TweenCallback _callback) {
    AssertEditable();
    lastPlacedAt = std::max(0.0, static_cast<double>(_atTime));
    AddEntry({lastPlacedAt, 0.0, nullptr, std::make_shared<const TweenCallback>(std::move(_callback))});
}

void Sequence::Place(double _at, const std::shared_ptr<Tween>& _tween) {
    SK_ASSERT(_tween, "placed an empty tween in a sequence");
    SK_ASSERT(_tween.get() != this, "a sequence cannot contain itself");
    SK_ASSERT(!_tween->HasStarted() && !_tween->IsNested() && !_tween->IsKilled(),
              "only a fresh tween (not started, not killed, in no other sequence) can join a sequence");
    SK_ASSERT(!_tween->IsInfinite(), "a tween that loops forever has no end and cannot join a sequence");
    _tween->nested = true;
    _tween->delayDone = true;
    const double start = _at + _tween->delay;
    AddEntry({start, _tween->TotalLength(), _tween, nullptr});
}

void Sequence::AddEntry(Entry _entry) {
    length = std::max(length, _entry.start + _entry.span);
    const auto at = std::upper_bound(entries.begin(), entries.end(), _entry.start,
                                     [](double _start, const Entry& _e) { return _start < _e.start; });
    entries.insert(at, std::move(_entry));
}

void Sequence::MoveTimeline(double _from, double _to, double _runs, bool _silent, bool _inclusiveFrom) {
    const double from = length * Eased(_from);
    const double to = length * Eased(_to);
    if (to >= from) {
        for (const Entry& entry : entries) {
            if (IsKilled()) return;
            if (entry.start > to) break;
            if (entry.callback) {
                const bool passed = _inclusiveFrom ? entry.start >= from : entry.start > from;
                if (passed && !_silent) Fire(entry.callback);
                continue;
            }
            if (!entry.tween->TargetAlive()) continue;
            entry.tween->DriveTo(std::min(to - entry.start, entry.span), _runs, _silent, Direction::Forward);
        }
        return;
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (IsKilled()) return;
        if (!it->tween || !it->tween->HasStarted() || !it->tween->TargetAlive()) continue;
        it->tween->DriveTo(std::clamp(to - it->start, 0.0, it->span), _runs, _silent, Direction::Backward);
    }
}

void Sequence::TerminateChildren(bool _notify) {
    for (const Entry& entry : entries)
        if (entry.tween) entry.tween->Terminate(_notify);
}

}  // namespace engine
