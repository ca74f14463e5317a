#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class World;

// Templates ("prefabs") are factories registered by resource path. A factory builds a fresh object
// tree in the world and returns its root.
class Templates {
public:
    using Factory = std::function<GameObject*(World&)>;

    static void Register(std::string _path, Factory _factory);
    static bool Exists(std::string_view _path);
    // Builds the template now (its Awakes run before this returns); null and a log line when the
    // path is unknown.
    static GameObject* Instantiate(std::string_view _path, Transform* _parent = nullptr);
    // Builds the template at the start of the next frame and hands the root to the callback
    // (null when the path is unknown).
    static void InstantiateAsync(std::string _path, std::function<void(GameObject*)> _done, Transform* _parent = nullptr);

private:
    static std::map<std::string, Factory, std::less<>>& Registry();
};

}  // namespace engine
