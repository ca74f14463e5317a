#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }

World& Component::GetWorld() const { return owner->GetWorld(); }

void Component::SetEnabled(bool _enabled) {
    if (enabled == _enabled) return;
    enabled = _enabled;
    if (!awoken || !owner->ActiveInHierarchy()) return;
    if (enabled && !enableHookRan) {
        enableHookRan = true;
        World::CallHook(this, &Component::OnEnable, "OnEnable");
    } else if (!enabled && enableHookRan) {
        enableHookRan = false;
        World::CallHook(this, &Component::OnDisable, "OnDisable");
    }
}

bool Component::IsDestroyPending() const { return destroyPending || (owner && owner->IsDestroyPending()); }

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine _routine) {
    if (!owner->ActiveInHierarchy()) {
        Log::Warning("routine not started: '{}' is inactive", owner->name);
        return {};
    }
    return GetWorld().Routines().Start(std::move(_routine), this);
}

void Component::StopRoutine(RoutineHandle& _handle) {
    GetWorld().Routines().Stop(_handle);
    _handle.Reset();
}

void Component::StopAllRoutines() { GetWorld().Routines().StopAllOwnedBy(this); }

std::string Component::DebugName() const { return typeid(*this).name(); }

}  // namespace engine
