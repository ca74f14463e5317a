#pragma once

namespace engine {

class World;
class DrawList;

// Turns the world into one frame's draw list.
class FrameRenderer {
public:
    // Clears to the main camera's background, then draws every active, enabled, visible renderer:
    // first the World-space ones through the main camera (the world's first active Camera2D),
    // skipping those whose bounds lie off screen, then the Screen-space ones above them. Each group
    // is ordered by sorting layer, then sorting order, then creation. Without a camera nothing but
    // the clear colour is drawn. Main thread only.
    static void Build(const World& _world, DrawList& _list);
};

}  // namespace engine
