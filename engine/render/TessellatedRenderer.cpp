#include "engine/render/TessellatedRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Silhouette.h"

namespace engine {

namespace {
bool SameMap(const Affine2& _x, const Affine2& _y) {
    return _x.a == _y.a && _x.b == _y.b && _x.c == _y.c && _x.d == _y.d && _x.tx == _y.tx && _x.ty == _y.ty;
}
}  // namespace

void TessellatedRenderer::Draw(DrawList& _list, const Camera2D& _camera) const {
    DrawMapped(_list, WorldToScreenMap(_camera) * transform().LocalToWorld());
}

std::optional<Rect> TessellatedRenderer::WorldBounds() const {
    return TransformedBounds(transform().LocalToWorld(), LocalBounds());
}

const Rect& TessellatedRenderer::LocalBounds() const {
    const Mesh2D& mesh = LocalMesh();
    if (boundsVersion != meshVersion) {
        localBounds = mesh.Bounds();
        boundsVersion = meshVersion;
    }
    return localBounds;
}

void TessellatedRenderer::DrawMapped(DrawList& _list, const Affine2& _localToScreen) const {
    const Mesh2D& mesh = LocalMesh();
    if (mesh.indices.empty()) return;
    if (screenVersion != meshVersion || !SameMap(screenMap, _localToScreen) || screenTint != color || screenBlink != blink) {
        screenVertices.clear();
        screenVertices.reserve(mesh.indices.size());
        const std::size_t vertexCount = mesh.vertices.size();
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            if (mesh.indices[i] >= vertexCount || mesh.indices[i + 1] >= vertexCount || mesh.indices[i + 2] >= vertexCount) {
                Log::WarningOnce("TessellatedRenderer.bad-index", "a mesh triangle points past its vertices; it is left out");
                continue;
            }
            for (std::size_t k = 0; k < 3; ++k) {
                const MeshVertex& v = mesh.vertices[mesh.indices[i + k]];
                const Color shade = blink ? Color{1.0f, 1.0f, 1.0f, v.color.a * color.a} : v.color * color;
                screenVertices.push_back({_localToScreen.Apply(v.position), shade, v.uv});
            }
        }
        screenVersion = meshVersion;
        screenMap = _localToScreen;
        screenTint = color;
        screenBlink = blink;
        screenKey = DrawList::NewContentKey();
    }
    const Image* texture = Texture();
    const std::uint32_t imageId = !texture ? 0u : blink ? WhiteSilhouette(*texture).Id() : texture->Id();
    AppendTriangles(_list, screenVertices, imageId, screenKey);
}

}  // namespace engine
