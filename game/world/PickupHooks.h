#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/world/GiftSpawner.h"

namespace engine {
class GameObject;
}

namespace game {

// How pickups, lootables and stations reach the parts of the game built beside or above them
// (pause overlay, battle effects, gift overlay, room navigation, sorting, the heroine on screen).
// Each part installs its slot when it starts; until then every slot has a safe default.
struct PickupHooks {
private:
    static void LogMissingGiftOverlay(GiftSpawner::GiftItem _item);
    static engine::Vec2 MainCameraPosition();

public:
    // The scene's pause overlay exists and is not showing. Nothing installed: there is no pause
    // overlay, so coins, time pickups and stations ignore taps.
    static inline std::function<bool()> PauseOverlayReady = [] { return false; };
    // The small sparkle that marks a collected pickup or a lootable body, at a world point.
    static inline std::function<void(engine::Vec2)> ShowCollectEffect = [](engine::Vec2) {};
    // The burst shown on the healed heroine, at a world point.
    static inline std::function<void(engine::Vec2)> ShowHealEffect = [](engine::Vec2) {};
    // Opens the gift overlay that hands the item over. Nothing installed: one log line, no gift.
    static inline std::function<void(GiftSpawner::GiftItem)> SpawnGift = LogMissingGiftOverlay;
    // Calls the handler on every arrival in a room (the dragger's room-entered event) until the
    // returned connection goes. Nothing installed: no arrivals are reported.
    static inline std::function<engine::ScopedConnection(std::function<void()>)> SubscribeEnteredNewRoom =
        [](std::function<void()>) { return engine::ScopedConnection{}; };
    // The centre of the room on screen. Nothing installed: where the main camera looks.
    static inline std::function<engine::Vec2()> CurrentRoomCentre = MainCameraPosition;
    // Where the heal effect goes: the active heroine's position raised by 0.7 of her image
    // height. Nothing installed: no heroine on screen, no effect.
    static inline std::function<std::optional<engine::Vec2>()> HealEffectSpot = [] {
        return std::optional<engine::Vec2>{};
    };
    // Gives the object and its children their draw order from their height. Nothing installed:
    // the order they were made with.
    static inline std::function<void(engine::GameObject&)> SetSortOrder = [](engine::GameObject&) {};

    // Puts every slot back to its default (a part that goes away, and tests).
    static void ResetAll();
};

}  // namespace game
