#pragma once

#include <array>
#include <string_view>

#include "content/battle/EnemyBodies.h"
#include "game/battle/AgentEffectsData.h"
#include "game/core/GameEnums.h"

namespace content::battle {

// Resource paths of the battle's sounds (engine::AudioClips::Load takes them).
namespace BattleSoundPaths {
// A heroine's strike swishes, one per combo step.
inline constexpr std::array<std::string_view, 3> CinderjackSwish{"Audio/SFX/Battle/cinderjack-swish-1",
                                                                 "Audio/SFX/Battle/cinderjack-swish-2",
                                                                 "Audio/SFX/Battle/cinderjack-swish-3"};
inline constexpr std::array<std::string_view, 3> ZipstreakSwish{"Audio/SFX/Battle/zipstreak-swish-1",
                                                                "Audio/SFX/Battle/zipstreak-swish-2",
                                                                "Audio/SFX/Battle/zipstreak-swish-3"};
inline constexpr std::array<std::string_view, 3> VoltcragSwish{"Audio/SFX/Battle/voltcrag-swish-1",
                                                               "Audio/SFX/Battle/voltcrag-swish-2",
                                                               "Audio/SFX/Battle/voltcrag-swish-3"};
// The charge gathering (played as the charge begins) and each heroine's release.
inline constexpr std::string_view ChargeUp = "Audio/SFX/Battle/charge-up";
inline constexpr std::array<std::string_view, 3> ChargeRelease{"Audio/SFX/Battle/cinderjack-charge-release",
                                                               "Audio/SFX/Battle/zipstreak-charge-release",
                                                               "Audio/SFX/Battle/voltcrag-charge-release"};
inline constexpr std::string_view Counter = "Audio/SFX/Battle/counter";
inline constexpr std::array<std::string_view, 3> HitThud{"Audio/SFX/Battle/hit-1", "Audio/SFX/Battle/hit-2",
                                                         "Audio/SFX/Battle/hit-3"};
inline constexpr std::array<std::string_view, 2> BlockClank{"Audio/SFX/Battle/block-clank-1", "Audio/SFX/Battle/block-clank-2"};
inline constexpr std::string_view BlockRaise = "Audio/SFX/Battle/block-raise";
inline constexpr std::string_view PerfectBlock = "Audio/SFX/Battle/perfect-block";
inline constexpr std::string_view ShieldBreak = "Audio/SFX/Battle/shield-break";
inline constexpr std::string_view HeroineDown = "Audio/SFX/Battle/heroine-down";
// The enemies' side.
inline constexpr std::string_view Telegraph = "Audio/SFX/Battle/telegraph";
inline constexpr std::string_view TelegraphWhirr = "Audio/SFX/Battle/telegraph-whirr";
inline constexpr std::array<std::string_view, 2> BruteStrike{"Audio/SFX/Battle/brute-strike-1", "Audio/SFX/Battle/brute-strike-2"};
inline constexpr std::string_view SpinHit = "Audio/SFX/Battle/spin-hit";
inline constexpr std::string_view SpinWindDown = "Audio/SFX/Battle/spin-wind-down";
inline constexpr std::string_view GroundPound = "Audio/SFX/Battle/ground-pound";
inline constexpr std::string_view ProjectileThrow = "Audio/SFX/Battle/projectile-throw";
inline constexpr std::string_view EnemyDeath = "Audio/SFX/Battle/enemy-death";
inline constexpr std::string_view BossDeath = "Audio/SFX/Battle/boss-death";
inline constexpr std::string_view LootRattle = "Audio/SFX/Battle/loot-rattle";
}  // namespace BattleSoundPaths

// Synthesizes every battle sound and registers it under its path. Call once at start-up (the
// content's sound registration does).
void RegisterBattleSounds();

// The sound sets of the heroine agents and the enemy agents, from the registered clips. Voice
// lists stay empty: the game has no voices, and a missing clip or empty list plays nothing.
game::AgentEffectsData HeroineEffects(game::Alien _alien);
game::AgentEffectsData EnemyEffects(EnemyLook _look);

}  // namespace content::battle
