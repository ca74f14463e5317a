#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A named node of the scene: a Transform, an active flag, a tag and a layer, and the components
// that give it behaviour. Created and destroyed through its World.
class GameObject final : public Object {
public:
    GameObject(World& _world, std::string _name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    World& GetWorld() const { return *world; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Deactivating runs OnDisable and ends the routines of every component below; activating runs
    // Awake (first time) and OnEnable.
    void SetActive(bool _active);
    bool IsDestroyPending() const { return destroyPending; }

    // Adds a component built from the arguments; Awake and OnEnable run now when the object is active.
    template <class T, class... A>
    T* AddComponent(A&&... _args) {
        auto component = std::make_unique<T>(std::forward<A>(_args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending) found.push_back(t);
        return found;
    }
    // Depth first, this object first; inactive objects only with _includeInactive.
    template <class T>
    T* GetComponentInChildren(bool _includeInactive = false) const {
        if (!_includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : ownTransform.Children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(_includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool _includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, _includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &ownTransform; t; t = t->GetParent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    void Attach(std::unique_ptr<Component> _component);
    // Runs enable or disable hooks below this object after its active-in-hierarchy may have changed.
    void HierarchyActivationChanged(bool _wasActive);
    // Recomputes the cached hierarchy flag of this object and, where it changed, of its subtree.
    // Called before any hook runs whenever an object's own flag or its parent changes.
    void RefreshActiveInHierarchy();
    void ApplyActivation(bool _active);

    template <class T>
    void CollectInChildren(std::vector<T*>& _found, bool _includeInactive) const {
        if (!_includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) _found.push_back(t);
        for (Transform* child : ownTransform.Children())
            child->gameObject().CollectInChildren(_found, _includeInactive);
    }

    World* world;
    Transform ownTransform;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    // activeSelf of this object and of every ancestor, kept up to date (asked every frame for
    // every component, so it is not walked up the hierarchy each time).
    bool activeInHierarchy = true;
    bool destroyPending = false;
    // Hooks have run and the object is unlinked; freed by the world's next sweep.
    bool destroyed = false;
    bool persistent = false;
};

}  // namespace engine
