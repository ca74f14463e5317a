#include "game/world/ConnectedRooms.h"

#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

namespace {

class ConnectedRooms : public testing_support::WorldFixture {};

TEST_F(ConnectedRooms, LinksSecretRoomsBothWaysAndRemovesThemWithTheirMainRoom) {
    engine::GameObject* first = world->CreateObject("First");
    engine::GameObject* second = world->CreateObject("Second");
    engine::GameObject* above = world->CreateObject("Above");
    engine::GameObject* below = world->CreateObject("Below");
    const engine::Ref<engine::GameObject> firstRef(first), aboveRef(above), belowRef(below), secondRef(second);
    game::ConnectedRooms rooms(first);
    EXPECT_EQ(rooms.Head(), rooms.Tail());
    rooms.AddLast(second);
    rooms.AddAboveLast(above);
    rooms.AddBelowLast(below);
    const auto tail = rooms.Tail();
    EXPECT_EQ(tail->Handle, second);
    EXPECT_EQ(rooms.Head()->Right, tail);
    ASSERT_TRUE(tail->Up && tail->Down);
    EXPECT_TRUE(tail->Up->IsSpecialRoom);
    EXPECT_EQ(tail->Up->Down, tail);
    EXPECT_EQ(tail->Down->Up, tail);
    EXPECT_FALSE(tail->IsSpecialRoom);

    rooms.RemoveFirst();
    StepFrames(1);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(secondRef && aboveRef && belowRef);
    EXPECT_EQ(rooms.Head(), tail);
    EXPECT_TRUE(rooms.Tail() == tail);

    const std::weak_ptr<game::RoomNode> secretNode = tail->Up;
    rooms.RemoveFirst();
    StepFrames(1);
    EXPECT_FALSE(secondRef || aboveRef || belowRef);
    EXPECT_EQ(rooms.Head(), nullptr);
    EXPECT_EQ(rooms.Tail(), nullptr);
    EXPECT_TRUE(tail->Up == nullptr && tail->Right == nullptr) << "a removed node keeps no links";
    EXPECT_TRUE(secretNode.expired()) << "the secret room and its main room kept each other alive";
    rooms.RemoveFirst();
    rooms.AddLast(world->CreateObject("Again"));
    EXPECT_EQ(rooms.Head(), rooms.Tail());
}

}  // namespace
