#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& _world, std::string _name) : name(std::move(_name)), world(&_world), ownTransform(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = ownTransform.GetParent();
    const bool now = activeSelf && (!parent || parent->gameObject().activeInHierarchy);
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (Transform* child : ownTransform.Children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool _active) {
    if (activeSelf == _active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf = _active;
    RefreshActiveInHierarchy();
    HierarchyActivationChanged(wasActive);
}

void GameObject::HierarchyActivationChanged(bool _wasActive) {
    const bool now = ActiveInHierarchy();
    if (now != _wasActive) ApplyActivation(now);
}

void GameObject::ApplyActivation(bool _active) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyPending) continue;
        if (_active) {
            if (!c->awoken) {
                c->awoken = true;
                World::CallHook(c, &Component::Awake, "Awake");
            }
            if (c->enabled && !c->enableHookRan && ActiveInHierarchy()) {
                c->enableHookRan = true;
                World::CallHook(c, &Component::OnEnable, "OnEnable");
            }
        } else {
            world->Routines().StopAllOwnedBy(c);
            if (c->enableHookRan) {
                c->enableHookRan = false;
                World::CallHook(c, &Component::OnDisable, "OnDisable");
            }
        }
    }
    const std::vector<Transform*> children = ownTransform.Children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf) child->gameObject().ApplyActivation(_active);
}

void GameObject::Attach(std::unique_ptr<Component> _component) {
    Component* c = _component.get();
    c->owner = this;
    components.push_back(std::move(_component));
    world->Register(c);
    if (!ActiveInHierarchy()) return;  // wakes when the object is first activated
    c->awoken = true;
    World::CallHook(c, &Component::Awake, "Awake");
    if (c->enabled && !c->enableHookRan && !c->destroyPending && ActiveInHierarchy()) {
        c->enableHookRan = true;
        World::CallHook(c, &Component::OnEnable, "OnEnable");
    }
}

}  // namespace engine
