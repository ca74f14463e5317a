#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "game/world/NavEnvSoundEffectsData.h"

namespace engine {
class Collider2D;
class GameObject;
class SkeletalAnimation;
}  // namespace engine

namespace game {

class ObjectPool;

// Base of everything on the world map the player taps to gain something: coins, time pickups and
// stations. A tap reaches it through its 2D collider; the collider then stays off until the object
// is enabled again (taken from its pool anew), so one pickup is collected once.
class BPickup : public engine::Component, public engine::PointerHandler {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // How far above the pickup its collect effect shows.
    static constexpr float CollectEffectHeight = 200.0f;
    static constexpr float ShadowShrinkTime = 0.15f;

    // The pool the object came from; empty for objects that were not pooled.
    std::weak_ptr<ObjectPool> PoolHandle;
    engine::Ref<engine::GameObject> shadowObject;
    // The world-map sounds; the pickups play the coin, time and station ones.
    NavEnvSoundEffectsData effectsData;
    // Plays "Idle" while the pickup waits and "Pickup" once when it is collected.
    engine::Ref<engine::SkeletalAnimation> visual;

    // Back to the pool it came from, or destroyed when it has none. Safe to call twice.
    void CleanUp();
    // The same for any object: a pickup goes back to its pool, anything else is destroyed.
    static void CleanUpPickup(engine::GameObject& _pickup);
    // Every pooled pickup lying in the world: coins and time pickups, never a room's stations.
    static std::vector<engine::Ref<engine::GameObject>> PooledPickupsInWorld();
    // The scale the object was made with: a fly-in grows it from zero back to this.
    engine::Vec2 NormalScale() const { return normalScale; }
    engine::Collider2D* Collider() const { return coll.Get(); }

    void OnPointerDown(const engine::PointerEventData& _event) override;

protected:
    void Awake() override;
    void OnEnable() override;

    // What a tap gains; the base plays "Pickup", shrinks the shadow, shows the collect effect and
    // cleans up once the clip has played.
    virtual void OnCollect();
    void PlaySound(const Clip& _clip) const;

    engine::Ref<engine::Collider2D> coll;

private:
    engine::Vec2 normalScale{1.0f, 1.0f};
};

}  // namespace game
