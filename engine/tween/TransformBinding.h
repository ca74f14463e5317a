#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// A getter and setter pair over one property of a transform, reaching it through its object's
// weak handle, so a call after the object's death does nothing. Used by the transform shortcuts.
template <class T>
struct TransformBinding {
    using Read = T (*)(const Transform&);
    using Write = void (*)(Transform&, T);

    TransformBinding(Transform& _transform, Read _read, Write _write)
        : owner(&_transform.gameObject()), read(_read), write(_write) {}

    // A tween of the property from its value at start to _end.
    std::shared_ptr<ValueTween<T>> MakeTween(T _end, float _duration) const {
        auto getter = [owner = owner, read = read]() -> T { return owner ? read(owner->transform()) : T{}; };
        auto setter = [owner = owner, write = write](T _value) {
            if (GameObject* o = owner.Get()) write(o->transform(), _value);
        };
        return std::make_shared<ValueTween<T>>(getter, setter, _end, _duration);
    }
    // Hands the tween to the object's world, bound to the object.
    TweenHandle Add(std::shared_ptr<Tween> _tween) const {
        return owner->GetWorld().template System<TweenSystem>().Add(std::move(_tween), owner.Get());
    }

    Ref<GameObject> owner;
    Read read;
    Write write;
};

inline TransformBinding<Vec2> BindPosition(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.GetPosition(); }, [](Transform& _x, Vec2 _v) { _x.SetPosition(_v); }};
}
inline TransformBinding<float> BindPositionX(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.GetPosition().x; },
            [](Transform& _x, float _v) { _x.SetPosition({_v, _x.GetPosition().y}); }};
}
inline TransformBinding<float> BindPositionY(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.GetPosition().y; },
            [](Transform& _x, float _v) { _x.SetPosition({_x.GetPosition().x, _v}); }};
}
inline TransformBinding<Vec2> BindLocalPosition(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.localPosition; }, [](Transform& _x, Vec2 _v) { _x.localPosition = _v; }};
}
inline TransformBinding<float> BindLocalX(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.localPosition.x; },
            [](Transform& _x, float _v) { _x.localPosition.x = _v; }};
}
inline TransformBinding<float> BindLocalY(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.localPosition.y; },
            [](Transform& _x, float _v) { _x.localPosition.y = _v; }};
}
inline TransformBinding<Vec2> BindLocalScale(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.localScale; }, [](Transform& _x, Vec2 _v) { _x.localScale = _v; }};
}
inline TransformBinding<float> BindRotation(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.GetRotation(); }, [](Transform& _x, float _v) { _x.SetRotation(_v); }};
}
inline TransformBinding<float> BindLocalRotation(Transform& _t) {
    return {_t, [](const Transform& _x) { return _x.localRotation; },
            [](Transform& _x, float _v) { _x.localRotation = _v; }};
}

}  // namespace engine
