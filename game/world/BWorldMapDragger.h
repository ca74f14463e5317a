#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/world/NavigationPress.h"
#include "game/world/RoomNode.h"

namespace game {

class BWorldMapGenerator;

// Moves the player from room to room: owns the current room, refuses or starts a move, pans the
// camera one room to the right, sends the heroine after it and publishes the two room events. It
// also runs the opening of the gameplay scene. Sits on the world-map object beside the generator.
class BWorldMapDragger : public engine::Component {
public:
    using RoomEvent = engine::Event<std::shared_ptr<RoomNode>, bool>;

    // Duration of the camera pan in seconds.
    static constexpr float tweenTime = 1.0f;
    // The heroine's walk into the next room: she starts this long after the press...
    static constexpr float walkDelay = 0.5f;
    // ...and runs for this long.
    static constexpr float walkTime = 1.0f;

    // Fired with (room, true) when a move towards a room never entered before starts.
    static inline RoomEvent HandleBeforeEnteredNewRoom;
    // Fired with (room, first time) when the camera has arrived, for every move.
    static inline RoomEvent HandleEnteredNewRoom;
    // True from the navigator's creation until 2 s after the world exists.
    static inline bool FakeHangTime = false;
    // True from creation until the opening sequence has finished.
    static inline bool ScreenHidden = false;

    // The live navigator, or null.
    static BWorldMapDragger* Instance() { return instance.Get(); }

    // The room the camera shows; null during the opening.
    std::shared_ptr<RoomNode> CurrentRoom;

    // The centre of the room on screen; where the main camera looks when there is no navigator.
    static engine::Vec2 CurrentRoomCentre();
    // Takes the enemy out of the current room's enemy list if it is in it.
    void RemoveEnemyFromCurrentRoom(const BattleCombatant& _enemy);
    // The loading cover hidden by the opening.
    engine::Ref<engine::GameObject> launcher;

    bool InMotion() const { return inMotion; }
    bool IsMovingAllowed() const;
    // Starts a move to the room on the right if moving is allowed and there is one.
    bool RequestMoveRight();
    // Starts a move to _target if moving is allowed (debug jumps, and going back to a known room).
    bool RequestMoveTo(std::shared_ptr<RoomNode> _target);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine OpeningSequence();
    engine::Routine moveCamToRoom(std::shared_ptr<RoomNode> _room);
    void moveToNextRoom();
    bool WasEntered(const RoomNode& _room) const;
    void MarkEntered(const RoomNode& _room);

    static inline engine::Ref<BWorldMapDragger> instance;

    BWorldMapGenerator* generator = nullptr;
    std::shared_ptr<RoomNode> next;
    engine::Vec2 motionAxis;
    bool inMotion = true;
    // Instance ids of the room objects entered during this visit.
    std::set<std::uint64_t> enteredRoom;
    NavigationPress press;
};

}  // namespace game
