#include "engine/core/HashMix.h"
#include "engine/render/TessellatedRenderer.h"

#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Silhouette.h"

namespace engine {

namespace {
bool SameMap(const Affine2& _x, const Affine2& _y) {
    return _x.a == _y.a && _x.b == _y.b && _x.c == _y.c && _x.d == _y.d && _x.tx == _y.tx && _x.ty == _y.ty;
}

std::uint64_t Mix(std::uint64_t _hash, std::uint64_t _value) { return engine::HashMix(_hash, _value); }

std::uint64_t Mix(std::uint64_t _hash, float _value) { return Mix(_hash, std::uint64_t{std::bit_cast<std::uint32_t>(_value)}); }

// The key of a screen copy, made from everything the copy is made from, so that a renderer that
// comes back to where it was (a camera that shook and settled) draws under the key it had there,
// and pictures kept of it still count. Counted keys stay far below the top bit that these carry.
std::uint64_t ScreenKey(std::uint64_t _renderer, std::uint64_t _meshVersion, const Affine2& _map, Color _tint, bool _blink) {
    std::uint64_t h = Mix(Mix(0x5c12u, _renderer), _meshVersion);
    for (const float value : {_map.a, _map.b, _map.c, _map.d, _map.tx, _map.ty, _tint.r, _tint.g, _tint.b, _tint.a}) h = Mix(h, value);
    return Mix(h, std::uint64_t{_blink}) | 1ull << 63;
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
        screenKey = ScreenKey(GetInstanceID(), meshVersion, _localToScreen, color, blink);
    }
    const Image* texture = Texture();
    const std::uint32_t imageId = !texture ? 0u : blink ? WhiteSilhouette(*texture).Id() : texture->Id();
    AppendTriangles(_list, screenVertices, imageId, screenKey);
}

}  // namespace engine
