#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/TessellatedRenderer.h"

namespace engine {

// Arbitrary triangles with per-vertex colours (and texture coordinates when a texture is set) in
// the local space of its object: rigs and procedural art that a fixed shape cannot describe.
class MeshRenderer final : public TessellatedRenderer {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    // Sampled by the triangles' uv; null draws the vertex colours alone.
    std::shared_ptr<const Image> texture;

    // The mesh for editing. Ask for it again for every change: asking is what marks it changed.
    Mesh2D& EditMesh() {
        MeshChanged();
        return mesh;
    }
    const Mesh2D& Mesh() const { return mesh; }

protected:
    const Mesh2D& LocalMesh() const override { return mesh; }
    const Image* Texture() const override { return texture.get(); }

private:
    Mesh2D mesh;
};

}  // namespace engine
