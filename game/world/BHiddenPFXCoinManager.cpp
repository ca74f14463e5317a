#include "game/world/BHiddenPFXCoinManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

namespace {

// The marker of the secret room the position lies in: the one whose room is nearest to it.
engine::GameObject* SparkleNear(engine::Vec2 _position) {
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const std::unique_ptr<engine::GameObject>& owned : engine::World::Current().Objects()) {
        engine::GameObject* object = owned.get();
        if (object->name != BHiddenPFXCoinManager::SparkleName || object->IsDestroyPending()) continue;
        const engine::Transform* room = object->transform().GetParent();
        const engine::Vec2 delta = (room ? room->GetPosition() : object->transform().GetPosition()) - _position;
        const float distance = delta.x * delta.x + delta.y * delta.y;
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    return nearest;
}

}  // namespace

void BHiddenPFXCoinManager::RegisterHiddenPickup(engine::GameObject& _pickup) {
    engine::GameObject* sparkle = SparkleNear(_pickup.transform().GetPosition());
    if (!sparkle) return;
    BHiddenPFXCoinManager* marker = sparkle->GetComponent<BHiddenPFXCoinManager>();
    if (!marker) marker = sparkle->AddComponent<BHiddenPFXCoinManager>();
    marker->Coins.emplace_back(&_pickup);
}

void BHiddenPFXCoinManager::Update() {
    if (setToDestroy || Coins.empty() || !AllCollected()) return;
    if (engine::ParticleEmitter* effect = pfx.Get()) effect->Stop();
    setToDestroy = true;
    StartRoutine(DestroyAfterDelay());
}

bool BHiddenPFXCoinManager::AllCollected() const {
    return std::none_of(Coins.begin(), Coins.end(), [](const engine::Ref<engine::GameObject>& _coin) {
        return _coin && _coin->ActiveSelf();
    });
}

engine::Routine BHiddenPFXCoinManager::DestroyAfterDelay() {
    co_await engine::WaitSeconds(DestroyDelay);
    GetWorld().Destroy(&gameObject());
}

}  // namespace game
