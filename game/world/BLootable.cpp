#include "game/world/BLootable.h"

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "game/battle/BEffectsPool.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/util/BAudioManager.h"
#include "game/world/BCurrencyPool.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

void BLootable::Awake() {
    skelAnim = gameObject().GetComponentInChildren<engine::SkeletalAnimation>(true);
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    else engine::Log::Warning("the body '{}' has no collider: it cannot be looted", gameObject().name);
    const engine::Ref<BLootable> self(this);
    roomEntered = engine::ScopedConnection(BWorldMapDragger::HandleEnteredNewRoom, [self](std::shared_ptr<RoomNode>, bool) {
        if (BLootable* live = self.Get()) live->OnEnteredNewRoom();
    });
}

void BLootable::Start() {
    CanDropTimePickup = engine::Random::Value() < timeDropChance;
    sparkleRoutine = StartRoutine(Sparkle());
}

void BLootable::OnDestroy() { roomEntered.Reset(); }

engine::Routine BLootable::Sparkle() {
    for (;;) {
        // The sparkle sits to the right of the body's origin, where the fallen body lies.
        const engine::Vec2 offset{static_cast<float>(engine::Random::Range(static_cast<int>(SparkleArea.x),
                                                                           static_cast<int>(SparkleArea.Max().x))),
                                  static_cast<float>(engine::Random::Range(static_cast<int>(SparkleArea.y),
                                                                           static_cast<int>(SparkleArea.Max().y)))};
        BEffectsPool::CreateCollectEffectAtPos(transform().GetPosition() + offset);
        co_await engine::WaitSeconds(engine::Random::Range(sparkleTime.min(), sparkleTime.max()));
    }
}

void BLootable::StopSparkle() { StopRoutine(sparkleRoutine); }

void BLootable::OnPointerDown(const engine::PointerEventData&) {
    if (BTutorialManager* tutorial = BTutorialManager::Instance()) tutorial->RoomsSinceLooted = -1;
    PlayLootReaction();

    const engine::Vec2 destination =
        BWorldMapDragger::CurrentRoomCentre() + engine::Vec2{static_cast<float>(engine::Random::Range(-300, 300)),
                                                             static_cast<float>(engine::Random::Range(-380, -279))};
    const engine::Vec2 origin{transform().GetPosition().x, destination.y};
    CanDropTimePickup = CanDropTimePickup && BTutorialManager::TimerLessonDone();

    if (CoinsToDrop > 0) {
        --CoinsToDrop;
        BCurrencyPool::CreateGoldAtLocation(destination, origin);
        if (CoinsToDrop == 0 && !CanDropTimePickup) StopSparkle();
    } else if (CanDropTimePickup) {
        CanDropTimePickup = false;
        BCurrencyPool::CreateTimePickupAtLocation(destination, origin);
        StopSparkle();
    }
}

bool BLootable::HasLootLeft() const {
    return CoinsToDrop > 0 || (CanDropTimePickup && BTutorialManager::TimerLessonDone());
}

engine::Vec2 BLootable::TapPoint() const {
    const engine::Collider2D* collider = gameObject().GetComponent<engine::Collider2D>();
    return collider ? collider->WorldCentre() : transform().GetPosition();
}

void BLootable::PlayLootReaction() {
    if (engine::SkeletalAnimation* anim = skelAnim.Get(); anim && anim->HasClip("DeathJiggle")) {
        anim->SetAnimation(0, "DeathJiggle", false);
        if (anim->HasClip("DeathIdle")) anim->AddAnimation(0, "DeathIdle", true, 0.0f);
    }
    if (LootRattle)
        if (BAudioManager* audio = BAudioManager::Instance())
            audio->CreateAndPlayAudio(LootRattle, false, LootRattleVolume, engine::Random::Range(0.8f, 1.2f));
}

void BLootable::OnEnteredNewRoom() {
    ++roomCount;
    // The body is not a child of its room, so it has to remove itself.
    if (roomCount > 1) GetWorld().Destroy(&gameObject());
}

}  // namespace game
