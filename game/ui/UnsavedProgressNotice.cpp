#include "game/ui/UnsavedProgressNotice.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/store/KeyValueStore.h"

namespace game {

void UnsavedProgressNotice::Install() {
    engine::World& world = engine::World::Current();
    if (world.FindObjectOfType<UnsavedProgressNotice>(true)) return;
    engine::GameObject* notice = engine::Templates::Instantiate(TemplatePath);
    if (!notice) {
        engine::Log::Error("no template {}: the player is not told when progress cannot be saved", TemplatePath);
        return;
    }
    world.DontDestroyOnLoad(notice);
}

void UnsavedProgressNotice::Update() {
    const bool show = !engine::KeyValueStore::Current().KeepsChanges();
    if (banner && banner->ActiveSelf() != show) banner->SetActive(show);
}

}  // namespace game
