#include "game/world/PadCollect.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PointerRouter.h"
#include "game/core/BattleManager.h"
#include "game/ui/BBaseOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "game/world/BLootable.h"
#include "game/world/BPickup.h"
#include "game/world/BStation.h"

namespace game {

namespace {
// Where a tap on the collider lands, on screen, when a tap there would reach it.
std::optional<engine::Vec2> TapSpot(engine::World& _world, const engine::Collider2D* _collider) {
    const engine::Camera2D* camera = engine::Camera2D::Main();
    if (!_collider || !_collider->IsActiveAndEnabled() || !camera) return std::nullopt;
    const engine::Vec2 screen = camera->WorldToScreen(_collider->WorldCentre());
    if (_world.System<engine::PointerRouter>().Raycast(screen).collider != _collider) return std::nullopt;
    return screen;
}

bool Tapped(std::optional<engine::Vec2> _spot) {
    if (!_spot) return false;
    engine::FocusNavigator::TapAt(*_spot);
    return true;
}
}  // namespace

bool PadCollect::Poll(engine::World& _world) {
    if (!engine::Input::GetKeyDown(engine::Key::PadSouth) || !BattleManager::InNavigation() || BPauseOverlay::IsPaused ||
        BBaseOverlay::AnyOpen())
        return false;
    for (const BPickup* pickup : _world.FindObjectsOfType<BPickup>())
        if (!dynamic_cast<const BStation*>(pickup) && Tapped(TapSpot(_world, pickup->Collider()))) return true;
    for (const BLootable* body : _world.FindObjectsOfType<BLootable>())
        if (body->IsSparkling() && Tapped(TapSpot(_world, body->gameObject().GetComponent<engine::Collider2D>())))
            return true;
    for (const BStation* station : _world.FindObjectsOfType<BStation>())
        if (!station->IsAsking() && Tapped(TapSpot(_world, station->Collider()))) return true;
    return false;
}

}  // namespace game
