#include "game/app/BPersistentGameObjectMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "game/app/BPersistentGameObject.h"

namespace game {

void BPersistentGameObjectMaker::Awake() {
    const std::string cloneName = NameToCheck + "(Clone)";
    bool exists = false;
    for (BPersistentGameObject* persistent : GetWorld().FindObjectsOfType<BPersistentGameObject>())
        if (persistent->gameObject().name == cloneName && !persistent->IsDestroyPending()) exists = true;
    if (!exists && !NameToCheck.empty()) {
        if (engine::GameObject* made = engine::Templates::Instantiate("Prefabs/" + NameToCheck)) made->name = cloneName;
        else engine::Log::Error("no template Prefabs/{} for the persistent object", NameToCheck);
    }
    GetWorld().Destroy(this);
}

}  // namespace game
