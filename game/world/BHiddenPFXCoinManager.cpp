#include "game/world/BHiddenPFXCoinManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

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
