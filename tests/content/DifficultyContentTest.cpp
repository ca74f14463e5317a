#include <gtest/gtest.h>

#include "content/difficulty/DifficultyContent.h"
#include "game/core/DifficultyTables.h"

namespace {

TEST(DifficultyContent, AuthoredTablesAreWellFormed) {
    const game::DifficultyTables tables = content::BuildDifficultyTables();
    EXPECT_EQ(game::DifficultyTables::Problem(tables), std::nullopt);
    EXPECT_GE(tables.difficultyWeights.size(), 6u);
    // Harder sets come later: the strength curve never falls.
    for (float x = 0.0f; x < 1.0f; x += 0.05f) EXPECT_LE(tables.EvaluateCurve(x), tables.EvaluateCurve(x + 0.05f) + 1e-5f);
}

}  // namespace
