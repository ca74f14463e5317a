#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// A pool of reusable objects made from one template: idle objects are inactive and wait in a
// queue (taken from the front, returned to the back). It grows on demand and shrinks only through
// Fill or Clear; objects handed out are not tracked.
class ObjectPool {
public:
    // Called on every acquired object with the mimic it was acquired for (the template by default).
    using Initializer = std::function<void(engine::GameObject&, const std::string& _mimic)>;

    // _templatePath names a registered template; an unknown one throws "Need a prefab to make the gameobject".
    explicit ObjectPool(std::string _templatePath, Initializer _initializer = {});

    // Destroys every idle object, then makes _count new ones and releases them.
    void Fill(int _count);
    engine::GameObject* Acquire() { return Acquire(defaultMimic); }
    engine::GameObject* Acquire(const std::string& _mimic);
    // Deactivates the object and puts it at the back; a missing or already pooled object is ignored.
    void Release(engine::GameObject* _item);
    int Count() const { return static_cast<int>(pool.size()); }
    void Clear();

private:
    engine::GameObject* Create() const;

    std::list<engine::Ref<engine::GameObject>> pool;
    Initializer initializer;
    std::string defaultMimic;
};

}  // namespace game
