#include "game/util/SingletonScriptGenerator.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

struct Service : engine::Component {};

TEST(SingletonScriptGenerator, GivesTheOneInstanceOnThePersistentManagerObject) {
    engine::World world;
    Service* first = game::SingletonScriptGenerator::Create<Service>();
    ASSERT_TRUE(first);
    engine::GameObject& manager = first->gameObject();
    EXPECT_EQ(manager.name, "GameManager");
    EXPECT_EQ(manager.tag, "GameManager");
    EXPECT_TRUE(world.IsPersistent(&manager));
    // Asking again (a second owner) gets the same one, not a twin.
    EXPECT_EQ(game::SingletonScriptGenerator::Create<Service>(), first);
    EXPECT_EQ(manager.GetComponents<Service>().size(), 1u);
}

}  // namespace
