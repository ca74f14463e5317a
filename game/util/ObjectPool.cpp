#include "game/util/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/scene/Templates.h"

namespace game {

ObjectPool::ObjectPool(std::string _templatePath, Initializer _initializer)
    : initializer(std::move(_initializer)), defaultMimic(std::move(_templatePath)) {
    if (defaultMimic.empty() || !engine::Templates::Exists(defaultMimic))
        throw std::invalid_argument("Need a prefab to make the gameobject");
}

engine::GameObject* ObjectPool::Create() const { return engine::Templates::Instantiate(defaultMimic); }

void ObjectPool::Fill(int _count) {
    Clear();
    for (int i = 0; i < _count; ++i) Release(Create());
}

engine::GameObject* ObjectPool::Acquire(const std::string& _mimic) {
    engine::GameObject* item = nullptr;
    while (!item) {
        if (pool.empty()) Release(Create());
        if (pool.empty()) return nullptr;  // the template built nothing
        engine::Ref<engine::GameObject> front = pool.front();
        pool.pop_front();
        // Something else destroyed it while it waited: skip it.
        if (front && !front->IsDestroyPending()) item = front.Get();
    }
    item->SetActive(true);
    if (initializer) initializer(*item, _mimic);
    return item;
}

void ObjectPool::Release(engine::GameObject* _item) {
    if (!_item || std::find(pool.begin(), pool.end(), _item) != pool.end()) return;
    pool.emplace_back(_item);
    _item->SetActive(false);
}

void ObjectPool::Clear() {
    for (const auto& ref : pool)
        if (engine::GameObject* item = ref.Get()) engine::Destroy(item);
    pool.clear();
}

}  // namespace game
