#include "content/world/WorldContent.h"

#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "game/world/EnvironmentCollectionData.h"
#include "tests/support/WorldFixture.h"

namespace {

class WorldContent : public testing_support::WorldFixture {
protected:
    void SetUp() override { content::RegisterWorld(); }
};

TEST_F(WorldContent, EveryRoomOfBothEnvironmentsIsOneScreenWideAroundItsOrigin) {
    for (const char* environment : {"Interior", "Exterior"}) {
        SCOPED_TRACE(environment);
        const game::EnvironmentCollectionData* data =
            game::EnvironmentCollectionData::Find(game::EnvironmentCollectionData::ResourcePath(environment));
        ASSERT_NE(data, nullptr);
        std::vector<std::string> rooms{data->startChunk, data->endChunk};
        for (const auto* list : {&data->straight, &data->pathUp, &data->pathDown, &data->secretUp, &data->secretDown, &data->sponsorship}) {
            ASSERT_FALSE(list->empty());
            rooms.insert(rooms.end(), list->begin(), list->end());
        }
        for (const std::string& path : rooms) {
            SCOPED_TRACE(path);
            engine::GameObject* room = engine::Templates::Instantiate(path);
            ASSERT_NE(room, nullptr);
            // The floor spans the room's screen from its bottom edge; what lies above it is the
            // backdrop that follows the camera, or a cave's own wall.
            const engine::Transform* floor = room->transform().Find("Floor Area");
            ASSERT_NE(floor, nullptr);
            const auto bounds = floor->gameObject().GetComponent<engine::Renderer>()->WorldBounds();
            ASSERT_TRUE(bounds);
            EXPECT_NEAR(bounds->width, engine::Camera2D::DesignWidth, 1.0f);
            EXPECT_NEAR(bounds->Center().x, 0.0f, 1.0f);
            EXPECT_NEAR(bounds->y, -engine::Camera2D::DesignHeight * 0.5f, 1.0f);
            if (const engine::Transform* wall = room->transform().Find("Backdrop")) {
                const auto cave = wall->gameObject().GetComponent<engine::Renderer>()->WorldBounds();
                ASSERT_TRUE(cave);
                EXPECT_NEAR(cave->width, engine::Camera2D::DesignWidth, 1.0f);
                EXPECT_NEAR(cave->y + cave->height, engine::Camera2D::DesignHeight * 0.5f, 1.0f);
            }
        }
        for (const std::string& station : {data->earnStation, data->healStation}) EXPECT_TRUE(engine::Templates::Exists(station));
    }
    EXPECT_TRUE(engine::Templates::Exists(content::WorldMapTemplate));
}

}  // namespace
