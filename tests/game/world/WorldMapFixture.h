#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/pickups/PickupContent.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/services/Network.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SceneNames.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/world/BCurrencyPool.h"
#include "game/world/BPickup.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/BWorldMapGenerator.h"
#include "game/world/EnvironmentCollectionData.h"
#include "game/world/EnvironmentManager.h"
#include "tests/game/core/BattleTestDoubles.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/WorldFixture.h"

namespace world_map_test {

using game::BWorldMapDragger;
using game::BWorldMapGenerator;
using game::RoomNode;

// A gameplay scene reduced to the world map: the generator and the navigator on one object, a
// camera, a heroine agent, plain rooms, test enemies and the currency pool's coins.
class WorldMapFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        store.reset();
        store = std::make_unique<testing_support::SaveCountingStore>();
        engine::Random::Seed(seed);
        engine::Input::Reset();
        engine::Screen::SetSize(2048, 1152);
        game::BTutorialManager::InTutorial = false;
        game::BattleManager::StartNavigation();
        SetOnline(true);
        RegisterTestAssets();
        content::RegisterPickups();
        // A scene change would take the fixture's world away: the intermediate scene it goes
        // through is left out, so the change stops at noting where the player was being sent.
        engine::SceneManager::Unregister(game::SceneNames::Intermediate);
        world->CreateObject("Currency Pool")->AddComponent<game::BCurrencyPool>();

        world->CreateObject("Main Camera")->AddComponent<engine::Camera2D>();
        game::PlayerManager::UnlockGirl(game::Alien::Cinderjack);
        game::PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
        battle_doubles::SpawnCombatant(*world, true, "Heroine");
    }

    void TearDown() override {
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(true));
        store.reset();
    }

    static void SetOnline(bool _online) { engine::Network::Install(std::make_unique<engine::FixedNetwork>(_online)); }

    static void RegisterTestAssets() {
        for (const char* name : {"Start", "Straight", "End", "Up", "Down", "SecretUp", "SecretDown", "Billboard",
                                 "EarnStation", "HealStation"})
            engine::Templates::Register(std::string("Test/") + name, [name](engine::World& _world) {
                return _world.CreateObject(name);
            });
        for (const char* kind : {"Scuba", "Viduri"})
            engine::Templates::Register(std::string("Test/Enemies/") + kind, [kind](engine::World& _world) {
                return &battle_doubles::SpawnCombatant(_world, false, kind)->gameObject();
            });
        game::EnvironmentCollectionData data;
        data.earnStation = "Test/EarnStation";
        data.healStation = "Test/HealStation";
        data.startChunk = "Test/Start";
        data.endChunk = "Test/End";
        data.straight = {"Test/Straight"};
        data.pathUp = {"Test/Up"};
        data.pathDown = {"Test/Down"};
        data.secretUp = {"Test/SecretUp"};
        data.secretDown = {"Test/SecretDown"};
        data.sponsorship = {"Test/Billboard"};
        for (const char* environment : {"Interior", "Exterior"})
            game::EnvironmentCollectionData::Register(game::EnvironmentCollectionData::ResourcePath(environment), data);
    }

    // Builds the world map and steps through the opening until moves are possible.
    void OpenScene() {
        engine::GameObject* map = world->CreateObject("World Map");
        generator = map->AddComponent<BWorldMapGenerator>();
        generator->enemyData.scubaPrefab = "Test/Enemies/Scuba";
        generator->enemyData.viduriPrefab = "Test/Enemies/Viduri";
        dragger = map->AddComponent<BWorldMapDragger>();
        StepSeconds(3.0);
        ASSERT_TRUE(BWorldMapGenerator::WorldGenerated);
        ASSERT_FALSE(dragger->InMotion());
    }

    // Takes every enemy out of the room on screen, as a won battle does.
    void DefeatEnemies() {
        for (const auto& enemy : std::vector(dragger->CurrentRoom->Enemies))
            if (enemy) {
                dragger->RemoveEnemyFromCurrentRoom(*enemy);
                world->Destroy(&enemy->gameObject());
            }
        StepFrames(1);
    }

    // Moves one room right and waits for the heroine's arrival; false when the move was refused.
    bool Walk() {
        if (!dragger->RequestMoveRight()) return false;
        StepSeconds(1.6);
        return true;
    }

    // The names of the objects standing in the room (enemies stand beside it, not in it).
    static std::string RoomName(const RoomNode& _room) { return _room.Handle ? _room.Handle->name : "<gone>"; }

    static std::string EnemyName(const RoomNode& _room) {
        for (const auto& enemy : _room.Enemies)
            if (enemy) return enemy->gameObject().name;
        return "";
    }

    std::size_t LiveRoomsUnderGenerator() const { return generator->transform().Children().size(); }

    std::uint64_t seed = 7;
    BWorldMapGenerator* generator = nullptr;
    BWorldMapDragger* dragger = nullptr;
    // The coins lying in the world now.
    static std::vector<engine::Ref<engine::GameObject>> Coins() { return game::BPickup::PooledPickupsInWorld(); }
    // The scene a scene change was asked to go to; empty when none was.
    static const std::string& SceneAskedFor() { return game::BEmptySceneDebug::nextScene; }
    int Saves() const { return store->saves; }

    std::unique_ptr<testing_support::SaveCountingStore> store;
};

}  // namespace world_map_test
