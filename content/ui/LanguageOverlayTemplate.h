#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// The language chooser, one button per loaded language (named in its own language), hidden until
// activated.
engine::GameObject& BuildLanguageOverlay(engine::World& _world);

}  // namespace content::overlay
