#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/TessellatedRenderer.h"

namespace engine {

// A picture (or a part of one) drawn as a quad in the local space of its object.
class SpriteRenderer final : public TessellatedRenderer {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    std::shared_ptr<const Image> image;
    // The part of the image shown, in its pixels: x from the left edge, y from the top row.
    // Empty (no width or height) shows the whole image.
    Rect source;
    // Size in world units; zero shows the source at one unit per pixel.
    Vec2 size;
    // The point of the quad at the object's origin, as a fraction of its size from the bottom-left.
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

    // The size drawn, in local units (before the object's scale).
    Vec2 DrawnSize() const;

protected:
    const Mesh2D& LocalMesh() const override;
    const Image* Texture() const override { return image.get(); }

private:
    Rect SourcePixels() const;

    // What the quad was built from, to notice a change of any field.
    struct Built {
        int imageWidth = 0;
        int imageHeight = 0;
        Rect source;
        Vec2 size;
        Vec2 pivot;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const Built&) const = default;
    };
    mutable Built built;
    mutable Mesh2D quad;
};

}  // namespace engine
