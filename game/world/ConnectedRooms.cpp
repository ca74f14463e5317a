#include "game/world/ConnectedRooms.h"

#include "engine/core/Assert.h"
#include "engine/core/World.h"

namespace game {

namespace {

void DestroyRoomObject(const std::shared_ptr<RoomNode>& _node) {
    if (_node && _node->Handle) engine::Destroy(_node->Handle.Get());
}

// Unlinks a main-path node from its secret rooms both ways, so neither keeps the other alive.
void Unlink(RoomNode& _node) {
    for (std::shared_ptr<RoomNode>* side : {&_node.Up, &_node.Down}) {
        if (*side) {
            (*side)->Up.reset();
            (*side)->Down.reset();
        }
        side->reset();
    }
    _node.Right.reset();
}

}  // namespace

ConnectedRooms::ConnectedRooms(engine::GameObject* _handle)
    : head(std::make_shared<RoomNode>(_handle, false)), tail(head) {}

ConnectedRooms::~ConnectedRooms() {
    std::shared_ptr<RoomNode> node = head;
    while (node) {
        std::shared_ptr<RoomNode> next = node->Right;
        Unlink(*node);
        node = std::move(next);
    }
}

void ConnectedRooms::AddLast(engine::GameObject* _handle) {
    auto node = std::make_shared<RoomNode>(_handle, false);
    if (!tail) {
        head = tail = std::move(node);
        return;
    }
    tail->Right = node;
    tail = std::move(node);
}

void ConnectedRooms::AddAboveLast(engine::GameObject* _handle) {
    SK_ASSERT(tail, "a secret room needs a main-path room to hang from");
    auto node = std::make_shared<RoomNode>(_handle, true);
    node->Down = tail;
    tail->Up = std::move(node);
}

void ConnectedRooms::AddBelowLast(engine::GameObject* _handle) {
    SK_ASSERT(tail, "a secret room needs a main-path room to hang from");
    auto node = std::make_shared<RoomNode>(_handle, true);
    node->Up = tail;
    tail->Down = std::move(node);
}

void ConnectedRooms::RemoveFirst() {
    if (!head) return;
    DestroyRoomObject(head);
    DestroyRoomObject(head->Up);
    DestroyRoomObject(head->Down);
    std::shared_ptr<RoomNode> old = std::move(head);
    if (old == tail) {
        tail.reset();
    } else {
        head = old->Right;
    }
    Unlink(*old);
}

}  // namespace game
