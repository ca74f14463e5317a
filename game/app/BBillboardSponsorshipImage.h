#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The sign of a billboard room. Before its first frame it shows the "billboard" placement's
// artwork in sponsorSprite, fitted inside frameSize with its shape kept; while that placement is
// empty it removes sponsorContainer, so the sign stands blank.
class BBillboardSponsorshipImage : public engine::Component {
public:
    engine::Ref<engine::GameObject> sponsorContainer;
    engine::Ref<engine::SpriteRenderer> sponsorSprite;
    // The face of the sign the artwork may cover, in local units.
    engine::Vec2 frameSize{1.0f, 1.0f};

    bool UpdatesEveryFrame() const override { return false; }

protected:
    void Start() override;
};

}  // namespace game
