#include "game/world/WorldHooks.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BattleHooks.h"
#include "game/util/BCoroutine.h"
#include "game/world/BWorldMapGenerator.h"
#include "game/world/EnvironmentManager.h"
#include "game/world/RoomNode.h"

namespace game {

void WorldHooks::ResetAll() {
    tutorial = {};
    party = {};
    screens = {};
    pickups = {};
    presentation = {};
    sponsorship = {};
    debug = {};
}

void WorldHooks::InstallIslandHooks() {
    BattleHooks::island.SetEnvironmentBasedOnProgress = [](std::uint32_t _progress, std::function<void()> _onReset) {
        EnvironmentManager::SetEnvironmentBasedOnProgress(_progress, _onReset);
    };
    BattleHooks::island.ResetRoomsTillHeal = [] { BWorldMapGenerator::ResetRoomsTillHeal(); };
}

void WorldHooks::MoveGirlsToNewRoom(std::shared_ptr<RoomNode> _target, bool _notReadjustMove, float _time, float _delay,
                                    std::function<void()> _onComplete) {
    if (party.MoveGirlsToNewRoom) {
        party.MoveGirlsToNewRoom(std::move(_target), _notReadjustMove, _time, _delay, std::move(_onComplete));
        return;
    }
    BCoroutine::WaitAndPerform(std::move(_onComplete), _time + _delay);
}

void WorldHooks::GoToScene(const std::string& _scene, bool _stopMusic) {
    if (screens.GoToScene) {
        screens.GoToScene(_scene, _stopMusic);
        return;
    }
    engine::SceneManager::LoadScene(_scene);
}

void WorldHooks::CleanUpPickup(engine::GameObject& _pickup) {
    if (pickups.CleanUp) {
        pickups.CleanUp(_pickup);
        return;
    }
    engine::Destroy(&_pickup);
}

}  // namespace game
