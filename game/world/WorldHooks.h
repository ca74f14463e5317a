#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"

namespace engine {
class Renderer;
}

namespace game {

struct RoomNode;

// The tutorial's swipe-hand lesson and its movement lock.
struct WorldTutorialHooks {
    // The tutorial still walks the player under the swipe hand.
    std::function<bool()> ShouldShowSwipeHand = [] { return false; };
    // Rooms to walk under the swipe hand.
    std::function<int()> RoomsForHand = [] { return 2; };
    // A lesson refuses room moves.
    std::function<bool()> BlockMovement = [] { return false; };
};

// The heroine on the world map.
struct WorldPartyHooks {
    // The heroine's own input is still frozen (she has not been brought in yet).
    std::function<bool()> FreezeInput = [] { return false; };
    // Walks the heroine into _target, starting after _delay and taking _time seconds; _onComplete
    // runs on arrival. Nothing installed: nobody walks, and the arrival is reported on time.
    std::function<void(std::shared_ptr<RoomNode> _target, bool _notReadjustMove, float _time, float _delay,
                       std::function<void()> _onComplete)>
        MoveGirlsToNewRoom;
    // The heroine's drawn body, for depth sorting; null when she is not in the scene.
    std::function<engine::Renderer*()> HeroineMesh = [] { return nullptr; };
};

// Screens and overlays the navigator and the island change go through.
struct WorldScreenHooks {
    std::function<bool()> IsPaused = [] { return false; };
    std::function<bool()> IsGiftOverlayOpen = [] { return false; };
    // The heroine picked in the heroine select of this scene; None until one is picked.
    std::function<Alien()> SelectedHeroine = [] { return Alien::None; };
    std::function<void(float _seconds)> StartFadeToBlack = [](float) {};
    std::function<void(float _seconds)> StartFadeToClear = [](float) {};
    // The scene change through the intermediate scene. Nothing installed: loads the scene directly.
    std::function<void(const std::string& _scene, bool _stopMusic)> GoToScene;
};

// Pickups and stations: the generator places them, their own rules live elsewhere.
struct WorldPickupHooks {
    // A gold coin from the currency pool, placed at once (no fly-in); null without a pool.
    std::function<engine::GameObject*(engine::Vec2 _position)> CreateGoldAtLocation = [](engine::Vec2) {
        return static_cast<engine::GameObject*>(nullptr);
    };
    std::function<engine::GameObject*(engine::Vec2 _position)> CreateTimePickupAtLocation = [](engine::Vec2) {
        return static_cast<engine::GameObject*>(nullptr);
    };
    // Every pickup lying in the world now.
    std::function<std::vector<engine::Ref<engine::GameObject>>()> ExistingPickups = [] {
        return std::vector<engine::Ref<engine::GameObject>>{};
    };
    // Returns the pickup to its pool, or destroys it. Nothing installed: destroys it.
    std::function<void(engine::GameObject& _pickup)> CleanUp;
    // Marks a pickup lying in a secret room for the hidden-coin sparkle.
    std::function<void(engine::GameObject& _pickup)> RegisterHiddenPickup = [](engine::GameObject&) {};
    // Gives a freshly placed station object its behaviour (the advert offer).
    std::function<void(engine::GameObject& _station, StationType _type)> MakeStation = [](engine::GameObject&, StationType) {};
};

// Depth sorting and sounds of the world map.
struct WorldPresentationHooks {
    // Sort order by height on screen.
    std::function<void(engine::Renderer& _renderer)> SetSortOrder = [](engine::Renderer&) {};
    std::function<void(engine::GameObject& _object)> ApplySortToSelfAndChildren = [](engine::GameObject&) {};
    std::function<void()> PlayEnterSecretRoomSound = [] {};
};

// Sponsored billboards.
struct WorldSponsorshipHooks {
    // The sponsorship with this key has its artwork ready. Nothing installed: none is.
    std::function<bool(const std::string& _key)> CheckIfActive = [](const std::string&) { return false; };
};

// Switches of the debug overlay.
struct WorldDebugHooks {
    std::function<std::optional<EnemyType>()> ForcedEnemy = [] { return std::optional<EnemyType>{}; };
    std::function<bool()> ForceStations = [] { return false; };
};

// How the room chain and the navigator reach the parts of the game built on top of them. Each
// part installs its group when it starts; until then every slot has a safe default.
struct WorldHooks {
    static inline WorldTutorialHooks tutorial;
    static inline WorldPartyHooks party;
    static inline WorldScreenHooks screens;
    static inline WorldPickupHooks pickups;
    static inline WorldPresentationHooks presentation;
    static inline WorldSponsorshipHooks sponsorship;
    static inline WorldDebugHooks debug;

    // Puts every group back to its defaults.
    static void ResetAll();
    // Connects the gameplay start to the island switch and the station countdowns.
    static void InstallIslandHooks();

    // The installed operation, or its fallback when nothing is installed.
    static void MoveGirlsToNewRoom(std::shared_ptr<RoomNode> _target, bool _notReadjustMove, float _time, float _delay,
                                   std::function<void()> _onComplete);
    static void GoToScene(const std::string& _scene, bool _stopMusic);
    static void CleanUpPickup(engine::GameObject& _pickup);
};

}  // namespace game
