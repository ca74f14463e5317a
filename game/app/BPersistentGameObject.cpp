#include "game/app/BPersistentGameObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

void BPersistentGameObject::Awake() {
    int sameName = 0;
    for (BPersistentGameObject* other : GetWorld().FindObjectsOfType<BPersistentGameObject>())
        if (other->gameObject().name == gameObject().name && !other->IsDestroyPending()) ++sameName;
    if (sameName > 1) return;
    isPrimary = true;
    GetWorld().DontDestroyOnLoad(&gameObject());
}

void BPersistentGameObject::Start() {
    if (!isPrimary) GetWorld().Destroy(&gameObject());
}

}  // namespace game
