#include "engine/render/ParticleRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Silhouette.h"

namespace engine {

const ParticleEmitter* ParticleRenderer::Emitter() const {
    if (!emitter) emitter = gameObject().GetComponent<ParticleEmitter>();
    return emitter.Get();
}

std::optional<Rect> ParticleRenderer::WorldBounds() const {
    const ParticleEmitter* source = Emitter();
    if (!source) return std::nullopt;
    const Affine2 localToWorld = transform().LocalToWorld();
    if (source->Particles().empty()) return Rect{localToWorld.tx, localToWorld.ty, 0.0f, 0.0f};
    Vec2 low = source->Particles().front().position, high = low;
    for (const Particle& p : source->Particles()) {
        const float half = std::fabs(source->SizeOf(p)) * 0.5f;
        low = {std::min(low.x, p.position.x - half), std::min(low.y, p.position.y - half)};
        high = {std::max(high.x, p.position.x + half), std::max(high.y, p.position.y + half)};
    }
    const Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
    return source->simulationSpace == SimulationSpace::Local ? TransformedBounds(localToWorld, box) : box;
}

void ParticleRenderer::Draw(DrawList& _list, const Camera2D& _camera) const {
    const ParticleEmitter* source = Emitter();
    if (!source || source->Particles().empty()) return;
    Affine2 toScreen = WorldToScreenMap(_camera);
    if (source->simulationSpace == SimulationSpace::Local) toScreen = toScreen * transform().LocalToWorld();

    scratch.clear();
    for (const Particle& p : source->Particles()) {
        const float half = source->SizeOf(p) * 0.5f;
        const Color shade = source->ColorOf(p);
        const Color drawn = blink ? Color{1.0f, 1.0f, 1.0f, shade.a * color.a} : shade * color;
        const DrawVertex bottomLeft{toScreen.Apply(p.position + Vec2{-half, -half}), drawn, {0.0f, 1.0f}};
        const DrawVertex bottomRight{toScreen.Apply(p.position + Vec2{half, -half}), drawn, {1.0f, 1.0f}};
        const DrawVertex topRight{toScreen.Apply(p.position + Vec2{half, half}), drawn, {1.0f, 0.0f}};
        const DrawVertex topLeft{toScreen.Apply(p.position + Vec2{-half, half}), drawn, {0.0f, 0.0f}};
        scratch.insert(scratch.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    }
    const std::uint32_t imageId = !image ? 0u : blink ? WhiteSilhouette(*image).Id() : image->Id();
    AppendTriangles(_list, scratch, imageId);
}

}  // namespace engine
