#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// The options and settings overlay of the title, hidden until opened. Its settings panel is a
// list of rows (music, sound, notifications, language, data reset); _languageOverlay is the
// chooser the language row opens.
engine::GameObject& BuildOptionsOverlay(engine::World& _world, engine::GameObject& _languageOverlay);

}  // namespace content::overlay
