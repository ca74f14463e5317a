#pragma once

#include <functional>

namespace engine {
class World;
class DrawList;
}  // namespace engine

namespace platform {

// Fills the draw list with what the world shows this frame (the app passes the engine's frame
// renderer; tests pass hand-made frames).
using FrameBuilder = std::function<void(const engine::World&, engine::DrawList&)>;

}  // namespace platform
