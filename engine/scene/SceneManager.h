#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class World;

// Scenes are builder functions registered by name. Loading one happens at the end of the frame it
// was asked in: every object not kept with DontDestroyOnLoad is destroyed, then the builder runs.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    static void Register(std::string _name, Builder _builder);
    // Forgets a scene: loading it then fails like loading a name nobody registered.
    static void Unregister(std::string_view _name);
    static bool Exists(std::string_view _name);
    // Queues the load for the end of this frame; the last request of a frame wins. False (and a
    // log line) for a name nobody registered.
    static bool LoadScene(std::string_view _name);
    // Loads at once, outside any frame (start-up and tests).
    static bool LoadSceneNow(std::string_view _name);
    static const std::string& ActiveSceneName();
    // Raised after a scene's builder has run, with the scene's name.
    static Event<const std::string&>& SceneLoaded();
    // Frees what no scene holds any longer. Our content is procedural, so there is little to free.
    static void UnloadUnusedAssets() {}
    static void CollectGarbage() {}

private:
    static std::map<std::string, Builder, std::less<>>& Registry();
    static void Build(const std::string& _name);
    static inline std::string active;
};

}  // namespace engine
