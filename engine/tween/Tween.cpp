#include "engine/tween/Tween.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Frame deltas are floats summed into doubles; positions this close to a pass end count as there.
constexpr double Epsilon = 1e-6;
// Beyond this many passes in one move the rest are skipped, so a tiny loop cannot stall a frame.
constexpr double MaxPassesPerMove = 256.0;

std::shared_ptr<const TweenCallback> MakeSlot(TweenCallback _callback) {
    if (!_callback) return nullptr;
    return std::make_shared<const TweenCallback>(std::move(_callback));
}

}  // namespace

void Tween::SetEase(Ease _ease) {
    ease = _ease;
    customEase = nullptr;
}

void Tween::SetEase(EaseFunction _ease) { customEase = std::move(_ease); }

void Tween::SetDelay(float _seconds) {
    SK_ASSERT(!started && !nested, "a tween's delay can only change before it starts and outside a sequence");
    delay = std::max(0.0, static_cast<double>(_seconds));
}

void Tween::SetLoops(int _loops, LoopType _type) {
    SK_ASSERT(!started && !nested, "a tween's loops can only change before it starts and outside a sequence");
    loops = _loops < 0 ? InfiniteLoops : std::max(1, _loops);
    loopType = _type;
}

void Tween::SetTarget(const Object* _target) {
    target = _target;
    targetLife = _target ? _target->GetLifeline() : nullptr;
}

void Tween::SetRelative(bool) { SK_ASSERT(false, "only value tweens can be relative"); }

void Tween::MakeFrom(bool) { SK_ASSERT(false, "only value tweens can play from a value"); }

void Tween::SetOnStart(TweenCallback _callback) { onStart = MakeSlot(std::move(_callback)); }
void Tween::SetOnUpdate(TweenCallback _callback) { onUpdate = MakeSlot(std::move(_callback)); }
void Tween::SetOnStepComplete(TweenCallback _callback) { onStepComplete = MakeSlot(std::move(_callback)); }
void Tween::SetOnComplete(TweenCallback _callback) { onComplete = MakeSlot(std::move(_callback)); }
void Tween::SetOnKill(TweenCallback _callback) { onKill = MakeSlot(std::move(_callback)); }

bool Tween::IgnoredBecauseNested(const char* _operation) const {
    if (!nested) return false;
    Log::WarningOnce(std::string("tween.nested.") + _operation,
                     std::string(_operation) + " on a tween inside a sequence is ignored: control the sequence");
    return true;
}

void Tween::Kill(bool _complete) {
    if (killed || IgnoredBecauseNested("Kill")) return;
    if (_complete && !IsInfinite()) {
        if (busy) {
            completeRequested = true;
            return;
        }
        CompleteNow();
        return;
    }
    Terminate(true);
}

bool Tween::Complete() {
    if (killed || IsInfinite() || IgnoredBecauseNested("Complete")) return false;
    if (busy) {
        completeRequested = true;
        return true;
    }
    CompleteNow();
    return true;
}

void Tween::Pause() {
    if (!IgnoredBecauseNested("Pause")) paused = true;
}

void Tween::Play() {
    if (!IgnoredBecauseNested("Play")) paused = false;
}

void Tween::TogglePause() {
    if (!IgnoredBecauseNested("TogglePause")) paused = !paused;
}

float Tween::Elapsed(bool _includeLoops) const {
    return static_cast<float>(_includeLoops ? Position() : passTime);
}

float Tween::Duration(bool _includeLoops) const {
    return static_cast<float>(_includeLoops ? TotalLength() : PassLength());
}

int Tween::CompletedLoops() const {
    if (!started) return 0;
    const bool passDone = passEntered && passTime >= PassLength();
    return static_cast<int>(pass + (passDone ? 1 : 0));
}

float Tween::Eased(double _fraction) const {
    const auto t = static_cast<float>(std::clamp(_fraction, 0.0, 1.0));
    return customEase ? customEase(t) : EaseValue(ease, t);
}

void Tween::Fire(const std::shared_ptr<const TweenCallback>& _callback) const {
    if (!_callback || !TargetAlive()) return;
    // Hold the slot: the callback may replace itself or kill this tween while it runs.
    const std::shared_ptr<const TweenCallback> keep = _callback;
    try {
        (*keep)();
    } catch (const std::exception& e) {
        Log::Error("a tween callback failed: {}", e.what());
    }
}

double Tween::RunFactor() const {
    if (IsIncremental()) return loops;
    if (IsYoyo()) return loops % 2;
    return 1.0;
}

double Tween::TotalLength() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return PassLength() * loops;
}

double Tween::Position() const {
    return started ? static_cast<double>(pass) * PassLength() + passTime : 0.0;
}

double Tween::Fraction(std::int64_t _pass, double _local) const {
    const double length = PassLength();
    const double fraction = length > Epsilon ? _local / length : 1.0;
    return IsYoyo() && _pass % 2 == 1 ? 1.0 - fraction : fraction;
}

double Tween::Runs(std::int64_t _pass) const {
    return runsBase * RunFactor() + (IsIncremental() ? static_cast<double>(_pass) : 0.0);
}

void Tween::Advance(double _seconds) {
    if (!delayDone) {
        delayElapsed += _seconds;
        if (delayElapsed + Epsilon < delay) return;
        _seconds = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
        delayDone = true;
    }
    DriveTo(Position() + _seconds, 0.0, false, Direction::Forward);
}

