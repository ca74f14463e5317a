#include "game/world/EnemyCollectionData.h"

#include <gtest/gtest.h>

#include "engine/core/Assert.h"

namespace {

TEST(EnemyCollectionData, LooksUpEachKindAndRejectsOthers) {
    const game::EnemyCollectionData data{"scuba", "spinner", "squid", "tank", "driller", "viduri"};
    const std::vector<std::pair<game::EnemyType, std::string>> cases{
        {game::EnemyType::Scuba, "scuba"}, {game::EnemyType::Spinner, "spinner"}, {game::EnemyType::Squid, "squid"},
        {game::EnemyType::Tank, "tank"},   {game::EnemyType::Driller, "driller"}, {game::EnemyType::Viduri, "viduri"}};
    for (const auto& [type, path] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(data.PrefabFor(type), path);
    }
    EXPECT_THROW(data.PrefabFor(static_cast<game::EnemyType>(6)), engine::OutOfRangeError);
}

}  // namespace
