#include "game/world/BCurrencyPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "game/util/ObjectPool.h"
#include "game/world/BLevelSorter.h"
#include "game/world/BPickup.h"

namespace game {

void BCurrencyPool::Awake() {
    instance = this;
    gold = MakePool(goldPrefab);
    timePickups = MakePool(timePickupPrefab);
}

void BCurrencyPool::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
    if (gold) gold->Clear();
    if (timePickups) timePickups->Clear();
}

std::shared_ptr<ObjectPool> BCurrencyPool::MakePool(const std::string& _templatePath) {
    if (!engine::Templates::Exists(_templatePath)) {
        engine::Log::Error("Currency pool: no template \"{}\"; nothing of that kind can be placed", _templatePath);
        return nullptr;
    }
    auto pool = std::make_shared<ObjectPool>(_templatePath);
    pool->Fill(InitialPoolSize);
    return pool;
}

engine::GameObject* BCurrencyPool::CreateGoldAtLocation(engine::Vec2 _position, engine::Vec2 _from,
                                                        std::function<void()> _action) {
    BCurrencyPool* live = instance.Get();
    return live ? Place(live->gold, _position, _from, std::move(_action)) : nullptr;
}

engine::GameObject* BCurrencyPool::CreateTimePickupAtLocation(engine::Vec2 _position, engine::Vec2 _from) {
    BCurrencyPool* live = instance.Get();
    return live ? Place(live->timePickups, _position, _from, {}) : nullptr;
}

engine::GameObject* BCurrencyPool::Place(const std::shared_ptr<ObjectPool>& _pool, engine::Vec2 _position,
                                         engine::Vec2 _from, std::function<void()> _onLanded) {
    if (!_pool) return nullptr;
    engine::GameObject* object = _pool->Acquire();
    if (!object) return nullptr;
    engine::Transform& transform = object->transform();
    BPickup* pickup = object->GetComponent<BPickup>();
    if (pickup) pickup->PoolHandle = _pool;

    const engine::Vec2 normal = pickup ? pickup->NormalScale() : transform.localScale;
    if (_from == engine::Vec2{}) {
        // A pickup released in the middle of a fly-in comes back at its normal size.
        transform.localScale = normal;
        transform.SetPosition(_position);
    } else {
        engine::Transform* shadowNode = transform.Find("Shadow");
        const engine::Ref<engine::GameObject> shadow = shadowNode ? &shadowNode->gameObject() : nullptr;
        if (engine::GameObject* s = shadow.Get()) s->SetActive(false);
        transform.SetPosition(_from);
        engine::TweenJump(transform, _position, JumpHeight, 1, goldTweenTime)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([shadow, landed = std::move(_onLanded)] {
                if (engine::GameObject* s = shadow.Get()) s->SetActive(true);
                if (landed) landed();
            });
        transform.localScale = {0.0f, 0.0f};
        engine::TweenScale(transform, normal, goldTweenTime).SetEase(engine::Ease::OutQuad);
    }
    BLevelSorter::ApplySortToSelfAndChildren(*object);
    return object;
}

}  // namespace game
