#include "game/battle/BBigFlyerAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/BBigFlyerAI.h"
#include "tests/game/battle/enemies/EnemyBattleFixture.h"

namespace {

using enemy_tests::EnemyBattle;

// Remembers where the projectile was when it went.
class LastPosition : public engine::Component {
public:
    engine::Vec2* out = nullptr;

protected:
    void OnDestroy() override {
        if (out) *out = transform().GetPosition();
    }
};

class BBigFlyerAgentTest : public EnemyBattle {
protected:
    game::BBigFlyerAgent* SpawnBigFlyer() {
        auto* flyer = SpawnEnemy<game::BBigFlyerAgent>({{"Attack2", 1.0f, {}}, {"Attack1", 1.0f, {}}});
        engine::GameObject* spawn = world->CreateObject("ProjectileSpawn", &flyer->transform());
        spawn->transform().localPosition = {-80.0f, 120.0f};
        flyer->shockwaveSpawnPoint = spawn;
        return flyer;
    }
};

TEST_F(BBigFlyerAgentTest, EveryPatternReachesTheHeroineAndDeliversOnePacket) {
    for (const int pattern : {1, 2, 3}) {
        SCOPED_TRACE(pattern);
        FreshWorld();
        SpawnHeroine({-600.0f, 0.0f});
        game::BBigFlyerAgent* flyer = SpawnBigFlyer();
        BeginBattle();
        const engine::Vec2 spawn = flyer->SpawnPosition();
        // The heroine's position raised by half her popup height (300).
        const engine::Vec2 target{-600.0f, 150.0f};

        const double pressed = engine::Time::GameTime();
        flyer->DoBasicAttack(pattern);
        ASSERT_TRUE(StepUntil([&] { return world->Find("CoalProjectile") != nullptr; }, 1.0));
        // Launched at 45 % of the 1 s clip.
        EXPECT_NEAR(engine::Time::GameTime() - pressed, 0.45, 1.5 * Frame);
        engine::GameObject* projectile = world->Find("CoalProjectile");
        engine::Vec2 last{};
        projectile->AddComponent<LastPosition>()->out = &last;
        const engine::Ref<engine::GameObject> flying(projectile);
        float leftmost = projectile->transform().GetPosition().x;
        float farthestFromLine = 0.0f;
        const engine::Vec2 along = target - spawn;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        for (int frame = 0; frame < 180 && flying; ++frame) {
            const engine::Vec2 p = projectile->transform().GetPosition();
            leftmost = std::min(leftmost, p.x);
            const engine::Vec2 off = p - spawn;
            farthestFromLine = std::max(farthestFromLine, std::abs(off.x * along.y - off.y * along.x) / length);
            StepFrames(1);
        }
        ASSERT_FALSE(flying);
        ASSERT_EQ(heroine->arrivals.size(), 1u);
        EXPECT_NEAR(last.x, target.x, 1.0f);
        if (pattern == 1) {
            // Straight across at the spawn point's height.
            EXPECT_NEAR(last.y, spawn.y, 1.0f);
        } else {
            EXPECT_NEAR(last.y, target.y, 1.0f);
        }
        // Pattern 2 swerves 150 to each side of the line; pattern 3 loops a screen out to the left.
        if (pattern == 2) {
            EXPECT_GT(farthestFromLine, 100.0f);
        }
        if (pattern == 3) {
            EXPECT_LT(leftmost, spawn.x - 2048.0f + 100.0f);
        }
        StepSeconds(2.0);
        EXPECT_EQ(heroine->arrivals.size(), 1u);
    }
}

TEST_F(BBigFlyerAgentTest, NeverBlocksAndPressesAStunnedHeroineWithProjectilesOnly) {
    SpawnHeroine();
    game::BBigFlyerAgent* flyer = SpawnBigFlyer();
    flyer->gameObject().AddComponent<game::BBigFlyerAI>();
    BeginBattle();
    heroine->Exhaust();
    ASSERT_TRUE(heroine->IsStunned());
    EXPECT_FLOAT_EQ(flyer->idleTime(), 0.0f);
    EXPECT_FLOAT_EQ(flyer->Attack2Weight(), 0.0f);
    // A new wind-up starts from 0 after one that was under way.
    int attacks = 0;
    float last = -1.0f;
    flyer->HandleTelegraphUpdate.Add([&](float _percent, float) {
        if (_percent == 0.0f && last != 0.0f) ++attacks;
        last = _percent;
    });
    bool blocked = false;
    int idleFrames = 0;
    for (int frame = 0; frame < 150; ++frame) {
        StepFrames(1);
        blocked = blocked || flyer->IsBlocking();
        if (attacks > 0 && !flyer->IsAttacking) ++idleFrames;
    }
    EXPECT_FALSE(blocked);
    // No idle: a new projectile attack follows each one as soon as it has ended (its clip, 1 s,
    // or the landing of its shot, whichever comes later).
    EXPECT_GE(attacks, 2);
    EXPECT_LE(idleFrames, 2 * attacks);
    EXPECT_EQ(CurrentClip(*flyer), "Attack2");
}

}  // namespace
