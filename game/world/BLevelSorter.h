#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace game {

// Orders what stands on the world map by its height on screen: the higher a renderer stands, the
// further back it is drawn. Renderers under a sorted one keep their own order as an offset from it.
// As a component it sorts the children of its object before its first frame.
class BLevelSorter : public engine::Component {
public:
    // Sorting order = -(whole part of (the renderer's viewport height × 100)), viewport height 0 at
    // the bottom of the screen and 1 at the top. Without a camera the order is left as it is.
    static void SetSortOrder(engine::Renderer& _renderer);
    // SetSortOrder, then ApplySortToChildren of its object with it as the parent.
    static void ApplySortToSelfAndChildren(engine::Renderer& _renderer);
    // The same for an object: its own renderer when it has one, else each child sorted by its height.
    static void ApplySortToSelfAndChildren(engine::GameObject& _object);
    // Each direct child with a renderer on the foreground layer: sorted by its own height when
    // _parent is null, otherwise offset by the parent's order; then its children with it as the
    // parent. Children without such a renderer are skipped together with what is under them.
    static void ApplySortToChildren(engine::Transform& _transform, const engine::Renderer* _parent);

protected:
    void Start() override;
};

}  // namespace game
