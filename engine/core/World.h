#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace engine {

// Points in the frame at which world systems (input routing, tweens, ...) get to run.
enum class FramePhase {
    // After input was polled, before new components start.
    BeginFrame,
    // After Update and the routines: tweens advance here.
    AfterRoutines,
    // After the deferred destroys and the scene switch, just before the host draws.
    EndFrame,
};

// A per-world service that wants a slot in the frame (tweens, input routing, audio).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnPhase(FramePhase _phase) {}
};

// Owns every object of the running game and runs the frame:
// BeginFrame systems → next-frame actions → Start of new components → Update → routines →
// AfterRoutines systems (tweens) → LateUpdate → deferred destroys and scene switch → EndFrame systems.
// The newest live world is World::Current(), which the static-looking helpers use.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    GameObject* CreateObject(std::string _name, Transform* _parent = nullptr);
    // Destroys at the end of this frame: the object, its children and their components.
    void Destroy(GameObject* _object);
    void Destroy(Component* _component);
    // Keeps the object's root alive across scene loads.
    void DontDestroyOnLoad(GameObject* _object);
    bool IsPersistent(const GameObject* _object) const;

    // The first active object with this name, or null.
    GameObject* Find(std::string_view _name) const;
    GameObject* FindWithTag(std::string_view _tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view _tag) const;
    template <class T>
    T* FindObjectOfType(bool _includeInactive = false) const {
        for (const auto& o : objects)
            if (!o->destroyPending && (_includeInactive || o->ActiveInHierarchy()))
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool _includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& o : objects)
            if (!o->destroyPending && (_includeInactive || o->ActiveInHierarchy()))
                for (T* t : o->GetComponents<T>()) found.push_back(t);
        return found;
    }
    // Every object in creation order, including those whose destroy is pending this frame.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    std::size_t ObjectCount() const;

    // Runs one whole frame with the host's real delta in seconds.
    void Step(double _realDelta);
    // Runs the action at the start of the next frame (callbacks that must not run inside the caller).
    void RunNextFrame(std::function<void()> _action);
    // Routines owned by no component: they live as long as the world.
    RoutineHandle StartRoutine(Routine _routine) { return routines.Start(std::move(_routine), nullptr); }
    RoutineScheduler& Routines() { return routines; }

    // The world's system of this type, made on first use.
    template <class T>
    T& System() {
        const std::type_index key(typeid(T));
        if (auto it = systemIndex.find(key); it != systemIndex.end()) return static_cast<T&>(*systems[it->second]);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        systemIndex.emplace(key, systems.size());
        systems.push_back(std::move(made));
        return ref;
    }

    // Destroys every object not kept with DontDestroyOnLoad, at once (scene loads use it).
    void DestroyNonPersistentNow();
    // Called by the scene manager at the end of the frame to swap scenes.
    void SetEndOfFrameAction(std::function<void()> _action) { endOfFrameAction = std::move(_action); }

private:
    friend class GameObject;
    friend class Component;

    void Register(Component* _component);
    void RunPhase(FramePhase _phase);
    void RunStarts();
    void RunUpdates(bool _late);
    void FlushDestroys();
    void DestroyObjectNow(GameObject* _object);
    void DestroyComponentNow(Component* _component);
    void ReleaseComponent(Component* _component);
    static void CallHook(Component* _component, void (Component::*_hook)(), const char* _name);

    // A component with its lifeline, so a slot of a destroyed one is skipped without touching it.
    struct Slot {
        Component* component;
        std::shared_ptr<const Lifeline> life;
        Component* Live() const { return life->alive ? component : nullptr; }
    };

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Slot> behaviours;
    std::vector<Slot> pendingStart;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::vector<std::function<void()>> nextFrame;
    std::function<void()> endOfFrameAction;
    RoutineScheduler routines;
    std::vector<std::unique_ptr<WorldSystem>> systems;
    std::unordered_map<std::type_index, std::size_t> systemIndex;
    World* previous;
};

// Shorthands on the current world, as game code reads them.
inline GameObject* CreateGameObject(std::string _name, Transform* _parent = nullptr) {
    return World::Current().CreateObject(std::move(_name), _parent);
}
inline void Destroy(GameObject* _object) { World::Current().Destroy(_object); }
inline void Destroy(Component* _component) { World::Current().Destroy(_component); }

}  // namespace engine
