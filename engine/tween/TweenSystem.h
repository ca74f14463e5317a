#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// The world's tweens. Every top-level tween advances once per frame, after Update and the
// routines, in creation order, by the frame's scaled delta (or the real one for unscaled tweens).
// A tween first advances in the frame after the one that created it, like a routine's first
// wait: one made during a frame (in Update, or in another tween's callback) holds still until the
// next frame, so a one-second tween made before frame 1 ends on frame 60.
//
// Targets: a tween bound to an object (SetTarget, or the target argument below) is killed, without
// callbacks, in the first tween phase after the object is destroyed. Operations by target act on
// top-level tweens only; tweens inside a sequence follow their sequence.
class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& _world) {}
    ~TweenSystem() override = default;

    // The tween system of the current world.
    static TweenSystem& Current() { return World::Current().System<TweenSystem>(); }

    // Tweens from the getter's value when the tween starts (after its delay) to _end.
    template <class T>
    TweenHandle To(const Object* _target, std::type_identity_t<std::function<T()>> _getter,
                   std::type_identity_t<std::function<void(T)>> _setter, T _end, float _duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(_getter), std::move(_setter), _end, _duration), _target);
    }
    // Tweens from a given start value to _end.
    template <class T>
    TweenHandle FromTo(const Object* _target, std::type_identity_t<std::function<void(T)>> _setter, T _start, T _end,
                       float _duration) {
        return Add(std::make_shared<ValueTween<T>>(std::move(_setter), _start, _end, _duration), _target);
    }
    // An empty sequence to build with Append, Join, Insert and the rest.
    SequenceHandle CreateSequence(const Object* _target = nullptr);
    // Takes a tween built elsewhere (the shortcuts' path tweens) into the system.
    TweenHandle Add(std::shared_ptr<Tween> _tween, const Object* _target);

    // Each returns how many tweens bound to the target it affected.
    int Kill(const Object* _target, bool _complete = false);
    int Complete(const Object* _target);
    int Pause(const Object* _target);
    int Play(const Object* _target);
    int TogglePause(const Object* _target);
    bool IsTweening(const Object* _target) const;
    void KillAll(bool _complete = false);
    // Top-level tweens still alive.
    int ActiveCount() const;

    void OnPhase(FramePhase _phase) override;

private:
    void AdvanceAll();
    template <class Action>
    int ForEachOf(const Object* _target, Action&& _action);

    std::vector<std::shared_ptr<Tween>> tweens;
    // Counts frames; a tween born in the current count waits for the next.
    std::uint64_t frame = 0;
};

}  // namespace engine
