/*
 * Runs a pickup from its idle state through the tap to its removal. Enabling resets the animation,
 * shadow and collider, so a pooled object starts afresh each time. An accepted tap turns the
 * collider off and calls OnCollect, whose "Pickup" clip ends in CleanUp, which returns the object
 * to its pool or destroys it.
 */
#include "game/world/BPickup.h"

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/battle/BEffectsPool.h"
#include "game/ui/BPauseOverlay.h"
#include "game/util/BAudioManager.h"
#include "game/util/ObjectPool.h"

namespace game {

void BPickup::Awake() {
    coll = gameObject().GetComponent<engine::Collider2D>();
    normalScale = transform().localScale;
}

void BPickup::OnEnable() {
    if (engine::SkeletalAnimation* anim = visual.Get()) anim->SetAnimation(0, "Idle", true);
    if (engine::GameObject* shadow = shadowObject.Get()) {
        // A shrink left over from the last collection would go on pulling the scale to zero after
        // the reset below.
        engine::TweenSystem::Current().Kill(shadow);
        shadow->transform().localScale = {1.0f, 1.0f};
        shadow->SetActive(true);
    }
    if (engine::Collider2D* collider = coll.Get()) collider->SetEnabled(true);
}

void BPickup::OnPointerDown(const engine::PointerEventData&) {
    engine::Collider2D* collider = coll.Get();
    // Taps count only while the scene can be paused and is not.
    if (!collider || !collider->IsEnabled() || !BPauseOverlay::Instance() || BPauseOverlay::IsPaused) return;
    // Off before OnCollect, so another tap while the clip plays fails the IsEnabled test above.
    collider->SetEnabled(false);
    OnCollect();
}

void BPickup::OnCollect() {
    if (engine::GameObject* shadow = shadowObject.Get()) engine::TweenScale(shadow->transform(), 0.0f, ShadowShrinkTime);
    BEffectsPool::CreateCollectEffectAtPos(transform().GetPosition() + engine::Vec2{0.0f, CollectEffectHeight});

    engine::SkeletalAnimation* anim = visual.Get();
    std::shared_ptr<engine::TrackEntry> pickup = anim ? anim->SetAnimation(0, "Pickup", false) : nullptr;
    // Without a rig or a track entry no Complete event would come, so the pickup is removed at
    // once.
    if (!pickup) {
        CleanUp();
        return;
    }
    pickup->Complete.Add([self = engine::Ref<BPickup>(this)](engine::TrackEntry&) {
        if (BPickup* live = self.Get()) live->CleanUp();
    });
}

void BPickup::CleanUp() {
    engine::GameObject& object = gameObject();
    if (object.IsDestroyPending()) return;
    // A fly-in still under way must not move the object once it waits in its pool.
    engine::TweenSystem::Current().Kill(&object);
    // The handle is weak: if the pool is already gone, lock gives null and the object is destroyed
    // instead.
    if (std::shared_ptr<ObjectPool> pool = PoolHandle.lock()) {
        pool->Release(&object);
        return;
    }
    GetWorld().Destroy(&object);
}

void BPickup::PlaySound(const Clip& _clip) const {
    if (!_clip) return;
    if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(_clip);
}

std::vector<engine::Ref<engine::GameObject>> BPickup::PooledPickupsInWorld() {
    std::vector<engine::Ref<engine::GameObject>> lying;
    for (BPickup* pickup : engine::World::Current().FindObjectsOfType<BPickup>())
        if (!pickup->PoolHandle.expired()) lying.emplace_back(&pickup->gameObject());
    return lying;
}

void BPickup::CleanUpPickup(engine::GameObject& _pickup) {
    if (BPickup* pickup = _pickup.GetComponent<BPickup>()) {
        pickup->CleanUp();
        return;
    }
    engine::Destroy(&_pickup);
}

}  // namespace game
