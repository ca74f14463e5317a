#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::map<std::string, SceneManager::Builder, std::less<>>& SceneManager::Registry() {
    static std::map<std::string, Builder, std::less<>> registry;
    return registry;
}

void SceneManager::Register(std::string _name, Builder _builder) { Registry()[std::move(_name)] = std::move(_builder); }

void SceneManager::Unregister(std::string_view _name) {
    if (const auto found = Registry().find(_name); found != Registry().end()) Registry().erase(found);
}

bool SceneManager::Exists(std::string_view _name) { return Registry().contains(_name); }

bool SceneManager::LoadScene(std::string_view _name) {
    if (!Exists(_name)) {
        Log::Error("no scene named '{}'", _name);
        return false;
    }
    World::Current().SetEndOfFrameAction([name = std::string(_name)] { Build(name); });
    return true;
}

bool SceneManager::LoadSceneNow(std::string_view _name) {
    if (!Exists(_name)) {
        Log::Error("no scene named '{}'", _name);
        return false;
    }
    Build(std::string(_name));
    return true;
}

void SceneManager::Build(const std::string& _name) {
    World& world = World::Current();
    world.DestroyNonPersistentNow();
    active = _name;
    Registry().find(_name)->second(world);
    SceneLoaded().Invoke(_name);
}

const std::string& SceneManager::ActiveSceneName() { return active; }

Event<const std::string&>& SceneManager::SceneLoaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

}  // namespace engine
