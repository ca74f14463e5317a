#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

std::map<std::string, Templates::Factory, std::less<>>& Templates::Registry() {
    static std::map<std::string, Factory, std::less<>> registry;
    return registry;
}

void Templates::Register(std::string _path, Factory _factory) { Registry()[std::move(_path)] = std::move(_factory); }

bool Templates::Exists(std::string_view _path) { return Registry().contains(_path); }

GameObject* Templates::Instantiate(std::string_view _path, Transform* _parent) {
    const auto it = Registry().find(_path);
    if (it == Registry().end()) {
        Log::Error("no template at '{}'", _path);
        return nullptr;
    }
    GameObject* root = it->second(World::Current());
    if (root && _parent) root->transform().SetParent(_parent, false);
    return root;
}

void Templates::InstantiateAsync(std::string _path, std::function<void(GameObject*)> _done, Transform* _parent) {
    Ref<GameObject> parent = _parent ? &_parent->gameObject() : nullptr;
    const bool hadParent = _parent != nullptr;
    World::Current().RunNextFrame([path = std::move(_path), done = std::move(_done), parent, hadParent] {
        // A parent destroyed while loading leaves nothing to attach to: build at the root.
        GameObject* p = parent.Get();
        GameObject* root = Instantiate(path, hadParent && p ? &p->transform() : nullptr);
        if (done) done(root);
    });
}

}  // namespace engine
