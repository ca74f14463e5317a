#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/routine/Routine.h"
#include "game/core/RangedValue.h"

namespace engine {
class SkeletalAnimation;
}

namespace game {

// The body of a defeated enemy, looted by taps: each tap throws out one item, first the coins one
// by one, then (when rolled, and once the timer lesson has been shown) one time pickup. A sparkle
// marks it while loot is left. It removes itself on the second room arrival after it appeared.
// Taps reach it through the collider on the body, which the body carries switched off while it
// fights and which the lootable switches on: from then on a tap on the body belongs to the body.
class BLootable : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float LootRattleVolume = 0.2f;

    int CoinsToDrop = 1;
    // Rolled before the first frame: true with the chance timeDropChance.
    bool CanDropTimePickup = false;
    float timeDropChance = 0.5f;
    std::shared_ptr<const engine::AudioClip> LootRattle;
    // Seconds between two sparkles.
    static constexpr RangedValue sparkleTime{1.5f, 2.0f};
    // Where the sparkles show, from the body's origin: beside it, where the fallen body lies.
    static constexpr engine::Rect SparkleArea{300.0f, -30.0f, 50.0f, 60.0f};

    int RoomCount() const { return roomCount; }
    bool IsSparkling() const { return sparkleRoutine.IsRunning(); }
    // A tap would still throw out a coin or a time pickup.
    bool HasLootLeft() const;
    // Where a tap surely lands on the body (world units).
    engine::Vec2 TapPoint() const;

    void OnPointerDown(const engine::PointerEventData& _event) override;
    // One more arrival in a room; the second one removes the body.
    void OnEnteredNewRoom();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Sparkle();
    void StopSparkle();
    void PlayLootReaction();

    engine::Ref<engine::SkeletalAnimation> skelAnim;
    int roomCount = 0;
    engine::RoutineHandle sparkleRoutine;
    engine::ScopedConnection roomEntered;
};

}  // namespace game
