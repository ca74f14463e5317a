#include "game/world/PickupHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera2D.h"

namespace game {

void PickupHooks::ResetAll() {
    PauseOverlayReady = [] { return false; };
    ShowCollectEffect = [](engine::Vec2) {};
    ShowHealEffect = [](engine::Vec2) {};
    SpawnGift = LogMissingGiftOverlay;
    SubscribeEnteredNewRoom = [](std::function<void()>) { return engine::ScopedConnection{}; };
    CurrentRoomCentre = MainCameraPosition;
    HealEffectSpot = [] { return std::optional<engine::Vec2>{}; };
    SetSortOrder = [](engine::GameObject&) {};
}

void PickupHooks::LogMissingGiftOverlay(GiftSpawner::GiftItem _item) {
    engine::Log::Warning("No gift overlay in this build: gift {} was not handed over", static_cast<int>(_item));
}

engine::Vec2 PickupHooks::MainCameraPosition() {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    return camera ? camera->transform().GetPosition() : engine::Vec2{};
}

}  // namespace game
