#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The one persistent object that carries the services outliving scenes (deferred actions, audio,
// hit-stop). Found by its tag "GameManager", created and kept across scene loads on first use.
engine::GameObject& FindOrCreateGameManager();

}  // namespace game
