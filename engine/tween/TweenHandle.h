#pragma once

#include <memory>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// The settings, controls and queries shared by tween and sequence handles. A handle is weak: once
// the tween is dead (completed, killed, or its target destroyed) it reads as inactive and every
// operation on it does nothing. Settings chain: `handle.SetEase(Ease::OutBack).SetUnscaled(true)`.
template <class Self>
class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::weak_ptr<Tween> _tween) : tween(std::move(_tween)) {}

    Self& SetEase(Ease _ease) { return Apply([&](Tween& _t) { _t.SetEase(_ease); }); }
    Self& SetEase(EaseFunction _ease) { return Apply([&](Tween& _t) { _t.SetEase(std::move(_ease)); }); }
    Self& SetDelay(float _seconds) { return Apply([&](Tween& _t) { _t.SetDelay(_seconds); }); }
    Self& SetLoops(int _loops, LoopType _type = LoopType::Restart) {
        return Apply([&](Tween& _t) { _t.SetLoops(_loops, _type); });
    }
    // True: the tween runs on real time and keeps playing while the game is paused (time scale 0).
    Self& SetUnscaled(bool _unscaled = true) { return Apply([&](Tween& _t) { _t.SetUnscaled(_unscaled); }); }
    Self& SetTarget(const Object* _target) { return Apply([&](Tween& _t) { _t.SetTarget(_target); }); }
    Self& SetRelative(bool _relative = true) { return Apply([&](Tween& _t) { _t.SetRelative(_relative); }); }
    // Plays from the value given as end to the current value, jumping to it at once.
    Self& From(bool _relative = false) { return Apply([&](Tween& _t) { _t.MakeFrom(_relative); }); }

    Self& OnStart(TweenCallback _callback) { return Apply([&](Tween& _t) { _t.SetOnStart(std::move(_callback)); }); }
    Self& OnUpdate(TweenCallback _callback) { return Apply([&](Tween& _t) { _t.SetOnUpdate(std::move(_callback)); }); }
    Self& OnStepComplete(TweenCallback _callback) {
        return Apply([&](Tween& _t) { _t.SetOnStepComplete(std::move(_callback)); });
    }
    Self& OnComplete(TweenCallback _callback) {
        return Apply([&](Tween& _t) { _t.SetOnComplete(std::move(_callback)); });
    }
    Self& OnKill(TweenCallback _callback) { return Apply([&](Tween& _t) { _t.SetOnKill(std::move(_callback)); }); }

    void Kill(bool _complete = false) const {
        if (auto t = tween.lock()) t->Kill(_complete);
    }
    // False when there is nothing to complete (dead, or looping forever).
    bool Complete() const {
        auto t = tween.lock();
        return t && t->IsActive() && t->Complete();
    }
    void Pause() const {
        if (auto t = tween.lock()) t->Pause();
    }
    void Play() const {
        if (auto t = tween.lock()) t->Play();
    }
    void TogglePause() const {
        if (auto t = tween.lock()) t->TogglePause();
    }

    bool IsActive() const {
        auto t = tween.lock();
        return t && t->IsActive();
    }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const {
        auto t = tween.lock();
        return t && t->IsPlaying();
    }
    float Elapsed(bool _includeLoops = true) const {
        auto t = tween.lock();
        return t ? t->Elapsed(_includeLoops) : 0.0f;
    }
    float Duration(bool _includeLoops = true) const {
        auto t = tween.lock();
        return t ? t->Duration(_includeLoops) : 0.0f;
    }
    int CompletedLoops() const {
        auto t = tween.lock();
        return t ? t->CompletedLoops() : 0;
    }
    // Forgets the tween (it plays on).
    void Reset() { tween.reset(); }

    std::shared_ptr<Tween> Lock() const { return tween.lock(); }

protected:
    template <class Edit>
    Self& Apply(Edit&& _edit) {
        if (auto t = tween.lock(); t && t->IsActive()) _edit(*t);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Tween> tween;
};

class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    using TweenHandleBase::TweenHandleBase;
};

// A handle to a sequence: builds it (before it starts) and controls it like any tween.
class SequenceHandle : public TweenHandleBase<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& _sequence) : TweenHandleBase(_sequence) {}

    operator TweenHandle() const { return TweenHandle(tween); }

    SequenceHandle& Append(const TweenHandle& _tween) { return Edit([&](Sequence& _s) { _s.Append(Required(_tween)); }); }
    SequenceHandle& Join(const TweenHandle& _tween) { return Edit([&](Sequence& _s) { _s.Join(Required(_tween)); }); }
    SequenceHandle& Insert(float _atTime, const TweenHandle& _tween) {
        return Edit([&](Sequence& _s) { _s.Insert(_atTime, Required(_tween)); });
    }
    SequenceHandle& AppendInterval(float _seconds) { return Edit([&](Sequence& _s) { _s.AppendInterval(_seconds); }); }
    SequenceHandle& PrependInterval(float _seconds) { return Edit([&](Sequence& _s) { _s.PrependInterval(_seconds); }); }
    SequenceHandle& AppendCallback(TweenCallback _callback) {
        return Edit([&](Sequence& _s) { _s.AppendCallback(std::move(_callback)); });
    }
    SequenceHandle& InsertCallback(float _atTime, TweenCallback _callback) {
        return Edit([&](Sequence& _s) { _s.InsertCallback(_atTime, std::move(_callback)); });
    }

private:
    static std::shared_ptr<Tween> Required(const TweenHandle& _tween) {
        std::shared_ptr<Tween> t = _tween.Lock();
        SK_ASSERT(t && t->IsActive(), "placed a dead tween in a sequence");
        return t;
    }
    template <class Change>
    SequenceHandle& Edit(Change&& _change) {
        return Apply([&](Tween& _t) { _change(static_cast<Sequence&>(_t)); });
    }
};

}  // namespace engine
