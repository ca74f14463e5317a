/*
 * Supplies one heroine's numbers to the shared player agent: stats and combo steps from her design
 * table, bought upgrades and kept health from PlayerManager.
 */
#include "game/battle/BVoltcragAgent.h"

#include "game/core/DesignValuesHeroines.h"
#include "game/core/PlayerManager.h"

namespace game {

namespace {

using Table = DesignValues::Voltcrag;

constexpr float HeroineImageHeight = 400.0f;
constexpr float BlockHitScale = 0.95f;
// The first two steps of her combo; the third comes with BiggerCombo.
constexpr int ShortComboCount = 2;

}  // namespace

// The bought stats are set on construction, so they are in place before Start runs; comboCount
// reads them.
BVoltcragAgent::BVoltcragAgent() { setAcquiredStats(PlayerManager::Instance().GetAcquiredStatForGirl(Alien::Voltcrag)); }

void BVoltcragAgent::Start() {
    BPlayerAgent::Start();
    showHealthFillVariant(2);
}

float BVoltcragAgent::ImageHeight() const { return HeroineImageHeight; }
float BVoltcragAgent::baseHealthStat() const { return Table::BaseStats.Health; }
float BVoltcragAgent::baseStaminaStat() const { return Table::BaseStats.Stamina; }
float BVoltcragAgent::baseAttackStat() const { return Table::BaseStats.Attack; }
float BVoltcragAgent::baseShieldStat() const { return Table::BaseStats.Shield; }
float BVoltcragAgent::attack1Power() const { return Table::Attack1Power; }
float BVoltcragAgent::attackCooldownTime() const { return Table::ComboCooldownTime; }
float BVoltcragAgent::staminaForAttack() const { return Table::StaminaData.Attack; }
float BVoltcragAgent::blockHitScale() const { return BlockHitScale; }
std::span<const ComboData> BVoltcragAgent::comboData() const { return Table::ComboData; }

int BVoltcragAgent::comboCount() const {
    // comboData hands out the whole table either way, so this count is what keeps the combo at two
    // steps until X2Unlocked holds.
    return acquiredStats().X2Unlocked() ? static_cast<int>(Table::ComboData.size()) : ShortComboCount;
}

// Returns the static record itself, not a copy: a write through it changes PlayerManager's value,
// which outlasts this agent.
float& BVoltcragAgent::healthRecord() const { return PlayerManager::VoltcragHealth; }

}  // namespace game
