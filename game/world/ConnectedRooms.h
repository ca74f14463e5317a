#pragma once

#include <memory>

#include "game/world/RoomNode.h"

namespace game {

// The live stretch of the room chain: the head is the oldest room still standing, the tail the
// room appended last. Secret rooms hang off main-path nodes and go with them.
class ConnectedRooms {
public:
    // One ordinary room that is both head and tail.
    explicit ConnectedRooms(engine::GameObject* _handle);
    ~ConnectedRooms();
    ConnectedRooms(const ConnectedRooms&) = delete;
    ConnectedRooms& operator=(const ConnectedRooms&) = delete;

    const std::shared_ptr<RoomNode>& Head() const { return head; }
    const std::shared_ptr<RoomNode>& Tail() const { return tail; }

    // Appends an ordinary room to the right of the tail (or starts an emptied chain); it becomes the tail.
    void AddLast(engine::GameObject* _handle);
    // Hangs a secret room above the tail; the tail stays the tail.
    void AddAboveLast(engine::GameObject* _handle);
    // Hangs a secret room below the tail; the tail stays the tail.
    void AddBelowLast(engine::GameObject* _handle);
    // Destroys the head room's object and those of its secret rooms, and moves the head one room
    // right (head and tail become null when it was the last). Nothing when the chain is empty.
    void RemoveFirst();

private:
    std::shared_ptr<RoomNode> head;
    std::shared_ptr<RoomNode> tail;
};

}  // namespace game
