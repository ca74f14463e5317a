#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace engine {

Rect SpriteRenderer::SourcePixels() const {
    if (!image) return {};
    if (source.width <= 0.0f || source.height <= 0.0f)
        return {0.0f, 0.0f, static_cast<float>(image->Width()), static_cast<float>(image->Height())};
    return source;
}

Vec2 SpriteRenderer::DrawnSize() const {
    if (size.x != 0.0f || size.y != 0.0f) return size;
    const Rect pixels = SourcePixels();
    return {pixels.width, pixels.height};
}

const Mesh2D& SpriteRenderer::LocalMesh() const {
    const Built wanted{image ? image->Width() : 0, image ? image->Height() : 0, source, size, pivot, flipX, flipY};
    if (wanted == built) return quad;
    built = wanted;
    quad.Clear();
    MeshChanged();
    if (!image || image->Width() <= 0 || image->Height() <= 0) return quad;

    const Rect pixels = SourcePixels();
    const float width = static_cast<float>(image->Width()), height = static_cast<float>(image->Height());
    float u0 = pixels.x / width, u1 = (pixels.x + pixels.width) / width;
    // v runs down the image: the quad's top edge samples the source's top row.
    float vTop = pixels.y / height, vBottom = (pixels.y + pixels.height) / height;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);

    const Vec2 drawn = DrawnSize();
    const float left = -pivot.x * drawn.x, bottom = -pivot.y * drawn.y;
    const float right = left + drawn.x, top = bottom + drawn.y;
    const Color white = Color::White();
    const std::uint32_t a = quad.AddVertex({left, bottom}, white, {u0, vBottom});
    const std::uint32_t b = quad.AddVertex({right, bottom}, white, {u1, vBottom});
    const std::uint32_t c = quad.AddVertex({right, top}, white, {u1, vTop});
    const std::uint32_t d = quad.AddVertex({left, top}, white, {u0, vTop});
    quad.AddTriangle(a, b, c);
    quad.AddTriangle(a, c, d);
    return quad;
}

}  // namespace engine