void Tween::DriveTo(double _target, double _runs, bool _silent, Direction _direction) {
    runsBase = _runs;
    if (!started) {
        started = true;
        Startup();
        if (!_silent) Fire(onStart);
        if (killed) return;
    }
    const double total = TotalLength();
    if (_target > total - Epsilon) _target = total;
    if (_target < Epsilon) _target = 0.0;
    const double now = Position();

    bool finished = false;
    if (_direction == Direction::Forward) {
        if (_target <= now && passEntered) return;
        finished = Forward(_target, _silent);
    } else {
        // Landing back on the very start rewinds to "not entered", so the start plays again.
        if (_target > now || (_target == now && (_target > 0.0 || !passEntered))) return;
        Backward(_target, _silent);
    }
    if (killed || _silent) return;
    Fire(onUpdate);
    if (finished && !killed) Fire(onComplete);
}

bool Tween::Forward(double _target, bool _silent) {
    const double length = PassLength();
    if (length <= Epsilon) return ZeroLengthForward(_silent);
    if ((_target - Position()) / length > MaxPassesPerMove) SkipAhead(_target);
    if (killed) return false;
    for (;;) {
        if (passEntered && passTime >= length) {
            if (IsLastPass() || _target <= static_cast<double>(pass + 1) * length) return false;
            ++pass;
            passTime = 0.0;
            passEntered = false;
            const double previousEnd = Fraction(pass - 1, length), start = Fraction(pass, 0.0);
            if (previousEnd != start) MoveTimeline(previousEnd, start, Runs(pass), true, false);
            if (killed) return false;
        }
        double local = std::min(_target - static_cast<double>(pass) * length, length);
        if (length - local < Epsilon) local = length;
        const bool inclusive = !passEntered;
        MoveTimeline(Fraction(pass, passTime), Fraction(pass, local), Runs(pass), _silent, inclusive);
        passTime = local;
        passEntered = true;
        if (killed) return false;
        if (passTime >= length) {
            if (!_silent) Fire(onStepComplete);
            if (killed) return false;
            if (IsLastPass()) {
                complete = true;
                return true;
            }
        }
        if (_target <= static_cast<double>(pass + 1) * length) return false;
    }
}

void Tween::SkipAhead(double _target) {
    const double length = PassLength();
    // Land a pass or two short of the target, so the last passes (and their callbacks) still play.
    auto to = static_cast<std::int64_t>(_target / length) - 1;
    if (!IsInfinite()) to = std::min<std::int64_t>(to, loops - 1);
    if (to <= pass) return;
    Log::WarningOnce("tween.skip", "a tween loops faster than frames can show it: skipped some of its loops");
    const double from = Fraction(pass, passEntered ? passTime : 0.0);
    pass = to;
    passTime = 0.0;
    passEntered = false;
    MoveTimeline(from, Fraction(pass, 0.0), Runs(pass), true, false);
}

void Tween::Backward(double _target, bool _silent) {
    const double length = PassLength();
    complete = false;
    if (length <= Epsilon) {
        ZeroLengthBackward(_silent);
        return;
    }
    for (;;) {
        if (passTime <= 0.0) {
            if (pass == 0 || _target >= static_cast<double>(pass) * length) break;
            --pass;
            passTime = length;
            const double nextStart = Fraction(pass + 1, 0.0), end = Fraction(pass, length);
            if (nextStart != end) MoveTimeline(nextStart, end, Runs(pass), true, false);
            if (killed) return;
        }
        double local = std::max(_target - static_cast<double>(pass) * length, 0.0);
        if (local < Epsilon) local = 0.0;
        MoveTimeline(Fraction(pass, passTime), Fraction(pass, local), Runs(pass), _silent, false);
        passTime = local;
        if (killed) return;
        if (_target >= static_cast<double>(pass) * length) break;
    }
    passEntered = passTime > 0.0 || pass > 0;
}

bool Tween::ZeroLengthForward(bool _silent) {
    // A pass of no length cannot repeat: the tween lands on the end of its last pass at once.
    pass = IsInfinite() ? 0 : loops - 1;
    const bool back = IsYoyo() && pass % 2 == 1;
    MoveTimeline(back ? 1.0 : 0.0, back ? 0.0 : 1.0, Runs(pass), _silent, !passEntered);
    passTime = 0.0;
    passEntered = true;
    if (killed) return false;
    if (!_silent) Fire(onStepComplete);
    if (killed) return false;
    complete = true;
    return true;
}

void Tween::ZeroLengthBackward(bool _silent) {
    const bool back = IsYoyo() && pass % 2 == 1;
    pass = 0;
    MoveTimeline(back ? 0.0 : 1.0, 0.0, Runs(0), _silent, false);
    passTime = 0.0;
    passEntered = false;
}

void Tween::DriveSafely(double _seconds, bool _isAdvance) {
    busy = true;
    try {
        if (_isAdvance) Advance(_seconds);
        else DriveTo(_seconds, 0.0, false, Direction::Forward);
    } catch (const std::exception& e) {
        Log::Error("a tween failed and was killed: {}", e.what());
        Terminate(false);
    }
    busy = false;
}

void Tween::CompleteNow() {
    completeRequested = false;
    if (!TargetAlive()) {
        Terminate(false);
        return;
    }
    delayElapsed = delay;
    delayDone = true;
    DriveSafely(TotalLength(), false);
    completeRequested = false;
    Terminate(true);
}

void Tween::Terminate(bool _notify) {
    if (killed) return;
    killed = true;
    TerminateChildren(_notify);
    if (_notify) Fire(onKill);
}

}  // namespace engine
