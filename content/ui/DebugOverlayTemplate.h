#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// The developer panel, in game (from the pause overlay) or in the settings (from the options).
engine::GameObject* BuildInGameDebugOverlay(engine::World& _world);
engine::GameObject* BuildSettingsDebugOverlay(engine::World& _world);

}  // namespace content::overlay
