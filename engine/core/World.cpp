#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
}

World::World() : previous(currentWorld) {
    currentWorld = this;
    Time::Reset();
}

World::~World() {
    routines.StopAll();
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!objects[i]->destroyed && !objects[i]->transform().GetParent()) DestroyObjectNow(objects[i].get());
    objects.clear();
    systems.clear();
    currentWorld = previous;
}

World& World::Current() {
    SK_ASSERT(currentWorld, "no world exists yet");
    return *currentWorld;
}

bool World::HasCurrent() { return currentWorld != nullptr; }

GameObject* World::CreateObject(std::string _name, Transform* _parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(_name)));
    GameObject* object = objects.back().get();
    if (_parent) object->transform().SetParent(_parent, false);
    return object;
}

void World::Destroy(GameObject* _object) {
    if (!_object || _object->destroyPending) return;
    _object->destroyPending = true;
    destroyObjects.emplace_back(_object);
}

void World::Destroy(Component* _component) {
    if (!_component || _component->destroyPending) return;
    _component->destroyPending = true;
    destroyComponents.emplace_back(_component);
}

void World::DontDestroyOnLoad(GameObject* _object) {
    if (_object) _object->transform().GetRoot()->gameObject().persistent = true;
}

bool World::IsPersistent(const GameObject* _object) const {
    const Transform* t = &_object->transform();
    while (t->GetParent()) t = t->GetParent();
    return t->gameObject().persistent;
}

GameObject* World::Find(std::string_view _name) const {
    for (const auto& o : objects)
        if (!o->destroyPending && o->name == _name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view _tag) const {
    for (const auto& o : objects)
        if (!o->destroyPending && o->tag == _tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view _tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects)
        if (!o->destroyPending && o->tag == _tag && o->ActiveInHierarchy()) found.push_back(o.get());
    return found;
}

std::size_t World::ObjectCount() const {
    return static_cast<std::size_t>(std::count_if(objects.begin(), objects.end(), [](const auto& o) { return !o->destroyed; }));
}

void World::RunNextFrame(std::function<void()> _action) { nextFrame.push_back(std::move(_action)); }

void World::Register(Component* _component) {
    if (_component->UpdatesEveryFrame()) behaviours.push_back({_component, _component->GetLifeline()});
    pendingStart.push_back({_component, _component->GetLifeline()});
}

void World::CallHook(Component* _component, void (Component::*_hook)(), const char* _name) {
    // A failing hook must not take the frame loop down: report it and go on with the next one.
    try {
        (_component->*_hook)();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on '{}' failed: {}", _name, _component->DebugName(), _component->gameObject().name, e.what());
    }
}

void World::RunPhase(FramePhase _phase) {
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->OnPhase(_phase);
}

void World::RunStarts() {
    // Components created by a Start also start now, before anything updates.
    std::size_t i = 0;
    while (i < pendingStart.size()) {
        Component* c = pendingStart[i].Live();
        if (!c || c->started || c->destroyPending) {
            pendingStart.erase(pendingStart.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!c->IsActiveAndEnabled()) {
            ++i;  // starts once it is enabled
            continue;
        }
        c->started = true;
        pendingStart.erase(pendingStart.begin() + static_cast<std::ptrdiff_t>(i));
        CallHook(c, &Component::Start, "Start");
    }
}

void World::RunUpdates(bool _late) {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours[i].Live();
        if (!c || !c->started || !c->IsActiveAndEnabled()) continue;
        if (_late) CallHook(c, &Component::LateUpdate, "LateUpdate");
        else CallHook(c, &Component::Update, "Update");
    }
}

void World::Step(double _realDelta) {
    Time::BeginFrame(_realDelta);
    RunPhase(FramePhase::BeginFrame);
    for (auto& action : std::exchange(nextFrame, {})) action();
    RunStarts();
    RunUpdates(false);
    routines.ResumeDue();
    RunPhase(FramePhase::AfterRoutines);
    RunUpdates(true);
    FlushDestroys();
    if (endOfFrameAction) {
        std::exchange(endOfFrameAction, {})();
        FlushDestroys();
    }
    RunPhase(FramePhase::EndFrame);
    std::erase_if(behaviours, [](const Slot& s) { return !s.life->alive; });
}

void World::FlushDestroys() {
    while (!destroyComponents.empty() || !destroyObjects.empty()) {
        for (const Ref<Component>& ref : std::exchange(destroyComponents, {}))
            if (Component* c = ref.Get()) DestroyComponentNow(c);
        bool reaped = false;
        for (const Ref<GameObject>& ref : std::exchange(destroyObjects, {}))
            if (GameObject* o = ref.Get()) {
                DestroyObjectNow(o);
                reaped = true;
            }
        if (reaped) std::erase_if(objects, [](const auto& o) { return o->destroyed; });
    }
}

void World::ReleaseComponent(Component* _component) {
    routines.StopAllOwnedBy(_component);
    if (_component->enableHookRan) {
        _component->enableHookRan = false;
        CallHook(_component, &Component::OnDisable, "OnDisable");
    }
    if (_component->awoken) CallHook(_component, &Component::OnDestroy, "OnDestroy");
}

void World::DestroyComponentNow(Component* _component) {
    ReleaseComponent(_component);
    GameObject& owner = _component->gameObject();
    std::erase_if(owner.components, [&](const auto& c) { return c.get() == _component; });
}

void World::DestroyObjectNow(GameObject* _object) {
    // Children first, as they were built on top of their parent.
    const std::vector<Transform*> children = _object->transform().Children();
    for (Transform* child : children) DestroyObjectNow(&child->gameObject());
    _object->destroyPending = true;
    for (const auto& c : _object->components) ReleaseComponent(c.get());
    _object->transform().DetachFromParent();
    // Its memory lives until the sweep that follows.
    _object->destroyed = true;
}

void World::DestroyNonPersistentNow() {
    std::vector<GameObject*> roots;
    for (const auto& o : objects)
        if (!o->destroyed && !o->transform().GetParent() && !o->persistent) roots.push_back(o.get());
    for (GameObject* root : roots) DestroyObjectNow(root);
    std::erase_if(objects, [](const auto& o) { return o->destroyed; });
}

}  // namespace engine
