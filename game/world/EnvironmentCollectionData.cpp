#include "game/world/EnvironmentCollectionData.h"

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

std::string EnvironmentCollectionData::ResourcePath(std::string_view _environmentName) {
    return fmt::format("{0}{1}EnvironmentData", "Prefabs/EnvironmentAsset/", _environmentName);
}

void EnvironmentCollectionData::Register(std::string _path, EnvironmentCollectionData _data) {
    Registry()[std::move(_path)] = std::move(_data);
}

const EnvironmentCollectionData* EnvironmentCollectionData::Find(std::string_view _path) {
    const auto it = Registry().find(_path);
    if (it == Registry().end()) {
        engine::Log::Error("no environment asset at '{}'", _path);
        return nullptr;
    }
    return &it->second;
}

void EnvironmentCollectionData::LoadAsync(std::string _path, std::function<void(const EnvironmentCollectionData*)> _done) {
    engine::World::Current().RunNextFrame([path = std::move(_path), done = std::move(_done)] { done(Find(path)); });
}

const std::string& EnvironmentCollectionData::Pick(const std::vector<std::string>& _list, const char* _name) {
    if (_list.empty()) throw engine::OutOfRangeError(fmt::format("the environment asset has no '{}' rooms to draw from", _name));
    return _list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_list.size())))];
}

std::map<std::string, EnvironmentCollectionData, std::less<>>& EnvironmentCollectionData::Registry() {
    static std::map<std::string, EnvironmentCollectionData, std::less<>> registry;
    return registry;
}

}  // namespace game
