#pragma once

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

// Orders what the world map draws by its height on screen, so that what stands lower is drawn in
// front. Depth sorting is not part of this build yet: everything keeps the order it was made in.
class BLevelSorter {
public:
    static void SetSortOrder(engine::Renderer&) {}
    static void ApplySortToSelfAndChildren(engine::GameObject&) {}
};

}  // namespace game
