#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a looping tween starts its next loop: from the start again, back the way it came, or from
// where the last loop ended (each loop adding the whole change once more).
enum class LoopType { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;

// Base of every tween: a timeline of one or more passes ("loops") after an optional delay, with
// callbacks, a pause flag and an optional target object whose death ends the tween. Value tweens
// and sequences fill in what a pass drives. Tweens are made and owned by the TweenSystem and
// reached through weak TweenHandles.
//
// Callbacks run inside the frame's tween phase; when the tween is moved backwards (a yoyo
// sequence playing back) only OnUpdate runs. No callback runs once the target is destroyed.
class Tween {
public:
    static constexpr int InfiniteLoops = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease _ease);
    void SetEase(EaseFunction _ease);
    // Seconds before the tween starts (start values are read when it starts). Only before it starts.
    void SetDelay(float _seconds);
    // Plays _loops passes (InfiniteLoops or any negative count: forever; 0 counts as 1). Only
    // before the tween starts.
    void SetLoops(int _loops, LoopType _type = LoopType::Restart);
    // True: advance on real (unscaled) time, so it keeps playing at time scale 0.
    void SetUnscaled(bool _unscaled) { unscaled = _unscaled; }
    // Binds the tween to an object: once the object is destroyed the tween is killed without
    // running any callback. Null unbinds.
    void SetTarget(const Object* _target);
    // Value tweens only: the end value is an offset from the start value.
    virtual void SetRelative(bool _relative);
    // Value tweens only: plays from the given value to the current one, jumping there at once.
    virtual void MakeFrom(bool _relative);

    void SetOnStart(TweenCallback _callback);
    void SetOnUpdate(TweenCallback _callback);
    void SetOnStepComplete(TweenCallback _callback);
    void SetOnComplete(TweenCallback _callback);
    void SetOnKill(TweenCallback _callback);

    // Ends the tween; with _complete it first jumps to its end and runs the completion callbacks.
    // OnKill runs either way. Ignored for a tween inside a sequence (the sequence owns it).
    void Kill(bool _complete = false);
    // Jumps to the end (skipping any delay), runs OnStepComplete/OnComplete, then kills the tween.
    // A tween that loops forever has no end: returns false and keeps playing.
    bool Complete();
    void Pause();
    void Play();
    void TogglePause();

    // Alive: not killed (completing kills a top-level tween) and its target, if any, not destroyed.
    bool IsActive() const { return !killed && TargetAlive(); }
    bool IsPlaying() const { return IsActive() && !paused && !complete; }
    bool IsPaused() const { return paused; }
    bool HasStarted() const { return started; }
    bool IsNested() const { return nested; }
    bool IsUnscaled() const { return unscaled; }
    bool IsInfinite() const { return loops == InfiniteLoops; }
    bool TargetAlive() const { return !targetLife || targetLife->alive; }
    // Whether the tween is bound to this (live) object.
    bool HasTarget(const Object* _object) const { return targetLife && targetLife->alive && target == _object; }

    // Seconds played since the delay ended: over all loops, or within the current loop.
    float Elapsed(bool _includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity when looping forever); the delay not included.
    float Duration(bool _includeLoops = true) const;
    float Delay() const { return static_cast<float>(delay); }
    int Loops() const { return loops; }
    int CompletedLoops() const;

protected:
    explicit Tween(Ease _defaultEase) : ease(_defaultEase) {}

    // Seconds of one pass.
    virtual double PassLength() const = 0;
    // Runs once, when the tween first starts: reads lazy start values.
    virtual void Startup() {}
    // Moves the pass from one progress to another (both in [0, 1], already turned round on a
    // yoyo's way back). _runs counts how many whole changes incremental loops have added so far.
    // Silent moves run no callbacks; _inclusiveFrom marks the first move of a pass, so a callback
    // sitting exactly at the start fires.
    virtual void MoveTimeline(double _from, double _to, double _runs, bool _silent, bool _inclusiveFrom) = 0;
    // Lets a sequence end the tweens it owns along with itself.
    virtual void TerminateChildren(bool _notify) {}

    float Eased(double _fraction) const;
    // Runs a callback slot unless the target is gone; a failing callback is reported and skipped.
    void Fire(const std::shared_ptr<const TweenCallback>& _callback) const;
    bool IsKilled() const { return killed; }
    bool IsYoyo() const { return loopType == LoopType::Yoyo; }
    bool IsIncremental() const { return loopType == LoopType::Incremental; }
    // How many whole changes one complete run of this tween leaves behind (for incremental parents).
    double RunFactor() const;

private:
    friend class TweenSystem;
    friend class Sequence;

    enum class Direction { Forward, Backward };

    double TotalLength() const;
    double Position() const;
    bool IsLastPass() const { return loops != InfiniteLoops && pass + 1 >= loops; }
    double Fraction(std::int64_t _pass, double _local) const;
    double Runs(std::int64_t _pass) const;

    // Advances a top-level tween by a frame's seconds, minding its delay.
    void Advance(double _seconds);
    // Moves to a position (seconds into the loops), walking pass by pass.
    void DriveTo(double _target, double _runs, bool _silent, Direction _direction);
    bool Forward(double _target, bool _silent);
    void SkipAhead(double _target);
    void Backward(double _target, bool _silent);
    bool ZeroLengthForward(bool _silent);
    void ZeroLengthBackward(bool _silent);
    // Drives a top-level tween, turning a failure into a silent kill.
    void DriveSafely(double _seconds, bool _isAdvance);
    void CompleteNow();
    void Terminate(bool _notify);
    bool IgnoredBecauseNested(const char* _operation) const;

    Ease ease;
    EaseFunction customEase;
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::shared_ptr<const Lifeline> targetLife;
    const Object* target = nullptr;

    std::shared_ptr<const TweenCallback> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Where the tween stands: pass index and seconds into it. passEntered is false before the
    // first move of a pass (and after rewinding to the very start).
    std::int64_t pass = 0;
    double passTime = 0.0;
    bool passEntered = false;
    double runsBase = 0.0;
    double delayElapsed = 0.0;
    bool delayDone = false;

    bool started = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;
    // A top-level tween is being driven; Complete() inside its own callbacks waits for the walk.
    bool busy = false;
    bool completeRequested = false;
    bool registered = false;
    std::uint64_t bornFrame = 0;
};

}  // namespace engine
