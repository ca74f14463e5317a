/*
 * Turns a placed object into a tappable advert offer and runs that offer from tap to answer.
 * MakeStation adds the collider, then the earn or heal behaviour with its dialog terms. A tap in
 * Navigation sets asking and moves the game to ObjectiveEvent; after a short delay the dialog
 * opens, and its answer goes to OnConfirm or OnCancel, which clear asking and return the game to
 * Navigation. Callbacks handed to the dialog and the advert hold a Ref, so an answer that comes
 * after the station is gone does nothing.
 */
#include "game/world/BStation.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Renderer.h"
#include "game/app/RewardedAdvert.h"
#include "game/core/BattleManager.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/world/BEarnStation.h"
#include "game/world/BHealStation.h"

namespace game {

namespace {

// The world rectangle around everything the object draws; empty when it draws nothing.
std::optional<engine::Rect> DrawnBounds(const engine::GameObject& _object) {
    std::optional<engine::Rect> bounds;
    for (const engine::Renderer* renderer : _object.GetComponentsInChildren<engine::Renderer>()) {
        const std::optional<engine::Rect> part = renderer->WorldBounds();
        if (!part) continue;
        if (!bounds) {
            bounds = part;
            continue;
        }
        // Grows the rectangle to the union of both by comparing corners: x from 0 to 2 joined with
        // x from 1 to 5 gives x 0, width 5.
        const engine::Vec2 low{std::min(bounds->x, part->x), std::min(bounds->y, part->y)};
        const engine::Vec2 high{std::max(bounds->Max().x, part->Max().x), std::max(bounds->Max().y, part->Max().y)};
        bounds = engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return bounds;
}

// A box collider over what the station draws, in the object's own units.
void AddTapArea(engine::GameObject& _station) {
    auto* box = _station.AddComponent<engine::BoxCollider2D>();
    const std::optional<engine::Rect> bounds = DrawnBounds(_station);
    // With nothing drawn, the collider stays on the object with its size untouched.
    if (!bounds) return;
    const engine::Vec2 scale = _station.transform().localScale;
    // World sizes are divided by the scale to get the object's own units: 3 units drawn at scale
    // 0.5 need a size of 6. The floor of 0.001 keeps a zero scale from dividing by zero.
    const float sx = std::max(scale.x, 0.001f);
    const float sy = std::max(scale.y, 0.001f);
    box->size = {bounds->width / sx, bounds->height / sy};
    const engine::Vec2 centre = bounds->Center() - _station.transform().GetPosition();
    box->offset = {centre.x / sx, centre.y / sy};
}

}  // namespace

void BStation::MakeStation(engine::GameObject& _station, StationType _type) {
    // Stations are pickups themselves, so a second call on the same object changes nothing.
    if (_type == StationType::Gift || _station.GetComponent<BPickup>()) return;
    // The collider goes on before the behaviour, which picks it up when it wakes.
    if (!_station.GetComponent<engine::BoxCollider2D>()) AddTapArea(_station);
    if (_type == StationType::Earn) _station.AddComponent<BEarnStation>()->SetPopupTerms(BEarnStation::Terms);
    else _station.AddComponent<BHealStation>()->SetPopupTerms(BHealStation::Terms);
}

void BStation::SetPopupTerms(const std::string& _prefix) {
    popupHeaderText = _prefix + "/Header";
    popupBodyText = _prefix + "/Body";
    popupConfirmText = _prefix + "/Confirm";
}

void BStation::OnCollect() {
    if (BattleManager::CurrentGameState() != GameState::Navigation) {
        // Outside navigation the tap is refused and the station stays usable.
        if (engine::Collider2D* collider = coll.Get()) collider->SetEnabled(true);
        return;
    }
    PlaySound(effectsData.StationActivateSound);
    if (engine::GameObject* lit = onSprite.Get()) lit->SetActive(false);
    asking = true;
    // Leaving Navigation blocks room moves and makes other stations refuse taps until the dialog
    // is answered.
    BattleManager::SetCurrentGameState(GameState::ObjectiveEvent);
    StartRoutine(OpenPopupAfterDelay());
}

engine::Routine BStation::OpenPopupAfterDelay() {
    co_await engine::WaitSeconds(PopupDelay);
    const engine::Ref<BStation> self(this);
    BGenericConfirmOverlay::SpawnConfirm(
        popupHeaderText, popupBodyText, popupConfirmText,
        [self] {
            if (BStation* live = self.Get()) live->OnConfirm();
        },
        [self] {
            if (BStation* live = self.Get()) live->OnCancel();
        });
}

void BStation::OnConfirm() {
    // Reading and clearing the flag in one step lets only the first answer through; a second one
    // finds it false and returns.
    if (!std::exchange(asking, false)) return;
    PlayAdvert();
    BattleManager::SetCurrentGameState(GameState::Navigation);
}

void BStation::OnCancel() {
    if (!std::exchange(asking, false)) return;
    if (engine::Collider2D* collider = coll.Get()) collider->SetEnabled(true);
    if (engine::GameObject* lit = onSprite.Get()) lit->SetActive(true);
    BattleManager::SetCurrentGameState(GameState::Navigation);
}

void BStation::PlayAdvert() {
    const engine::Ref<BStation> self(this);
    // The advert convention brings rendering and sound back before either answer runs, so each
    // kind of station only adds its reward.
    RewardedAdvert::Show(
        [self] {
            if (BStation* live = self.Get()) live->onSkippedAd();
        },
        [self] {
            if (BStation* live = self.Get()) live->onWatchedAd();
        });
}

}  // namespace game
