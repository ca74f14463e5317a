#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Random.h"
#include "game/core/DesignValuesMods.h"

namespace {

using Mod = game::DesignValues::Mod;

constexpr float Largest = std::numeric_limits<float>::max();

TEST(DesignValuesMods, BaseValuesMoveOverLevelsZeroToFourAndHold) {
    const struct {
        const char* name;
        std::function<float(int)> value;
        float perLevel[6];
        // The top level draws for its perk, checked below.
        bool drawsAtTop = false;
    } cases[] = {
        {"poison damage", Mod::Poison::GetDamage, {0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.5f}},
        {"gear interval", Mod::Gear::GetInterval, {12, 10, 8, 6, 4, 4}},
        {"shield chance", Mod::Shield::GetChance, {0.05f, 0.075f, 0.1f, 0.125f, 0.15f, 0.15f}},
        {"slow-drain factor", Mod::SlowDrain::GetSlowFactor, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f}},
        {"idle earn", [](int u) { return float(Mod::IdleEarn::GetEarn(u)); }, {1, 2, 3, 4, 5, 5}},
        {"idle cap", [](int u) { return float(Mod::IdleEarn::GetCap(u)); }, {500, 500, 500, 500, 500, 1000}},
        {"refresh share", Mod::ActiveRefresh::GetPercentStaminaRegained, {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f}},
        {"slow duration", Mod::Slow::GetSlowDuration, {2, 2.5f, 3, 3.5f, 4, 4}},
        {"heal interval", Mod::Heal::GetInterval, {3, 3, 3, 3, 3, 3}},
        {"heal amount", Mod::Heal::GetAmount, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.5f}, true},
        {"sap amount", Mod::Sap::GetAmount, {0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.4f}, true},
    };
    for (const auto& c : cases) {
        for (int u = 0; u <= (c.drawsAtTop ? 4 : 5); ++u) {
            SCOPED_TRACE(testing::Message() << c.name << " at level " << u);
            EXPECT_NEAR(c.value(u), c.perLevel[u], 1e-5f);
        }
    }
}

TEST(DesignValuesMods, PerksComeOnlyAtTheTopLevelWithTheirChance) {
    const struct {
        const char* name;
        std::function<bool(int)> perk;
        double rateAtTop;
    } cases[] = {
        {"permanent poison", [](int u) { return Mod::Poison::GetDuration(u) == Largest; }, 0.3},
        {"double gear", [](int u) { return Mod::Gear::GetDoubleGetChance(u) == 1.0f; }, 1.0},
        {"five-fold heal", [](int u) { return Mod::Heal::GetAmount(u) > 2.4f; }, 0.05},
        {"full sap", [](int u) { return Mod::Sap::GetAmount(u) == 1.0f; }, 0.2},
        {"perfect shield block", Mod::Shield::ShouldPerfectBlock, 0.3},
        {"time spawn", Mod::SlowDrain::ShouldSpawnTime, 0.2},
        {"lax refresh windows", [](int u) { return Mod::ActiveRefresh::GetOpportunityWindow(u) == 1.0f && Mod::ActiveRefresh::GetSuccessWindow(u) == 0.3f; }, 1.0},
        {"instant-kill crit", [](int u) { return Mod::Crit::GetDamage(u, 4.0f) == Largest; }, 0.02},
        {"full stop", [](int u) { return Mod::Slow::GetSlowFactor(u) == 0.0f; }, 0.2},
    };
    engine::Random::Seed(99);
    constexpr int Draws = 20000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int atFour = 0, atTop = 0;
        for (int i = 0; i < Draws; ++i) {
            atFour += c.perk(4) ? 1 : 0;
            atTop += c.perk(5) ? 1 : 0;
        }
        EXPECT_EQ(atFour, 0);
        EXPECT_NEAR(atTop / double(Draws), c.rateAtTop, 0.012);
    }
}

TEST(DesignValuesMods, ChanceRulesFollowTheirLevels) {
    const struct {
        const char* name;
        std::function<bool()> rule;
        double rate;
    } cases[] = {
        {"poison", Mod::Poison::ShouldPoison, 0.1},
        {"crit at level 0", [] { return Mod::Crit::ShouldCrit(0); }, 0.03},
        {"crit at level 2", [] { return Mod::Crit::ShouldCrit(2); }, 0.05},
        {"crit at level 5", [] { return Mod::Crit::ShouldCrit(5); }, 0.07},
        {"slow at level 0", [] { return Mod::Slow::ShouldSlow(0); }, 0.15},
        {"slow at level 5", [] { return Mod::Slow::ShouldSlow(5); }, 0.15},
    };
    engine::Random::Seed(100);
    constexpr int Draws = 40000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int hits = 0;
        for (int i = 0; i < Draws; ++i) hits += c.rule() ? 1 : 0;
        EXPECT_NEAR(hits / double(Draws), c.rate, 0.006);
    }
}

}  // namespace
