#pragma once

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/util/GameManagerObject.h"

namespace game {

// Gives the services that outlive scenes their one instance, on the persistent "GameManager"
// object (made, and kept across scene loads, on first use).
class SingletonScriptGenerator {
public:
    // The manager object's T, added when it has none. Asking for one that exists is a sign that
    // two owners create the same service: that is logged, and the existing one is returned.
    template <class T>
    static T* Create() {
        engine::GameObject& manager = FindOrCreateGameManager();
        if (T* existing = manager.GetComponent<T>()) {
            engine::Log::Warning("Can't have two instances of {}", typeid(T).name());
            return existing;
        }
        return manager.AddComponent<T>();
    }
};

}  // namespace game
