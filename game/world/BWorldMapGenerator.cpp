/*
 * Builds the chain of rooms ahead of the player and fills a room when it is about to be entered.
 * SetUp loads the environment's data, creates the start room, subscribes to the navigator's two
 * events and raises WorldGenerated, for which the opening waits. The before event then appends a
 * room at the tail and may place enemies, stations and pickups in the room being entered; the
 * entered event removes old rooms and pickups, advances progress, saves and, when progress reaches
 * another environment, goes to the gameplay scene again. Countdown fields shared by these steps
 * decide which room gets what.
 */
#include "game/world/BWorldMapGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/app/BSponsorshipManager.h"
#include "game/core/BDifficultyManager.h"
#include "game/core/BGameplayInit.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesCutoffs.h"
#include "game/core/DesignValuesWorld.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SceneNames.h"
#include "game/debug/BDebugOverlay.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/util/BAudioManager.h"
#include "game/util/BCoroutine.h"
#include "game/world/BCurrencyPool.h"
#include "game/world/BHiddenPFXCoinManager.h"
#include "game/world/BLevelSorter.h"
#include "game/world/BPickup.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BStation.h"
#include "game/world/BWorldMapDragger.h"
#include "game/world/EnvironmentManager.h"

namespace game {

namespace {

using engine::Camera2D;
using engine::Vec2;

// The walking heroine's drawn body; null when she is not in the scene.
engine::Renderer* HeroineMesh() {
    BPlayerNavParty* party = BPlayerNavParty::Instance();
    return party ? party->HeroineMesh() : nullptr;
}
using Tuning = DesignValues::WorldGenerator;

constexpr float NativeWidth = Camera2D::DesignWidth;
constexpr float NativeHeight = Camera2D::DesignHeight;
constexpr float IslandChangeDelay = 0.5f;
constexpr float EnemySortDelay = 0.1f;
constexpr const char* BillboardKey = "billboard";

int DrawRoomsTillSponsorship() { return engine::Random::Range(10, 41); }

bool TutorialRunning() { return BTutorialManager::IsRunning(); }

struct PendingEnvironment {
    const EnvironmentCollectionData* data = nullptr;
    bool done = false;
};

}  // namespace

float BWorldMapGenerator::AgentOffset() {
    // A quarter of the visible width if the view keeps the design height: at the design aspect
    // this is NativeWidth / 4, and a screen twice as wide gives NativeWidth / 2, so the enemy
    // keeps the same relative place on the screen.
    const float screenAspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    return screenAspect / (NativeWidth / NativeHeight) * NativeWidth * 0.25f;
}

void BWorldMapGenerator::ResetRoomsTillEarn() { roomsTillEarnStation = Tuning::RoomsTillEarnStation.intValue(); }

void BWorldMapGenerator::ResetRoomsTillHeal() { roomsTillHealStation = Tuning::RoomsTillHealStation.intValue(); }

void BWorldMapGenerator::Awake() {
    // The flag is static, so a value left by an earlier gameplay scene must go before the
    // navigator's opening checks it.
    WorldGenerated = false;
    pickupSpawnWidth = 0.22f * NativeWidth;
    pickupSpawnHeight = 0.16f * NativeHeight;
}

void BWorldMapGenerator::Start() { StartRoutine(SetUp()); }

void BWorldMapGenerator::OnDestroy() {
    // Both events are static and their handlers hold a plain this, so the connections must end
    // with this object.
    beforeEnteredConnection.Reset();
    enteredConnection.Reset();
}

engine::Routine BWorldMapGenerator::SetUp() {
    WorldGenerated = false;
    // The callback holds this shared record and not the generator, so a load that finishes after
    // the generator is gone still has somewhere valid to write.
    auto pending = std::make_shared<PendingEnvironment>();
    EnvironmentCollectionData::LoadAsync(
        EnvironmentCollectionData::ResourcePath(EnvironmentManager::Name(EnvironmentManager::CurrentEnvironment)),
        [pending](const EnvironmentCollectionData* _data) {
            pending->data = _data;
            pending->done = true;
        });
    const auto loaded = [pending] { return pending->done; };
    co_await engine::WaitUntil(loaded);
    curEnvData = pending->data;
    // Without data no room is built and WorldGenerated stays false, so the navigator's opening
    // stays at its first wait.
    if (!curEnvData) co_return;

    const std::string& startTemplate = TutorialRunning() ? tutorialStartRoom : curEnvData->startChunk;
    rooms = std::make_unique<ConnectedRooms>(InstantiateRoom(startTemplate, {}));

    beforeEnteredConnection = engine::ScopedConnection(
        BWorldMapDragger::HandleBeforeEnteredNewRoom,
        [this](std::shared_ptr<RoomNode> _room, bool _isNew) { OnBeforeEnteredNewRoom(std::move(_room), _isNew); });
    enteredConnection = engine::ScopedConnection(
        BWorldMapDragger::HandleEnteredNewRoom,
        [this](std::shared_ptr<RoomNode> _room, bool _isNew) { onEnteredNewRoom(std::move(_room), _isNew); });

    const BTutorialManager* tutorial = BTutorialManager::Instance();
    roomsTillNextEnemySpawn = tutorial && tutorial->ShouldShowSwipeHand() ? tutorial->RoomsForHand() : 1;
    // -1 marks a countdown that is not set yet; another value is carried on. The first earn
    // station has its own distance, and later ones use the one in ResetRoomsTillEarn.
    if (roomsTillEarnStation == -1) roomsTillEarnStation = Tuning::RoomsTillFirstEarnStation;
    if (roomsTillHealStation == -1) ResetRoomsTillHeal();
    roomsTillSponsorship = DrawRoomsTillSponsorship();

    // The start room runs the enemy countdown too; it starts at 1 or more, so it stays empty.
    OnBeforeEnteredNewRoom(rooms->Head(), true);
    if (!TutorialRunning()) {
        tutorialEnemy.clear();
        tutorialStartRoom.clear();
    }

    // WorldGenerated is still false during the call above, which keeps stations and pickups out of
    // the start room. The navigator reads the head room once the flag is true, so the chain must
    // be ready before it is raised.
    co_await engine::NextFrame{};
    WorldGenerated = true;

    const auto heroineActive = [] { return PlayerManager::GetActiveAlien() != Alien::None; };
    co_await engine::WaitUntil(heroineActive);
    engine::SceneManager::UnloadUnusedAssets();
    engine::SceneManager::CollectGarbage();
}

void BWorldMapGenerator::OnBeforeEnteredNewRoom(std::shared_ptr<RoomNode> _aboutToEnter, bool _isNewRoom) {
    if (!_isNewRoom || !_aboutToEnter || !rooms) return;
    RoomNode& room = *_aboutToEnter;
    // A special room hangs off the chain, so entering it adds no room at the tail and leaves the
    // countdowns alone; it gets only pickups.
    if (room.IsSpecialRoom) {
        ++PlayerManager::SecretRoomVisitedInRun;
        spawnCollectibleIfApplicable(room, false);
        sortEntry(room, false);
        return;
    }

    // Taken before this room's own pickups are made, so the clean-up on arrival leaves those in
    // place.
    pickupsToCleanup = BPickup::PooledPickupsInWorld();
    const float u1 = engine::Random::Value();
    const std::uint32_t progress = PlayerManager::GlobalProgress();
    const std::uint32_t step = BDebugOverlay::ScoreModifier;
    const auto current = EnvironmentManager::CurrentEnvironment;
    // Looks one and two steps of progress ahead. With a step of 1 and a change of environment at
    // progress 10, progress 8 asks for the end chunk while the entered room is still filled, and
    // progress 9 leaves the entered room empty.
    const auto inOneStep = EnvironmentManager::GetEnvironmentBasedOnProgress(progress + step);
    const auto inTwoSteps = EnvironmentManager::GetEnvironmentBasedOnProgress(progress + 2 * step);

    const bool spawnViduri = inTwoSteps != current && PlayerManager::PowerLevel() > 2;
    // A secret room needs the same environment two steps ahead, which also keeps it from
    // coinciding with a request for the end chunk, and it is not attached to two added rooms in a
    // row.
    const bool attachSecret = !TutorialRunning() && inOneStep == current && !spawnedSpecialPreviousRoom &&
                              u1 <= Tuning::SpecialRoomSpawnChance && inTwoSteps == current;
    const bool placeAbove = engine::Random::Value() <= 0.5f;
    const bool useEndChunk = inTwoSteps != current && WorldGenerated;
    addRoomToTail(attachSecret, placeAbove, useEndChunk);

    if (TutorialRunning() || !WorldGenerated) {
        spawnEnemiesIfApplicable(room, spawnViduri);
        return;
    }
    // The room about to be entered is the island's end room: it stays empty.
    if (inOneStep != current) return;

    const bool justSpawnedEnemies = spawnEnemiesIfApplicable(room, spawnViduri);
    spawnStationsIfApplicable(_aboutToEnter, justSpawnedEnemies);
    spawnCollectibleIfApplicable(room, justSpawnedEnemies);
    sortEntry(room, justSpawnedEnemies);
}

void BWorldMapGenerator::onEnteredNewRoom(std::shared_ptr<RoomNode> _current, bool _newRoom) {
    if (!_newRoom || !_current || !rooms) return;
    if (!_current->IsSpecialRoom) {
        for (const engine::Ref<engine::GameObject>& pickup : pickupsToCleanup)
            if (pickup && pickup->ActiveSelf()) BPickup::CleanUpPickup(*pickup);
        pickupsToCleanup.clear();
        // One room is appended for each new ordinary room, so removing one at the head keeps the
        // chain at a steady length. lagRemoveRoom delays that: a value of 2 keeps the head for two
        // arrivals, and the third removes it.
        if (lagRemoveRoom <= 0) {
            rooms->RemoveFirst();
        } else {
            --lagRemoveRoom;
        }
    }
    if (!TutorialRunning()) {
        if (_current->IsSpecialRoom) {
            PlayEnterSecretRoomSound();
        } else if (BTutorialManager::RoomsTillFirstHeartShard > 0) {
            --BTutorialManager::RoomsTillFirstHeartShard;
        }
        PlayerManager::IncrementProgress(_current->IsSpecialRoom);
        // The islandChange handle is tested as well, so a further arrival cannot start a second
        // change while the first is waiting.
        if (EnvironmentManager::GetEnvironmentBasedOnProgress(PlayerManager::GlobalProgress()) !=
                EnvironmentManager::CurrentEnvironment &&
            !islandChange)
            islandChange = StartRoutine(IslandChange());
    }
    SaveLoadManager::Save();
}

void BWorldMapGenerator::PlayEnterSecretRoomSound() const {
    if (!enterSecretRoomSound) return;
    if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(enterSecretRoomSound);
}

engine::Routine BWorldMapGenerator::IslandChange() {
    // Leaving Navigation stops further moves while the delay runs, and the score is persisted
    // before the scene is left.
    BattleManager::SetCurrentGameState(GameState::ObjectiveEvent);
    co_await engine::WaitSeconds(IslandChangeDelay);
    BGameplayInit::PersistScore();
    BEmptySceneDebug::GoToScene(SceneNames::Gameplay, false);
}

void BWorldMapGenerator::addRoomToTail(bool _hasSpecialRoomAttached, bool _placeAbove, bool _useEndChunk) {
    std::string roomTemplate = _useEndChunk ? curEnvData->endChunk : curEnvData->RandomStraight();
    if (_hasSpecialRoomAttached) {
        roomTemplate = _placeAbove ? curEnvData->RandomUp() : curEnvData->RandomDown();
    } else if (roomsTillSponsorship > 0 && BSponsorshipManager::CheckIfActive(BillboardKey)) {
        // Counts only rooms without a secret room, and only while the billboard is active: from
        // 12, the twelfth such room takes the sponsorship template and a new count is drawn.
        if (--roomsTillSponsorship == 0) {
            roomsTillSponsorship = DrawRoomsTillSponsorship();
            roomTemplate = curEnvData->RandomSponsorship();
        }
    }
    // Rooms sit side by side, one NativeWidth each: a tail at local x of 3 widths puts the new
    // room at 4.
    const Vec2 tailPosition = rooms->Tail() && rooms->Tail()->Handle ? rooms->Tail()->Handle->transform().localPosition : Vec2{};
    rooms->AddLast(InstantiateRoom(roomTemplate, tailPosition + Vec2{NativeWidth, 0.0f}));
    spawnedSpecialPreviousRoom = _hasSpecialRoomAttached;
    if (_hasSpecialRoomAttached) addSecretRoomToTail(_placeAbove);
}

void BWorldMapGenerator::addSecretRoomToTail(bool _placeAbove) {
    const std::string& roomTemplate = _placeAbove ? curEnvData->RandomSecretUp() : curEnvData->RandomSecretDown();
    const float direction = _placeAbove ? 1.0f : -1.0f;
    const Vec2 tailPosition = rooms->Tail()->Handle ? rooms->Tail()->Handle->transform().localPosition : Vec2{};
    engine::GameObject* secret = InstantiateRoom(roomTemplate, tailPosition + Vec2{0.0f, direction * NativeHeight});
    if (_placeAbove) {
        rooms->AddAboveLast(secret);
    } else {
        rooms->AddBelowLast(secret);
    }
    // For a room above, the sparkle gets local y -0.6 NativeHeight, just beyond the room's edge at
    // -0.5. With unscaled rooms that is 0.4 NativeHeight above the main room's centre.
    if (!secret || secretSparkle.empty()) return;
    // The sparkle marks the side of the secret room that faces the main path.
    if (engine::GameObject* sparkle = engine::Templates::Instantiate(secretSparkle, &secret->transform()))
        sparkle->transform().localPosition = {0.0f, -direction * 1.2f * NativeHeight * 0.5f};
}

bool BWorldMapGenerator::spawnEnemiesIfApplicable(RoomNode& _room, bool _spawnViduri) {
    if (BDebugOverlay::debugForceEnemy) roomsTillNextEnemySpawn = 0;
    // This enemy does not restart the countdown, and the false result lets stations and pickups go
    // into the same room.
    if (_spawnViduri) {
        addEnemiesToRoom(_room, true);
        if (roomsTillNextEnemySpawn > 0) --roomsTillNextEnemySpawn;
        return false;
    }
    if (roomsTillNextEnemySpawn == 0) {
        // A draw of 3 means the next three rooms take the countdown to 2, 1 and 0 without
        // spawning, and the fourth spawns. In the tutorial, 1 leaves one room between two enemies.
        roomsTillNextEnemySpawn = TutorialRunning() ? 1 : Tuning::GetRoomsForNextEnemy();
        addEnemiesToRoom(_room, false);
        return true;
    }
    if (roomsTillNextEnemySpawn > 0) --roomsTillNextEnemySpawn;
    return false;
}

void BWorldMapGenerator::addEnemiesToRoom(RoomNode& _room, bool _viduri) {
    std::string enemyTemplate;
    // The tutorial's enemy comes first, then viduriPrefab. The debug overlay is asked for a forced
    // enemy only when neither applies, and Scuba is used when there is no difficulty manager.
    if (TutorialRunning()) {
        enemyTemplate = tutorialEnemy;
    } else if (_viduri) {
        enemyTemplate = enemyData.viduriPrefab;
    } else if (const std::optional<EnemyType> forced = BDebugOverlay::TakeForcedEnemy()) {
        enemyTemplate = enemyData.PrefabFor(*forced);
    } else {
        const BDifficultyManager* difficulty = BDifficultyManager::Instance();
        enemyTemplate = enemyData.PrefabFor(difficulty ? difficulty->EnemyToSpawn() : EnemyType::Scuba);
    }
    engine::GameObject* enemy = engine::Templates::Instantiate(enemyTemplate);
    if (!enemy) return;
    Vec2 position = _room.Center() + Vec2{AgentOffset(), 0.0f};
    enemy->transform().SetPosition(position);
    // The drawn height is known only once the enemy exists, so it is placed first and then lowered
    // by half of it: a height of 4 moves it down by 2.
    if (const engine::Renderer* mesh = enemy->GetComponentInChildren<engine::Renderer>())
        if (const std::optional<engine::Rect> bounds = mesh->WorldBounds()) {
            position.y -= bounds->height * 0.5f;
            enemy->transform().SetPosition(position);
        }
    if (BattleCombatant* agent = enemy->GetComponentInChildren<BattleCombatant>()) {
        _room.Enemies.emplace_back(agent);
    } else {
        engine::Log::Warning("enemy template '{}' has no combatant", enemyTemplate);
    }
}

void BWorldMapGenerator::spawnStationsIfApplicable(std::shared_ptr<RoomNode> _room, bool _justSpawnedEnemies) {
    const bool forced = BDebugOverlay::TakeForcedStation().has_value();
    if (forced) {
        roomsTillEarnStation = 0;
    } else if (roomsTillEarnStation > 0) {
        --roomsTillEarnStation;
    }
    // Once a heal station has been placed, this countdown no longer runs down by itself; a forced
    // station still sets it to 0.
    if (forced) {
        roomsTillHealStation = 0;
    } else if (roomsTillHealStation > 0 && !seenHealStationThisRun) {
        --roomsTillHealStation;
    }
    // The check reports on a later frame: the room and this generator may be gone by then.
    const engine::Ref<BWorldMapGenerator> self(this);
    BCoroutine::PerformInternetCheck(
        [self, room = std::move(_room), _justSpawnedEnemies] {
            if (self && !_justSpawnedEnemies) self->placeStations(*room);
        },
        [] {});
}

void BWorldMapGenerator::placeStations(RoomNode& _room) {
    if (!_room.Handle) return;
    const auto place = [&](const std::string& _template, Vec2 _offset, StationType _type) {
        // A station belongs to its room and goes with it.
        engine::GameObject* station = engine::Templates::Instantiate(_template, &_room.Handle->transform());
        if (!station) return;
        station->transform().SetPosition(_room.Center() + _offset);
        BStation::MakeStation(*station, _type);
        BLevelSorter::ApplySortToSelfAndChildren(*station);
    };
    // A countdown that reached 0 in a room with enemies, or without a successful check, stays at
    // 0, so the station goes into a later room that allows it. The two kinds use opposite sides
    // and can share a room.
    if (roomsTillEarnStation == 0) {
        ResetRoomsTillEarn();
        place(curEnvData->earnStation, {0.25f * NativeWidth, -0.25f * NativeHeight}, StationType::Earn);
    }
    if (roomsTillHealStation == 0) {
        ResetRoomsTillHeal();
        place(curEnvData->healStation, {-0.25f * NativeWidth, -0.25f * NativeHeight}, StationType::Heal);
        seenHealStationThisRun = true;
    }
}

void BWorldMapGenerator::spawnCollectibleIfApplicable(RoomNode& _room, bool _justSpawnedEnemies) {
    const float draw = engine::Random::Value();
    const int count = DesignValues::Cutoffs::GoldAmountPerRoom();
    if (_justSpawnedEnemies) return;
    const Vec2 center = _room.Center();
    const auto placed = [&](engine::GameObject* _pickup) {
        if (_pickup && _room.IsSpecialRoom) BHiddenPFXCoinManager::RegisterHiddenPickup(*_pickup);
    };
    // A time pickup replaces the gold, and only in a special room; elsewhere the draw has no
    // effect.
    if (draw <= Tuning::TimeShardSpawnChance && _room.IsSpecialRoom) {
        placed(BCurrencyPool::CreateTimePickupAtLocation(center, {}));
        return;
    }
    const float w = pickupSpawnWidth;
    const float h = pickupSpawnHeight;
    for (int i = 0; i < count; ++i) {
        const float x = engine::Random::Range(-w * 0.5f, w * 0.5f);
        // The box is w wide but 2h high: with h at 0.16 NativeHeight, y covers 0.32 NativeHeight
        // around coinSpawnBoxYOffset, whereas x covers 0.22 NativeWidth around the centre.
        const float y = engine::Random::Range(coinSpawnBoxYOffset - h, h + coinSpawnBoxYOffset);
        placed(BCurrencyPool::CreateGoldAtLocation(center + Vec2{x, y}, {}));
    }
}

void BWorldMapGenerator::sortEntry(RoomNode& _room, bool _justSpawnedEnemies) {
    if (engine::Renderer* heroine = HeroineMesh()) BLevelSorter::SetSortOrder(*heroine);
    if (!_justSpawnedEnemies || _room.Enemies.empty()) return;
    // The enemy is drawn just behind the heroine.
    BCoroutine::WaitAndPerformRealtime(
        [enemy = _room.Enemies.back()] {
            // Both are checked only now because either may have gone during the delay. A heroine
            // order of 50 puts the enemy at 48.
            engine::Renderer* heroine = HeroineMesh();
            if (!enemy || !heroine) return;
            if (auto* body = enemy->gameObject().GetComponentInChildren<engine::Renderer>())
                body->sortingOrder = heroine->sortingOrder - 2;
        },
        EnemySortDelay);
}

engine::GameObject* BWorldMapGenerator::InstantiateRoom(const std::string& _template, Vec2 _position) {
    engine::GameObject* room = engine::Templates::Instantiate(_template, &transform());
    if (room) room->transform().localPosition = _position;
    return room;
}

}  // namespace game
