#include "game/world/WorldWiring.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "game/core/BTimerHUD.h"
#include "game/world/BCurrencyPool.h"
#include "game/world/BEarnStation.h"
#include "game/world/BHealStation.h"
#include "game/world/BHiddenPFXCoinManager.h"
#include "game/world/BPickup.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/PickupHooks.h"
#include "game/world/WorldHooks.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

// Share of the heroine's drawn height above her position where the heal burst shows.
constexpr float HealEffectHeightShare = 0.7f;

engine::ScopedConnection OnEveryRoomArrival(std::function<void()> _handler) {
    return engine::ScopedConnection(BWorldMapDragger::HandleEnteredNewRoom,
                                    [handler = std::move(_handler)](std::shared_ptr<RoomNode>, bool) { handler(); });
}

// Every pooled pickup lying in the world: coins and time pickups, never the stations of a room.
std::vector<engine::Ref<GameObject>> PooledPickupsInWorld() {
    std::vector<engine::Ref<GameObject>> lying;
    for (BPickup* pickup : engine::World::Current().FindObjectsOfType<BPickup>())
        if (!pickup->PoolHandle.expired()) lying.emplace_back(&pickup->gameObject());
    return lying;
}

void CleanUp(GameObject& _pickup) {
    if (BPickup* pickup = _pickup.GetComponent<BPickup>()) {
        pickup->CleanUp();
        return;
    }
    engine::Destroy(&_pickup);
}

// The sparkle of the secret room the pickup lies in: the one whose room is nearest to it.
GameObject* SparkleNear(Vec2 _position) {
    GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const std::unique_ptr<GameObject>& owned : engine::World::Current().Objects()) {
        GameObject* object = owned.get();
        if (object->name != WorldWiring::SecretSparkleName || object->IsDestroyPending()) continue;
        const engine::Transform* room = object->transform().GetParent();
        const Vec2 delta = (room ? room->GetPosition() : object->transform().GetPosition()) - _position;
        const float distance = delta.x * delta.x + delta.y * delta.y;
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    return nearest;
}

void RegisterHiddenPickup(GameObject& _pickup) {
    GameObject* sparkle = SparkleNear(_pickup.transform().GetPosition());
    if (!sparkle) return;
    BHiddenPFXCoinManager* marker = sparkle->GetComponent<BHiddenPFXCoinManager>();
    if (!marker) marker = sparkle->AddComponent<BHiddenPFXCoinManager>();
    marker->Coins.emplace_back(&_pickup);
}

// The world rectangle around everything the object draws; empty when it draws nothing.
std::optional<engine::Rect> DrawnBounds(const GameObject& _object) {
    std::optional<engine::Rect> bounds;
    for (const engine::Renderer* renderer : _object.GetComponentsInChildren<engine::Renderer>()) {
        const std::optional<engine::Rect> part = renderer->WorldBounds();
        if (!part) continue;
        if (!bounds) {
            bounds = part;
            continue;
        }
        const Vec2 low{std::min(bounds->x, part->x), std::min(bounds->y, part->y)};
        const Vec2 high{std::max(bounds->Max().x, part->Max().x), std::max(bounds->Max().y, part->Max().y)};
        bounds = engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return bounds;
}

// A station takes taps over what it draws, so the collider goes on before the behaviour, which
// picks it up when it wakes.
void MakeStation(GameObject& _station, StationType _type) {
    if (_station.GetComponent<BPickup>()) return;
    auto* box = _station.GetComponent<engine::BoxCollider2D>();
    if (!box) {
        box = _station.AddComponent<engine::BoxCollider2D>();
        if (const std::optional<engine::Rect> bounds = DrawnBounds(_station)) {
            const Vec2 scale = _station.transform().localScale;
            box->size = {bounds->width / std::max(scale.x, 0.001f), bounds->height / std::max(scale.y, 0.001f)};
            const Vec2 centre = bounds->Center() - _station.transform().GetPosition();
            box->offset = {centre.x / std::max(scale.x, 0.001f), centre.y / std::max(scale.y, 0.001f)};
        }
    }
    BStation* station = nullptr;
    std::string terms;
    switch (_type) {
        case StationType::Earn:
            station = _station.AddComponent<BEarnStation>();
            terms = WorldWiring::EarnStationTerms;
            break;
        case StationType::Heal:
            station = _station.AddComponent<BHealStation>();
            terms = WorldWiring::HealStationTerms;
            break;
        case StationType::Gift: return;
    }
    station->popupHeaderText = terms + "/Header";
    station->popupBodyText = terms + "/Body";
    station->popupConfirmText = terms + "/Confirm";
}

Vec2 CurrentRoomCentre() {
    if (const BWorldMapDragger* dragger = BWorldMapDragger::Instance(); dragger && dragger->CurrentRoom)
        return dragger->CurrentRoom->Center();
    const engine::Camera2D* camera = engine::Camera2D::Main();
    return camera ? camera->transform().GetPosition() : Vec2{};
}

}  // namespace

void WorldWiring::Install() {
    WorldPickupHooks& pickups = WorldHooks::pickups;
    pickups.CreateGoldAtLocation = [](Vec2 _position) { return BCurrencyPool::CreateGoldAtLocation(_position, {}); };
    pickups.CreateTimePickupAtLocation = [](Vec2 _position) {
        return BCurrencyPool::CreateTimePickupAtLocation(_position, {});
    };
    pickups.ExistingPickups = PooledPickupsInWorld;
    pickups.CleanUp = CleanUp;
    pickups.RegisterHiddenPickup = RegisterHiddenPickup;
    pickups.MakeStation = MakeStation;

    PickupHooks::SubscribeEnteredNewRoom = OnEveryRoomArrival;
    BTimerHUD::hooks.SubscribeEnteredNewRoom = OnEveryRoomArrival;
    // There is no pause overlay yet, so it can never be showing: taps on pickups always count.
    PickupHooks::PauseOverlayReady = [] { return true; };
    PickupHooks::CurrentRoomCentre = CurrentRoomCentre;
    PickupHooks::HealEffectSpot = []() -> std::optional<Vec2> {
        const engine::Renderer* heroine = WorldHooks::party.HeroineMesh();
        if (!heroine) return std::nullopt;
        const Vec2 position = heroine->transform().GetPosition();
        const std::optional<engine::Rect> bounds = heroine->WorldBounds();
        return position + Vec2{0.0f, bounds ? bounds->height * HealEffectHeightShare : 0.0f};
    };
}

}  // namespace game
