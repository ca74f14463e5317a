#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The studios' splash screens and the broadcaster's emblem, drawn with shapes: the boot scene
// shows them and the movie maker films them.
namespace content::boot {

// The first studio's screen: a night sky with a planet and a moon on its orbit. Hidden at start.
engine::GameObject& BuildZOSplash(engine::World& _world);
// The second studio's screen: a warm dawn over a mountain. Hidden at start.
engine::GameObject& BuildULKSplash(engine::World& _world);
// The broadcaster's emblem, centred at the origin: three bars rising on a disc, animated.
engine::GameObject& BuildBroadcasterEmblem(engine::World& _world);

}  // namespace content::boot
