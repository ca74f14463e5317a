#pragma once

#include "game/core/DifficultyTables.h"

namespace content {

// The authored difficulty: eight enemy-kind weight sets from easiest to hardest and the strength
// curve. The boss is placed by the island's end, never drawn, so it has no weight here.
game::DifficultyTables BuildDifficultyTables();
// Installs them for every difficulty manager to read.
void RegisterDifficulty();

}  // namespace content
