#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleEmitter;

// Draws the live particles of the ParticleEmitter on its object as squares of their current size
// and colour, textured with the image when one is set (a soft dot, a spark).
class ParticleRenderer final : public Renderer {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    std::shared_ptr<const Image> image;

    void Draw(DrawList& _list, const Camera2D& _camera) const override;
    std::optional<Rect> WorldBounds() const override;

private:
    const ParticleEmitter* Emitter() const;

    mutable Ref<ParticleEmitter> emitter;
    // Reused every frame so drawing allocates only while the particle count grows.
    mutable std::vector<DrawVertex> scratch;
};

}  // namespace engine
