/*
 * Supplies one heroine's numbers to the shared player agent and runs the cyclone that accompanies
 * her charge. The cyclone is created when the charge begins, stops growing on release, and at the
 * end is either left to the strike that launched it or handed back to the pool.
 */
#include "game/battle/BZipstreakAgent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/DesignValuesHeroines.h"
#include "game/core/PlayerManager.h"

namespace game {

namespace {

using Table = DesignValues::Zipstreak;

constexpr float HeroineImageHeight = 400.0f;
constexpr float BlockHitScale = 0.85f;
// The first two steps of her combo; the third comes with BiggerCombo.
constexpr int ShortComboCount = 2;
constexpr float CycloneScale = 0.8f;
constexpr float CycloneScaleTime = 0.75f;

}  // namespace

BZipstreakAgent::BZipstreakAgent() { setAcquiredStats(PlayerManager::Instance().GetAcquiredStatForGirl(Alien::Zipstreak)); }

void BZipstreakAgent::Start() {
    BPlayerAgent::Start();
    showHealthFillVariant(2);
}

float BZipstreakAgent::ImageHeight() const { return HeroineImageHeight; }
float BZipstreakAgent::baseHealthStat() const { return Table::BaseStats.Health; }
float BZipstreakAgent::baseStaminaStat() const { return Table::BaseStats.Stamina; }
float BZipstreakAgent::baseAttackStat() const { return Table::BaseStats.Attack; }
float BZipstreakAgent::baseShieldStat() const { return Table::BaseStats.Shield; }
float BZipstreakAgent::attack1Power() const { return Table::Attack1Power; }
float BZipstreakAgent::attackCooldownTime() const { return Table::ComboCooldownTime; }
float BZipstreakAgent::staminaForAttack() const { return Table::StaminaData.Attack; }
float BZipstreakAgent::blockHitScale() const { return BlockHitScale; }
std::span<const ComboData> BZipstreakAgent::comboData() const { return Table::ComboData; }

int BZipstreakAgent::comboCount() const {
    // The full table counts only once X2Unlocked holds; until then the combo stops after two
    // steps, although comboData still returns all of them.
    return acquiredStats().X2Unlocked() ? static_cast<int>(Table::ComboData.size()) : ShortComboCount;
}

// A reference to PlayerManager's static value, so writes through it outlast the agent.
float& BZipstreakAgent::healthRecord() const { return PlayerManager::ZipstreakHealth; }

// The cyclone gathers around her while she charges; the charge strike launches it, and a charge
// that never struck gives it back.
void BZipstreakAgent::onChargeBegan() {
    cycloneEffect = BEffectsPool::CreateZipstreakCycloneEffect(bodyPosition());
    // The effect may be null; the charge then goes on without a cyclone or a tween.
    if (engine::GameObject* cyclone = cycloneEffect.Get())
        cycloneScale = engine::TweenScale(cyclone->transform(), CycloneScale, CycloneScaleTime);
}

// Stops the growth, so a charge released before 0.75 seconds leaves the cyclone at the size it has
// reached.
void BZipstreakAgent::onChargeReleased() { cycloneScale.Kill(); }

void BZipstreakAgent::onChargeEnded(bool _launched) {
    // Killed here too, for a charge that ends without a release; otherwise the tween could go on
    // scaling a cyclone already back in the pool.
    cycloneScale.Kill();
    if (engine::GameObject* cyclone = cycloneEffect.Get(); cyclone && !_launched) BEffectsPool::ReleaseCycloneEffect(cyclone);
    // Forgotten in both cases, so a second end cannot release the same cyclone again.
    cycloneEffect = nullptr;
}

}  // namespace game
