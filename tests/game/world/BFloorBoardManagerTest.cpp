#include "game/world/BFloorBoardManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "tests/support/WorldFixture.h"

namespace {

class BFloorBoardManager : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        game::BFloorBoardManager::ResetCounters();
        engine::Random::Seed(7);
        for (const char* name : {"Board01", "Board02", "Board03"}) sprites[name] = std::make_shared<engine::Image>(4, 2);
    }

    engine::SpriteRenderer& Sprite(engine::GameObject& _room, const char* _name, engine::Vec2 _at, engine::Vec2 _size,
                                   engine::Vec2 _pivot) {
        engine::GameObject* object = world->CreateObject(_name, &_room.transform());
        object->transform().localPosition = _at;
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->image = sprites.at("Board01");
        sprite->size = _size;
        sprite->pivot = _pivot;
        return *sprite;
    }

    // A room whose floor area is _floor (from its bottom-left) and whose board measures 100 × 50.
    engine::GameObject& Room(engine::Rect _floor) {
        engine::GameObject* room = world->CreateObject("Room");
        auto* manager = room->AddComponent<game::BFloorBoardManager>();
        manager->floorTexture = &Sprite(*room, "Floor", {_floor.x, _floor.y}, {_floor.width, _floor.height}, {0.0f, 0.0f});
        manager->baseBoardMainTexture = &Sprite(*room, "Board", {}, {100.0f, 50.0f}, {0.5f, 0.0f});
        manager->floorDivider = &Sprite(*room, "Divider", {}, {10.0f, 50.0f}, {0.5f, 0.0f});
        manager->boardSprites = sprites;
        return *room;
    }

    static std::vector<engine::SpriteRenderer*> Boards(engine::GameObject& _room) {
        std::vector<engine::SpriteRenderer*> boards;
        for (engine::Transform* child : _room.transform().Children())
            if (child->gameObject().name == "Board") boards.push_back(child->gameObject().GetComponent<engine::SpriteRenderer>());
        return boards;
    }

    std::map<std::string, std::shared_ptr<const engine::Image>> sprites;
};

TEST_F(BFloorBoardManager, BoardsCoverTheFloorExactlyScaledToWholeColumnsAndRows) {
    struct Case {
        float width, height;
        int columns, rows;
        float scaleX, scaleY;
    };
    for (const Case c : {Case{200, 100, 2, 2, 1.0f, 1.0f}, Case{250, 100, 3, 2, 250.0f / 300.0f, 1.0f}, Case{100, 120, 1, 3, 1.0f, 0.8f}}) {
        SCOPED_TRACE(c.width);
        engine::GameObject& room = Room({-50.0f, -300.0f, c.width, c.height});
        StepFrames(1);
        const std::vector<engine::SpriteRenderer*> boards = Boards(room);
        ASSERT_EQ(boards.size(), static_cast<std::size_t>(c.columns * c.rows));
        std::set<std::pair<int, int>> cells;
        for (const engine::SpriteRenderer* board : boards) {
            EXPECT_NEAR(board->transform().localScale.x, c.scaleX, 1e-4f);
            EXPECT_NEAR(board->transform().localScale.y, c.scaleY, 1e-4f);
            const engine::Rect box = *board->WorldBounds();
            EXPECT_GE(box.x, -50.0f - 1e-3f);
            EXPECT_LE(box.x + box.width, -50.0f + c.width + 1e-3f);
            EXPECT_GE(box.y, -300.0f - 1e-3f);
            EXPECT_LE(box.y + box.height, -300.0f + c.height + 1e-3f);
            cells.insert({static_cast<int>(std::lround((box.x + 50.0f) / box.width)), static_cast<int>(std::lround((box.y + 300.0f) / box.height))});
        }
        // Every cell once: together the boards tile the area with no gap and no overlap.
        EXPECT_EQ(cells.size(), boards.size());
        world->Destroy(&room);
    }
}

TEST_F(BFloorBoardManager, AboutAQuarterOfTheBoardsAreWornVariants) {
    int worn = 0, total = 0;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& room = Room({0.0f, 0.0f, 1000.0f, 200.0f});
        StepFrames(1);
        for (const engine::SpriteRenderer* board : Boards(room)) {
            ++total;
            if (board->image != sprites.at("Board01")) {
                ++worn;
                EXPECT_TRUE(board->image == sprites.at("Board02") || board->image == sprites.at("Board03"));
            }
        }
        world->Destroy(&room);
    }
    EXPECT_NEAR(static_cast<double>(worn) / total, 0.25, 0.08);
}

TEST_F(BFloorBoardManager, TheFirstDividerShowsInTheFifthRoomThenEveryFourthOrFifth) {
    std::vector<int> shownIn;
    for (int room = 1; room <= 30; ++room) {
        engine::GameObject& made = Room({0.0f, 0.0f, 100.0f, 50.0f});
        StepFrames(1);
        auto* manager = made.GetComponent<game::BFloorBoardManager>();
        if (manager->floorDivider->gameObject().ActiveSelf()) shownIn.push_back(room);
        world->Destroy(&made);
    }
    ASSERT_GE(shownIn.size(), 2u);
    EXPECT_EQ(shownIn.front(), 5);
    EXPECT_EQ(game::BFloorBoardManager::roomCounter, 30);
    for (const int room : shownIn) EXPECT_TRUE(room % 4 == 0 || room % 5 == 0) << room;
}

}  // namespace
