/*
 * Plays the attacks of the enemy templates against the test heroine and checks two timings: the
 * wind-up progress reported at the first contact, and how long the stagger shows after a critical
 * hit. SpawnKind builds a kind and removes its AI, so an attack begins when the test starts it.
 * Where an attack depends on chance, the generator is seeded just before the press. Templates are
 * registered once in SetUp, while the world is replaced for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/battle/EnemyTemplates.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "game/battle/BEnemyAI.h"
#include "game/battle/BFlyerAgent.h"
#include "game/core/DesignValuesEnemies.h"
#include "tests/game/battle/enemies/EnemyBattleFixture.h"

namespace {

using enemy_tests::EnemyBattle;

// The kinds' attacks on their real templates against a test heroine.
class EnemyAttacksTest : public EnemyBattle {
protected:
    void SetUp() override {
        EnemyBattle::SetUp();
        content::battle::RegisterEnemies();
    }

    // The enemy of the kind's template, its own AI taken off so the test picks the attack.
    game::BEnemyAgent* SpawnKind(const std::string& _kind) {
        engine::GameObject* body = engine::Templates::Instantiate(content::battle::EnemyTemplatePath(_kind));
        body->transform().SetPosition({600.0f, 0.0f});
        // Left in place, the AI could start attacks of its own and use up random draws that the
        // seeding below counts on.
        for (game::BEnemyAIBase* ai : body->GetComponents<game::BEnemyAIBase>()) world->Destroy(ai);
        return body->GetComponent<game::BEnemyAgent>();
    }
};

// Each kind's wind-up as its listeners (the bot, the shield mod) see it: the progress it reports
// must reach 1 exactly when the blow lands, not before (a block timed off it would drop too early)
// and not after (too late), and never run past 1.
TEST_F(EnemyAttacksTest, EveryKindsWindUpReachesFullExactlyAtItsFirstContact) {
    using Start = std::function<void(game::BEnemyAgent&)>;
    const auto press = [](game::BEnemyAgent& _enemy) { _enemy.OnAttackPressed(); };
    const auto brute = [press](bool _heavy) {
        return Start([press, _heavy](game::BEnemyAgent& _enemy) {
            // A draw up to 0.5 means the light swing and a higher one the heavy. With _heavy true,
            // a draw of 0.7 gives false != true and is accepted, while 0.3 gives true != true and
            // is refused.
            SeedSoThat([_heavy] { return (engine::Random::Value() <= 0.5f) != _heavy; });
            press(_enemy);
        });
    };
    const auto spinner = [press](const game::RandomRangedValue& _hits) {
        return Start([press, &_hits](game::BEnemyAgent& _enemy) {
            // Looks for a seed whose draw is the top of the range, so the longest wind-up is the
            // one measured. The range is held by reference and must outlive the case, as the
            // design values passed below do.
            SeedSoThat([&_hits] { return _hits.intValue() == static_cast<int>(_hits.max()); });
            press(_enemy);
        });
    };
    // The cast to a reference throws std::bad_cast for an agent that is not a flyer, so this start
    // suits Squid and Viduri but not the walkers.
    const Start throwShot = [](game::BEnemyAgent& _enemy) { dynamic_cast<game::BFlyerAgent&>(_enemy).DoBasicAttack(); };
    const Start pound = [](game::BEnemyAgent& _enemy) { _enemy.DoGroundPound(); };
    const struct {
        const char* name;
        const char* kind;
        Start start;
    } cases[] = {
        {"brute, light swing", "Scuba", brute(false)},
        {"brute, heavy swing first", "Scuba", brute(true)},
        {"big brute, heavy swing", "Tank", brute(true)},
        {"spinner, most hits", "Spinner", spinner(game::DesignValues::Spinner::LoopHitRange)},
        {"driller, most hits", "Driller", spinner(game::DesignValues::Driller::LoopHitRange)},
        {"training dummy", "TutorialScuba", spinner(game::DesignValues::Tutorial::LoopHitRange)},
        {"flyer, shot", "Squid", throwShot},
        {"flyer, ground pound", "Squid", pound},
        {"Viduri, shot", "Viduri", throwShot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        SpawnHeroine();
        game::BEnemyAgent* enemy = SpawnKind(c.kind);
        ASSERT_NE(enemy, nullptr);
        BeginBattle();
        struct Report {
            float share, windUp;
            double at;
        };
        std::vector<Report> reports;
        enemy->HandleTelegraphUpdate.Add(
            [&](float _share, float _windUp) { reports.push_back({_share, _windUp, engine::Time::GameTime()}); });

        c.start(*enemy);
        ASSERT_TRUE(StepUntil([&] { return !heroine->arrivals.empty(); }, 8.0)) << "no blow landed";
        const double contact = heroine->arrivals.front().gameTime;
        // Stepping on past the contact collects late reports too, which the check on the last
        // report needs.
        StepFrames(2);
        StepUntil([&] { return !enemy->IsAttacking; }, 8.0);

        // Skips to the next kind instead of ending the test, and keeps front() and back() off an
        // empty list.
        if (reports.empty()) {
            ADD_FAILURE() << "no wind-up was reported";
            continue;
        }
        EXPECT_FLOAT_EQ(reports.front().share, 0.0f);
        float atContact = 0.0f, highest = 0.0f;
        for (const Report& report : reports) {
            highest = std::max(highest, report.share);
            // Reports are in time order, so the last one not later than the contact wins. If the
            // share stood at 0.9 then and reached 1 a frame later, atContact would stay 0.9 and
            // the check would fail.
            if (report.at <= contact) atContact = report.share;
        }
        EXPECT_FLOAT_EQ(atContact, 1.0f) << "the wind-up stood at " << atContact << " when the blow landed";
        EXPECT_LE(highest, 1.0f);
        EXPECT_FLOAT_EQ(reports.back().share, 1.0f) << "it went on after the contact";
    }
}

// A critical hit breaks the armour and the swing: the stagger it starts plays out in full, not
// covered by the swing's return to rest.
TEST_F(EnemyAttacksTest, ACriticalHitMidSwingShowsTheStagger) {
    for (const char* kind : {"Scuba", "Tank", "Spinner", "Driller", "Squid"}) {
        SCOPED_TRACE(kind);
        FreshWorld();
        SpawnHeroine();
        game::BEnemyAgent* enemy = SpawnKind(kind);
        BeginBattle();
        if (auto* flyer = dynamic_cast<game::BFlyerAgent*>(enemy)) flyer->DoBasicAttack();
        else enemy->OnAttackPressed();
        StepSeconds(0.2);
        ASSERT_TRUE(enemy->IsAttacking);

        HitEnemy(*heroine, true);
        StepFrames(1);
        EXPECT_FALSE(enemy->IsAttacking) << "the critical hit did not break the swing";
        const float reaction = enemy->Skeleton()->GetClipDuration("TakeHitNormal");
        int staggered = 0;
        // The cap of 600 frames ends the loop if the agent never leaves the clip.
        while (CurrentClip(*enemy) == "TakeHitNormal" && staggered < 600) {
            ++staggered;
            StepFrames(1);
        }
        // Two frames of slack cover the frame stepped before counting and rounding. A 0.3 s clip
        // at 60 frames a second lasts 18 frames, so 16 would be enough.
        EXPECT_GE(staggered * Frame, reaction - 2 * Frame) << "the stagger showed for " << staggered << " frames";
    }
}

}  // namespace
