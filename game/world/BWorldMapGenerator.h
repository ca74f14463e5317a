#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/world/ConnectedRooms.h"
#include "game/world/EnemyCollectionData.h"
#include "game/world/EnvironmentCollectionData.h"

namespace game {

// Builds the island one room ahead of the player: before a room is entered for the first time it
// appends the next room and fills the entered one (enemy, stations, gold); after the entry it
// removes the room two steps behind, counts the progress and, at the island's threshold, reloads
// "Gameplay" in the other environment. Sits on the world-map object beside BWorldMapDragger.
class BWorldMapGenerator : public engine::Component {
public:
    static constexpr float coinSpawnBoxYOffset = -380.0f;

    // False from the start of set-up until the first two rooms exist.
    static inline bool WorldGenerated = false;
    // Station countdowns: -1 until the first generator of the app run; they outlive scene reloads.
    static inline int roomsTillEarnStation = -1;
    static inline int roomsTillHealStation = -1;

    // Set in the scene.
    EnemyCollectionData enemyData;
    std::string tutorialEnemy;
    std::string tutorialStartRoom;
    std::string secretSparkle;
    // Played on entering a secret room; none is silent.
    std::shared_ptr<const engine::AudioClip> enterSecretRoomSound;

    // Horizontal distance from a room's centre to where its enemy stands (and, to the left, where
    // a fighting heroine stands); grows with a screen wider than the native 2048 pixels.
    static float AgentOffset();
    static void ResetRoomsTillEarn();
    static void ResetRoomsTillHeal();

    // The live chain; null until set-up has made the start room.
    ConnectedRooms* Rooms() const { return rooms.get(); }
    const EnvironmentCollectionData* CurrentEnvironmentData() const { return curEnvData; }
    // Rooms without an enemy before the next enemy room; 0 means the next new room holds one.
    int RoomsTillNextEnemySpawn() const { return roomsTillNextEnemySpawn; }
    // Rooms still to be appended while the "billboard" sponsorship is active before one of them is
    // a billboard room; testers set it to 1 to see the next appended room become one.
    int RoomsTillSponsorship() const { return roomsTillSponsorship; }
    void SetRoomsTillSponsorship(int _rooms) { roomsTillSponsorship = _rooms; }

    // Listens to BWorldMapDragger::HandleBeforeEnteredNewRoom: appends the next room and fills
    // the one about to be entered. Nothing unless _isNewRoom.
    void OnBeforeEnteredNewRoom(std::shared_ptr<RoomNode> _aboutToEnter, bool _isNewRoom);
    // Listens to BWorldMapDragger::HandleEnteredNewRoom: cleans up behind, counts progress, saves.
    void onEnteredNewRoom(std::shared_ptr<RoomNode> _current, bool _newRoom);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayEnterSecretRoomSound() const;
    engine::Routine SetUp();
    engine::Routine IslandChange();
    void addRoomToTail(bool _hasSpecialRoomAttached, bool _placeAbove, bool _useEndChunk);
    void addSecretRoomToTail(bool _placeAbove);
    bool spawnEnemiesIfApplicable(RoomNode& _room, bool _spawnViduri);
    void addEnemiesToRoom(RoomNode& _room, bool _viduri);
    void spawnStationsIfApplicable(std::shared_ptr<RoomNode> _room, bool _justSpawnedEnemies);
    void placeStations(RoomNode& _room);
    void spawnCollectibleIfApplicable(RoomNode& _room, bool _justSpawnedEnemies);
    void sortEntry(RoomNode& _room, bool _justSpawnedEnemies);
    engine::GameObject* InstantiateRoom(const std::string& _template, engine::Vec2 _position);

    std::unique_ptr<ConnectedRooms> rooms;
    const EnvironmentCollectionData* curEnvData = nullptr;
    std::vector<engine::Ref<engine::GameObject>> pickupsToCleanup;
    int lagRemoveRoom = 1;
    int roomsTillNextEnemySpawn = 0;
    bool seenHealStationThisRun = false;
    int roomsTillSponsorship = 0;
    bool spawnedSpecialPreviousRoom = false;
    float pickupSpawnWidth = 0.0f;
    float pickupSpawnHeight = 0.0f;
    engine::ScopedConnection beforeEnteredConnection;
    engine::ScopedConnection enteredConnection;
    engine::RoutineHandle islandChange;
};

}  // namespace game
