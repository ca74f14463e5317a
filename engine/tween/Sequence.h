#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks that plays, loops and dies as one tween. The
// tweens placed in it are owned by it (they leave the system's list) and keep their own ease
// and loops; a tween's delay moves its place later. A sequence is built before it starts: every
// placement asserts that neither the sequence nor the placed tween has started, that the tween
// is not in another sequence, and that it does not loop forever.
//
// Callbacks placed in the timeline fire when the play head passes them moving forward; a yoyo
// sequence plays its tweens back on the way back but fires no callbacks there. A tween whose own
// target is destroyed is skipped; the rest of the sequence plays on.
class Sequence final : public Tween {
public:
    Sequence();

    // Places the tween at the current end.
    void Append(const std::shared_ptr<Tween>& _tween);
    // Places the tween where the last appended or inserted tween, interval or callback started.
    void Join(const std::shared_ptr<Tween>& _tween);
    void Insert(float _atTime, const std::shared_ptr<Tween>& _tween);
    void AppendInterval(float _seconds);
    // Moves everything placed so far later by this many seconds.
    void PrependInterval(float _seconds);
    void AppendCallback(TweenCallback _callback);
    void InsertCallback(float _atTime, TweenCallback _callback);

protected:
    double PassLength() const override { return length; }
    void MoveTimeline(double _from, double _to, double _runs, bool _silent, bool _inclusiveFrom) override;
    void TerminateChildren(bool _notify) override;

private:
    struct Entry {
        double start = 0.0;
        double span = 0.0;
        std::shared_ptr<Tween> tween;
        std::shared_ptr<const TweenCallback> callback;
    };

    void AssertEditable() const;
    void Place(double _at, const std::shared_ptr<Tween>& _tween);
    void AddEntry(Entry _entry);

    // Sorted by start time; equal starts keep the order they were placed in.
    std::vector<Entry> entries;
    double length = 0.0;
    double lastPlacedAt = 0.0;
};

}  // namespace engine
