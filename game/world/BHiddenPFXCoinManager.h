#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class ParticleEmitter;
}  // namespace engine

namespace game {

// The glitter that marks the pickups of a secret room: once every listed pickup has been
// collected (is inactive, back in its pool, or gone) the effect stops and the marker removes
// itself shortly after.
class BHiddenPFXCoinManager : public engine::Component {
public:
    static constexpr float DestroyDelay = 0.1f;
    // The name of the marker object the generator hangs in every secret room.
    static constexpr const char* SparkleName = "SecretSparkle";

    // Adds a pickup placed in a secret room to the watch list of that room's marker (the marker
    // nearest to it), which gets this component on its first pickup.
    static void RegisterHiddenPickup(engine::GameObject& _pickup);

    // The pickups the marker watches; the generator adds those it places in the secret room.
    std::vector<engine::Ref<engine::GameObject>> Coins;
    engine::Ref<engine::ParticleEmitter> pfx;

    bool SetToDestroy() const { return setToDestroy; }

protected:
    void Update() override;

private:
    bool AllCollected() const;
    engine::Routine DestroyAfterDelay();

    bool setToDestroy = false;
};

}  // namespace game
