#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh2D.h"
#include "engine/render/Renderer.h"

namespace engine {

class Image;

// Base of the renderers that draw a mesh made in their own local space (shapes, sprites, meshes).
// The mesh is built once; each frame only its screen copy is redone, and only when the transform,
// the camera, the tint, the blink flag or the mesh itself changed since the last frame.
class TessellatedRenderer : public Renderer {
public:
    void Draw(DrawList& _list, const Camera2D& _camera) const override;
    std::optional<Rect> WorldBounds() const override;
    // Appends the mesh mapped by _localToScreen (local units → screen pixels) in this renderer's
    // colours; Draw uses it with the camera, a screen-space parent may use it with its own map.
    void DrawMapped(DrawList& _list, const Affine2& _localToScreen) const;

protected:
    // The triangles in local space; a subclass calls MeshChanged() whenever their content changes.
    virtual const Mesh2D& LocalMesh() const = 0;
    // The picture the mesh samples, or null for flat colours.
    virtual const Image* Texture() const { return nullptr; }
    void MeshChanged() const { ++meshVersion; }

private:
    const Rect& LocalBounds() const;

    mutable std::uint64_t meshVersion = 1;
    mutable std::uint64_t boundsVersion = 0;
    mutable Rect localBounds;
    // What the screen copy was made from.
    mutable std::uint64_t screenVersion = 0;
    mutable Affine2 screenMap;
    mutable Color screenTint;
    mutable bool screenBlink = false;
    mutable std::vector<DrawVertex> screenVertices;
    // Names this screen copy in the draw list: the same for a copy made again from the same mesh,
    // map, tint and blink; another for any other.
    mutable std::uint64_t screenKey = 0;
};

}  // namespace engine
