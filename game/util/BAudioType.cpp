#include "game/util/BAudioType.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

std::string_view AudioTypeName(AudioType _type) { return _type == AudioType::Music ? "Music" : "Sfx"; }

void BAudioType::DestroyAfterRealtime(double _seconds) {
    StopRoutine(expiry);
    expiry = StartRoutine(DestroyLater(&gameObject(), _seconds));
}

engine::Routine BAudioType::DestroyLater(engine::Ref<engine::GameObject> _object, double _seconds) {
    co_await engine::WaitRealtime(_seconds);
    if (engine::GameObject* object = _object.Get()) object->GetWorld().Destroy(object);
}

}  // namespace game
