/*
 * Feeds one heroine's numbers into the shared player agent: the overrides answer with stats,
 * power, costs and combo steps from her design table. The constructor hands over her bought stats,
 * and one unlock among them decides how long her combo is.
 */
#include "game/battle/BCinderjackAgent.h"

#include "game/core/DesignValuesHeroines.h"
#include "game/core/PlayerManager.h"

namespace game {

namespace {

using Table = DesignValues::Cinderjack;

constexpr float HeroineImageHeight = 400.0f;
constexpr float BlockHitScale = 1.0f;
// The first two steps of her combo; the third comes with BiggerCombo.
constexpr int ShortComboCount = 2;

}  // namespace

BCinderjackAgent::BCinderjackAgent() { setAcquiredStats(PlayerManager::Instance().GetAcquiredStatForGirl(Alien::Cinderjack)); }

void BCinderjackAgent::Start() {
    BPlayerAgent::Start();
    showHealthFillVariant(2);
}

float BCinderjackAgent::ImageHeight() const { return HeroineImageHeight; }
float BCinderjackAgent::baseHealthStat() const { return Table::BaseStats.Health; }
float BCinderjackAgent::baseStaminaStat() const { return Table::BaseStats.Stamina; }
float BCinderjackAgent::baseAttackStat() const { return Table::BaseStats.Attack; }
float BCinderjackAgent::baseShieldStat() const { return Table::BaseStats.Shield; }
float BCinderjackAgent::attack1Power() const { return Table::Attack1Power; }
float BCinderjackAgent::attackCooldownTime() const { return Table::ComboCooldownTime; }
float BCinderjackAgent::staminaForAttack() const { return Table::StaminaData.Attack; }
float BCinderjackAgent::blockHitScale() const { return BlockHitScale; }
std::span<const ComboData> BCinderjackAgent::comboData() const { return Table::ComboData; }

int BCinderjackAgent::comboCount() const {
    // The unlock opens every row of the combo table; without it the combo is held to two steps,
    // whatever the table's length.
    return acquiredStats().X2Unlocked() ? static_cast<int>(Table::ComboData.size()) : ShortComboCount;
}

// Refers to the static value in PlayerManager, so health written through it outlives this agent
// and is there for the next one.
float& BCinderjackAgent::healthRecord() const { return PlayerManager::CinderjackHealth; }

}  // namespace game
