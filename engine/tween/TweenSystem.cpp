#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/time/Time.h"

namespace engine {

SequenceHandle TweenSystem::CreateSequence(const Object* _target) {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence, _target);
    return SequenceHandle(sequence);
}

TweenHandle TweenSystem::Add(std::shared_ptr<Tween> _tween, const Object* _target) {
    SK_ASSERT(_tween && !_tween->registered, "a tween can be handed to the tween system only once");
    _tween->registered = true;
    _tween->bornFrame = frame;
    if (_target) _tween->SetTarget(_target);
    tweens.push_back(_tween);
    return TweenHandle(_tween);
}

template <class Action>
int TweenSystem::ForEachOf(const Object* _target, Action&& _action) {
    int affected = 0;
    // By index over a snapshot of the count: callbacks may add tweens while this runs.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens[i];
        if (tween->killed || tween->nested || !tween->HasTarget(_target)) continue;
        _action(*tween);
        ++affected;
    }
    return affected;
}

int TweenSystem::Kill(const Object* _target, bool _complete) {
    return ForEachOf(_target, [&](Tween& _t) { _t.Kill(_complete); });
}

int TweenSystem::Complete(const Object* _target) {
    return ForEachOf(_target, [](Tween& _t) { _t.Complete(); });
}

int TweenSystem::Pause(const Object* _target) {
    return ForEachOf(_target, [](Tween& _t) { _t.Pause(); });
}

int TweenSystem::Play(const Object* _target) {
    return ForEachOf(_target, [](Tween& _t) { _t.Play(); });
}

int TweenSystem::TogglePause(const Object* _target) {
    return ForEachOf(_target, [](Tween& _t) { _t.TogglePause(); });
}

bool TweenSystem::IsTweening(const Object* _target) const {
    return std::any_of(tweens.begin(), tweens.end(),
                       [&](const auto& _t) { return !_t->killed && !_t->nested && _t->HasTarget(_target); });
}

void TweenSystem::KillAll(bool _complete) {
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens[i];
        if (!tween->nested) tween->Kill(_complete);
    }
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens.begin(), tweens.end(), [](const auto& _t) { return !_t->nested && _t->IsActive(); }));
}

void TweenSystem::OnPhase(FramePhase _phase) {
    if (_phase == FramePhase::BeginFrame) ++frame;
    if (_phase == FramePhase::AfterRoutines) AdvanceAll();
}

void TweenSystem::AdvanceAll() {
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens[i];
        if (tween->killed || tween->nested || tween->bornFrame >= frame) continue;
        if (!tween->TargetAlive()) {
            tween->Terminate(false);
            continue;
        }
        if (tween->paused) continue;
        tween->DriveSafely(tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime(), true);
        if (tween->killed) continue;
        if (tween->completeRequested) tween->CompleteNow();
        else if (tween->complete) tween->Terminate(true);
    }
    std::erase_if(tweens, [](const auto& _t) { return _t->killed || _t->nested; });
}

}  // namespace engine
