/*
 * Lets the flyer's AI run by itself and judges it from the outside. Watch steps the battle frame
 * by frame and logs each new attack clip, each end of an attack and whether the flyer ever
 * blocked; the tests hold these logs against the rules for a stunned heroine and an open one. The
 * logs and the last seen state are fixture members, so repeated calls to Watch carry on where the
 * last one stopped.
 */
#include "game/battle/BFlyerAI.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/battle/enemies/EnemyBattleFixture.h"

namespace {

using enemy_tests::EnemyBattle;

// An attack the flyer began: a projectile ("Attack2") or a ground pound ("Attack1").
struct Windup {
    double at;
    bool pound;
    bool Pound() const { return pound; }
};

class BFlyerAITest : public EnemyBattle {
protected:
    game::BFlyerAgent* flyer = nullptr;
    std::vector<Windup> windups;
    bool flyerBlocked = false;

    void SetUp() override {
        EnemyBattle::SetUp();
        SpawnHeroine();
        flyer = SpawnEnemy<game::BFlyerAgent>({{"Attack2", 1.0f, {}}, {"Attack1", 1.0f, {}}});
        flyer->gameObject().AddComponent<game::BFlyerAI>();
    }
    void Watch(double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds / Frame); ++frame) {
            StepFrames(1);
            flyerBlocked = flyerBlocked || flyer->IsBlocking();
            const std::shared_ptr<engine::TrackEntry> entry = flyer->Skeleton()->GetCurrent(0);
            // A new track entry, not a new name, marks a new attack, so two throws in a row count
            // as two. Holding the last entry in a shared pointer also keeps its address from being
            // reused for the next one.
            if (entry && entry != lastEntry && (entry->AnimationName() == "Attack1" || entry->AnimationName() == "Attack2"))
                windups.push_back({engine::Time::GameTime(), entry->AnimationName() == "Attack1"});
            lastEntry = entry;
            if (wasAttacking && !flyer->IsAttacking) attackEnds.push_back(engine::Time::GameTime());
            wasAttacking = flyer->IsAttacking;
        }
    }
    std::shared_ptr<engine::TrackEntry> lastEntry;
    bool wasAttacking = false;
    std::vector<double> attackEnds;
};

TEST_F(BFlyerAITest, AgainstAStunnedHeroineItThrowsProjectilesBackToBackAndNeverPounds) {
    BeginBattle();
    heroine->Exhaust();
    ASSERT_TRUE(heroine->IsStunned());
    // Launch at 0.63 s plus 0.8 to 1.2 s of flight makes a throw 1.43 to 1.83 s long, so 2.4 s is
    // enough to see a second one begin.
    Watch(2.4);
    ASSERT_GE(windups.size(), 2u);
    for (const Windup& windup : windups) EXPECT_FALSE(windup.Pound());
    // No idle: the next throw begins as soon as the last one has landed.
    ASSERT_FALSE(attackEnds.empty());
    EXPECT_LE(windups[1].at - attackEnds[0], 2 * Frame);
    EXPECT_FALSE(flyerBlocked);
}

TEST_F(BFlyerAITest, AgainstAnOpenHeroineItThrowsPoundsAndWaitsButNeverBlocks) {
    BeginBattle();
    bool stunnedByAPound = false;
    for (int second = 0; second < 40; ++second) {
        Watch(1.0);
        // Sampled once a second: a stun is put down to a pound only if that is the latest attack
        // begun.
        stunnedByAPound = stunnedByAPound || (heroine->IsStunned() && !windups.empty() && windups.back().Pound());
    }
    int pounds = 0;
    for (const Windup& windup : windups) pounds += windup.Pound() ? 1 : 0;
    EXPECT_GE(pounds, 1);
    EXPECT_GE(static_cast<int>(windups.size()) - pounds, 1);
    // At least an idle of 1.5 s ±10 % between two decisions.
    for (std::size_t i = 1; i < windups.size(); ++i) EXPECT_GE(windups[i].at - windups[i - 1].at, 1.35 - Frame);
    EXPECT_TRUE(stunnedByAPound);
    EXPECT_FALSE(flyerBlocked);
}

}  // namespace
