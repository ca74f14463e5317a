#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Routine;
class RoutineHandle;

// Behaviour attached to a GameObject. The world calls the hooks in a fixed order:
// Awake (inside AddComponent, or when the object first becomes active) → OnEnable → Start (at the
// start of the next frame, for every component created before any of them updates) → Update →
// LateUpdate each frame → OnDisable → OnDestroy (at the end of the frame Destroy was asked in).
// The owner is not known in the constructor: use Awake for set-up that needs it.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool _enabled);
    bool IsActiveAndEnabled() const;
    // False for kinds with no Update or LateUpdate (renderers, colliders, layout): the world
    // leaves them out of its per-frame loop. Asked once, when the component is added.
    virtual bool UpdatesEveryFrame() const { return true; }
    bool HasStarted() const { return started; }
    // Destroy was asked for this component (or its object); it goes at the end of the frame.
    bool IsDestroyPending() const;

    // Starts a routine owned by this component: it runs at once up to its first wait and dies with
    // the component or when the component's object is deactivated.
    RoutineHandle StartRoutine(Routine _routine);
    // Stops the routine if it is still running and empties the handle.
    void StopRoutine(RoutineHandle& _handle);
    void StopAllRoutines();

    // A short text naming the component's type, for logs.
    virtual std::string DebugName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    // OnEnable ran and OnDisable has not yet: keeps the two hooks paired.
    bool enableHookRan = false;
    bool destroyPending = false;
};

}  // namespace engine
