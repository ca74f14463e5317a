#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Drives a setter from a start value to an end value (float, Vec2 or Color). The start value is
// either given or read from the getter when the tween starts, after its delay. A path, when set,
// replaces the straight blend (shakes, punches and jumps are paths that wander around it).
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // The value at eased progress t of a pass from start to end.
    using Path = std::function<T(const T& _start, const T& _end, float _t)>;

    // Reads its start from the getter when it starts.
    ValueTween(Getter _getter, Setter _setter, T _end, double _duration)
        : Tween(Ease::OutQuad), getter(std::move(_getter)), setter(std::move(_setter)), end(_end), duration(std::max(0.0, _duration)) {
        SK_ASSERT(getter && setter, "a value tween needs a getter and a setter");
    }
    // Starts from the given value.
    ValueTween(Setter _setter, T _start, T _end, double _duration)
        : Tween(Ease::OutQuad), setter(std::move(_setter)), start(_start), end(_end), duration(std::max(0.0, _duration)), startKnown(true) {
        SK_ASSERT(setter, "a value tween needs a setter");
    }

    void SetPath(Path _path) { path = std::move(_path); }

    void SetRelative(bool _relative) override {
        SK_ASSERT(!HasStarted(), "a tween can only become relative before it starts");
        relative = _relative;
    }

    void MakeFrom(bool _relative) override {
        SK_ASSERT(!HasStarted() && !IsNested(), "a tween can only be reversed before it starts and outside a sequence");
        if (getter) {
            const T current = getter();
            start = _relative ? TweenValue<T>::Sum(current, end) : end;
            end = current;
        } else {
            std::swap(start, end);
        }
        startKnown = true;
        relative = false;
        if (TargetAlive()) setter(start);
    }

protected:
    double PassLength() const override { return duration; }

    void Startup() override {
        if (!startKnown) start = getter();
        if (relative) end = TweenValue<T>::Sum(start, end);
    }

    void MoveTimeline(double, double _to, double _runs, bool, bool) override {
        const float t = Eased(_to);
        if (!path) {
            setter(TweenValue<T>::Blend(start, end, t + static_cast<float>(_runs)));
            return;
        }
        const auto runs = static_cast<float>(_runs);
        setter(path(TweenValue<T>::Blend(start, end, runs), TweenValue<T>::Blend(start, end, runs + 1.0f), t));
    }

private:
    Getter getter;
    Setter setter;
    Path path;
    T start{};
    T end;
    double duration;
    bool startKnown = false;
    bool relative = false;
};

}  // namespace engine
