/*
 * Runs an enemy agent against a heroine in a stepped battle world and checks its scaling, pacing,
 * ground pound, death, mods and hit handling. Tests call Build to place both fighters and start
 * the battle, then drive the enemy directly or send packets through BattleManager, and step frames
 * before reading the result. The enemy's AI is paused in Build, so what happens comes from the
 * test itself unless the test releases it. Table-driven tests call FreshWorld before Build for
 * each case, which leaves the fixture's pointers aimed at the newest world. Modifiers held in
 * statics, such as the slow factor, have to be set before the world that should feel them is
 * built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Random.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/AttackPacket.h"
#include "game/core/BDifficultyManager.h"
#include "game/core/BGameplayInit.h"
#include "game/core/BattleManager.h"
#include "game/core/DifficultyTables.h"
#include "game/core/PlayerManager.h"
#include "game/mods/BBaseMod.h"
#include "game/mods/BPoisonEffect.h"
#include "game/mods/BSlowMod.h"
#include "game/world/BLootable.h"
#include "tests/game/battle/agents/AgentTestKinds.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/SeededDraws.h"

namespace {

using agent_kinds::MaxValue;
using agent_kinds::TestEnemy;
using agent_kinds::TestEnemyAI;
using agent_kinds::TestHeroine;
using game::AttackPacket;
using game::BattleManager;

class BEnemyAgentTest : public testing_support::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
    }
    // The difficulty tables are installed through a static call rather than in the world, so
    // dropping the world would not remove them. Uninstalling here keeps scaled stats out of the
    // tests that follow.
    void TearDown() override {
        game::DifficultyTables::Uninstall();
        BattleFixture::TearDown();
    }

    // The heroine, and an enemy with its AI (paused unless a test lets it decide), a ground
    // shadow, a health display and a floor shadow for its death.
    void Build(std::vector<testing_support::RigClip> _enemyClips = testing_support::AgentCoreClips()) {
        heroine = &AddAgent<TestHeroine>("Heroine");
        enemy = &AddAgent<TestEnemy>("Enemy", _enemyClips, {600.0f, 0.0f});
        ai = enemy->gameObject().AddComponent<TestEnemyAI>();
        // Paused before a frame has run, so the AI cannot start an attack or a block of its own
        // while the battle is being set up.
        ai->PauseAI = true;

        engine::Transform* root = &enemy->transform();
        shadow = world->CreateObject("Shadow", root)->AddComponent<engine::ShapeRenderer>();
        shadow->AddRect({-50.0f, -10.0f, 100.0f, 20.0f}, engine::Color::Black());
        enemy->shadowObject = &shadow->gameObject();
        engine::GameObject* canvas = world->CreateObject("HealthCanvas", root);
        enemy->healthCanvas = canvas;
        floorShadow = world->CreateObject("DeathShadow", root)->AddComponent<engine::ShapeRenderer>();
        floorShadow->AddRect({-80.0f, -10.0f, 160.0f, 20.0f}, engine::Color::Black());
        // Starts switched off, so the death test can tell that dying is what turns it on.
        floorShadow->gameObject().SetActive(false);
        enemy->deathShadow = &floorShadow->gameObject();

        // Health is filled after the battle has started, so whatever the start does to it, a test
        // begins with the heroine at her maximum.
        StartBattle();
        heroine->SetHealth(heroine->MaxHealth());
    }

    // Sends a hit with the heroine as attacker through BattleManager, the same route a real attack
    // takes. Damage works out as (stat / 4 + 1) × power for the ordinary hit used below: stat 4
    // and power 2 give 4.
    std::shared_ptr<AttackPacket> HitEnemy(float _stat, float _power, bool _critical = false) {
        auto packet =
            std::make_shared<AttackPacket>(engine::Ref<game::BattleCombatant>(heroine), _stat, _power, _critical);
        BattleManager::AttackOpponent(packet);
        return packet;
    }
    // Reads track 0, where the body clips play. An empty track gives an empty string, so a
    // comparison fails cleanly instead of dereferencing null.
    static std::string CurrentClip(const game::BAgent& _agent) {
        const auto entry = _agent.Skeleton()->GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }

    TestHeroine* heroine = nullptr;
    TestEnemy* enemy = nullptr;
    TestEnemyAI* ai = nullptr;
    engine::ShapeRenderer* shadow = nullptr;
    engine::ShapeRenderer* floorShadow = nullptr;
};

TEST_F(BEnemyAgentTest, DifficultyScalesHealthStaminaAttackAndSpeed) {
    // A curve that is 1 everywhere: damage ×2, health ×2, stamina ×1.5, speed ×1.5.
    game::DifficultyTables tables;
    tables.difficultyWeights = {{1, 0, 0, 0, 0, 0}};
    tables.difficultyCurve = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    ASSERT_TRUE(game::DifficultyTables::Install(tables));

    // The second row is the first one multiplied out: 30 × 2 = 60 health, 30 × 1.5 = 45 stamina, 4
    // × 2 = 8 attack and 1 × 1.5 = 1.5 speed. The installed tables have no effect without a
    // manager in the world.
    const struct {
        bool manager;
        float health, stamina, attack, speed;
    } cases[] = {{false, 30.0f, 30.0f, 4.0f, 1.0f}, {true, 60.0f, 45.0f, 8.0f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manager ? "with a difficulty manager" : "without");
        FreshWorld();
        // Added before Build so that the manager is already in the world when the enemy sets up
        // its stats.
        if (c.manager) world->CreateObject("Difficulty")->AddComponent<game::BDifficultyManager>();
        Build();
        EXPECT_FLOAT_EQ(enemy->MaxHealth(), c.health);
        EXPECT_FLOAT_EQ(enemy->Health(), c.health);
        EXPECT_FLOAT_EQ(enemy->Stamina, c.stamina);
        EXPECT_FLOAT_EQ(enemy->rawAttackStat(), c.attack);
        EXPECT_FLOAT_EQ(enemy->TimeModifier(), c.speed);
        EXPECT_TRUE(enemy->HasSuperArmor());
    }
}

// Runs the same seeded enemy at full and at half speed and compares how long it idles before
// attacking. At 0.5 a one-second clip takes 1 / 0.5 = 2 s.
TEST_F(BEnemyAgentTest, SlowedEnemyStretchesItsClipsAndIdles) {
    const float slows[] = {1.0f, 0.5f};
    double idles[2] = {};
    for (int i = 0; i < 2; ++i) {
        const float slow = slows[i];
        SCOPED_TRACE(testing::Message() << "slow " << slow);
        game::BSlowMod::SpeedModifier = slow;
        FreshWorld();
        // Seeding before Build gives both passes the same random sequence, so the idle draw is
        // equal and the slow factor is the one difference between the two times.
        engine::Random::Seed(77);
        Build();
        enemy->idle = 2.0f;
        // Attack carries the whole weight, so the decision after the idle has to be an attack and
        // IsAttacking marks the end of the idle.
        enemy->attackWeight = 1.0f;
        enemy->blockWeight = 0.0f;
        enemy->nothingWeight = 0.0f;
        // One frame lets the slow factor reach the skeleton's time scale before it is read.
        StepFrames(1);
        EXPECT_FLOAT_EQ(enemy->TimeModifier(), slow);
        EXPECT_FLOAT_EQ(enemy->getTimeForClip("Attack1"), 1.0f / slow);
        EXPECT_FLOAT_EQ(enemy->Skeleton()->timeScale, slow);

        ai->PauseAI = false;
        const double start = GameTime();
        ASSERT_TRUE(StepUntil([&] { return enemy->IsAttacking; }));
        idles[i] = GameTime() - start;
    }
    // Idle drawn in [1.8, 2.2] s on the enemy's clock, the same draw both times.
    EXPECT_GT(idles[0], 1.8);
    // The bound sits 0.1 s above the longest draw, about six frames of slack for the AI to decide
    // and for the wait to notice.
    EXPECT_LT(idles[0], 2.3);
    // The slowed idle is the same draw again: twice as long, give or take the loop's few frames.
    EXPECT_NEAR(idles[1] - idles[0], idles[0], 4.0 / 60.0);
}

// Follows one pound from wind-up to recovery, against an open and a blocking heroine. The packet
// does carry damage, yet it has to come out of her stamina while her health stays full.
TEST_F(BEnemyAgentTest, GroundPoundDrainsOnlyTheHeroinesStamina) {
    for (const agent_kinds::StaminaBlowCase& c : agent_kinds::StaminaBlowCases) {
        SCOPED_TRACE(c.blocking ? "blocking heroine" : "open heroine");
        FreshWorld();
        Build();
        std::vector<std::pair<float, float>> telegraphs;
        enemy->HandleTelegraphUpdate.Add([&](float _percent, float _total) { telegraphs.emplace_back(_percent, _total); });
        if (c.blocking) heroine->OnBlockPressed();

        const engine::RoutineHandle pound = enemy->DoGroundPound();
        EXPECT_TRUE(pound.IsRunning());
        EXPECT_TRUE(enemy->IsAttacking);
        // The blow lands 0.6 s in, about 36 frames, so a limit of 120 frames is ample and still
        // stops the test if it never lands.
        ASSERT_TRUE(StepUntil([&] { return !heroine->received.empty(); }, 120));
        const auto packet = heroine->received.front();
        EXPECT_NE(dynamic_cast<const game::StaminaDamagePacket*>(packet.get()), nullptr);
        EXPECT_FLOAT_EQ(packet->Damage, 3.0f);  // (4 / 4 + 1) × attack2Power 1.5
        // Receiving the packet and applying it are separate steps, so two more frames pass before
        // her stamina and stun are read.
        StepFrames(2);
        EXPECT_NEAR(heroine->Stamina, c.stamina, 1e-4f);
        EXPECT_EQ(heroine->IsStunned(), c.stunned);
        EXPECT_FLOAT_EQ(heroine->Health(), MaxValue);
        EXPECT_FLOAT_EQ(enemy->Stamina, MaxValue - 5.0f);  // the pound's own cost

        // The wind-up is reported against the land time, 0.6 of the 1 s clip.
        ASSERT_FALSE(telegraphs.empty());
        EXPECT_FLOAT_EQ(telegraphs.front().first, 0.0f);
        EXPECT_FLOAT_EQ(telegraphs.front().second, 0.6f);
        // Progress is reported in frame steps and may overshoot, hence at least 1 rather than
        // exactly 1.
        EXPECT_GE(telegraphs.back().first, 1.0f);

        ASSERT_TRUE(StepUntil([&] { return !pound.IsRunning(); }, 120));
        EXPECT_FALSE(enemy->IsAttacking);
        EXPECT_TRUE(enemy->CanAttack());  // no cooldown after a pound
    }
}

// Walks the death along its timeline: at 0.4 s the shadow is still fading and the agent is in
// place, just after 0.6 s the agent and its AI have given way to a lootable on the same object.
TEST_F(BEnemyAgentTest, DeadEnemyLeavesOneLootableOnceItsShadowHasFaded) {
    Build();
    HitEnemy(-1.0f, MaxValue);
    ASSERT_TRUE(enemy->IsDead());
    EXPECT_EQ(BattleManager::CurrentGameState(), game::GameState::PostBattle);
    EXPECT_FALSE(enemy->healthCanvas->ActiveSelf());
    engine::GameObject* body = &enemy->gameObject();
    // The reference turns false if the object is destroyed, which the raw pointer cannot show. It
    // is checked before the pointer is used again after the fade.
    const engine::Ref<engine::GameObject> bodyRef(body);

    StepGameSeconds(0.4);
    EXPECT_EQ(body->GetComponent<game::BLootable>(), nullptr);
    EXPECT_NE(body->GetComponent<TestEnemy>(), nullptr);
    EXPECT_LT(shadow->color.a, 1.0f);

    StepGameSeconds(0.2);
    // The extra frame leaves time for the exchange of components that follows the fade.
    StepFrames(1);
    ASSERT_TRUE(bodyRef);
    const auto loot = body->GetComponents<game::BLootable>();
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_GE(loot[0]->CoinsToDrop, 1);
    EXPECT_LE(loot[0]->CoinsToDrop, 2);
    EXPECT_EQ(body->GetComponent<TestEnemy>(), nullptr);
    EXPECT_EQ(body->GetComponent<game::BEnemyAIBase>(), nullptr);
    EXPECT_FLOAT_EQ(shadow->color.a, 0.0f);
    EXPECT_TRUE(floorShadow->gameObject().ActiveSelf());
    StepGameSeconds(0.2);
    EXPECT_FLOAT_EQ(floorShadow->color.a, 1.0f);

    // A long wait afterwards would expose a death routine that ran twice and added a second
    // lootable.
    StepGameSeconds(2.0);
    EXPECT_EQ(body->GetComponents<game::BLootable>().size(), 1u);
}

TEST_F(BEnemyAgentTest, GoldYieldIsOneOrTwoCoins) {
    Build();
    std::set<int> yields;
    // The set drops repeats, so comparing it with {1, 2} proves both that no other amount turns up
    // and that neither amount is missing.
    for (int i = 0; i < 200; ++i) yields.insert(enemy->GetGoldYield());
    EXPECT_EQ(yields, (std::set<int>{1, 2}));
}

TEST_F(BEnemyAgentTest, ModsReactOnlyToUnblockedHits) {
    // The heroine wears the slow, poison and sap mods at level 4; the hit's slow and poison rolls
    // are made to succeed. Sap drains 0.4 of a hit's damage whenever health changed.
    const auto wearMods = [&] {
        for (const game::ModType mod : {game::ModType::Slow, game::ModType::Poison, game::ModType::Sap}) {
            game::PlayerManager::UnlockMod(mod);
            // Four upgrades after the unlock bring the mod to level 4, and it is attached only
            // then, with its level already settled.
            for (int level = 0; level < 4; ++level) game::PlayerManager::UpgradeMod(mod);
            game::BBaseMod::Attach(heroine->gameObject(), mod);
        }
        StepFrames(1);
    };

    const struct {
        const char* name;
        bool blocking;
        bool poison;
        bool rolled;
        float stamina;
    } cases[] = {
        {"unblocked hit", false, false, true, MaxValue - 1.6f},
        {"poison", false, true, false, MaxValue - 1.6f},    // health changed: sap still drains
        {"blocked hit", true, false, false, MaxValue - 2.0f},  // blocked: 4 × 0.5 from stamina, no sap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        // Starts from an empty player record. Otherwise the unlocks and upgrades of one case would
        // carry over and the next would begin above level 4.
        game::PlayerManager::ReplaceInstance(game::PlayerManager{});
        Build();
        wearMods();
        if (c.blocking) {
            enemy->OnBlockPressed();
            StepGameSeconds(0.5);
        }
        // Has to come right before the hit: a random draw in between would use up one of the two
        // prepared values, and a mod's roll could then fail.
        testing_support::SeedSoNextDrawsFall({{0.0f, 0.1f}, {0.0f, 0.1f}});
        if (c.poison) BattleManager::AttackOpponent(std::make_shared<game::PoisonAttackPacket>(heroine, 4.0f));
        else HitEnemy(4.0f, 2.0f);
        StepFrames(2);
        EXPECT_FLOAT_EQ(game::BSlowMod::SpeedModifier, c.rolled ? 0.5f : 1.0f);
        EXPECT_EQ(enemy->gameObject().GetComponent<game::BPoisonEffect>() != nullptr, c.rolled);
        EXPECT_NEAR(enemy->Stamina, c.stamina, 1e-4f);
        EXPECT_FLOAT_EQ(enemy->Health(), c.blocking ? MaxValue : MaxValue - 4.0f);
    }
}

TEST_F(BEnemyAgentTest, PacketsWithoutAHeroineLeadAreDropped) {
    Build();
    world->Destroy(&heroine->gameObject());
    StepFrames(1);
    ASSERT_EQ(BattleManager::PlayerPartyLead(), nullptr);
    // Handed straight to the enemy, with no attacker and no party lead left. The packet must be
    // refused at once, so it is neither pending nor taken from health.
    enemy->SetTakeDamagePacket(std::make_shared<AttackPacket>(nullptr, 4.0f, 2.0f, false));
    EXPECT_FALSE(enemy->HasPendingPacket());
    EXPECT_FLOAT_EQ(enemy->Health(), MaxValue);
}

TEST_F(BEnemyAgentTest, EndOfAttackPlaysAttackEndWhenTheRigHasIt) {
    const struct {
        bool withAttackEnd;
        const char* clip;
    } cases[] = {{true, "AttackEnd"}, {false, "Idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        FreshWorld();
        auto clips = testing_support::AgentCoreClips();
        if (c.withAttackEnd) clips.push_back({"AttackEnd", 0.5f, {}});
        Build(clips);
        enemy->OnAttackPressed();
        ASSERT_TRUE(StepUntil([&] { return !enemy->IsAttacking; }, 120));
        // Read in the very frame the attack ends, before a short AttackEnd clip could finish and
        // give way to another one.
        EXPECT_EQ(CurrentClip(*enemy), c.clip);
    }
}

}  // namespace

namespace {

// The hit comes at 0.2 s, well before the pound would land at 0.6 s. Stepping a further second
// passes that moment, so an empty list shows that the blow was cancelled and not just late.
TEST_F(BEnemyAgentTest, CriticalHitEndsTheGroundPoundAtOnce) {
    Build();
    const engine::RoutineHandle pound = enemy->DoGroundPound();
    StepGameSeconds(0.2);
    HitEnemy(0.0f, 1.0f, true);
    StepFrames(1);
    EXPECT_FALSE(pound.IsRunning());
    EXPECT_FALSE(enemy->IsAttacking);
    EXPECT_TRUE(enemy->CanAttack());
    EXPECT_TRUE(enemy->IsTakingHit());
    StepGameSeconds(1.0);
    EXPECT_TRUE(heroine->received.empty());
}

// Destroys the body at 0.2 s, while the fade is still running, then waits past the point where the
// loot would have appeared.
TEST_F(BEnemyAgentTest, BodyRemovedDuringTheDeathFadeLeavesNoLoot) {
    Build();
    HitEnemy(-1.0f, MaxValue);
    ASSERT_TRUE(enemy->IsDead());
    StepGameSeconds(0.2);
    world->Destroy(&enemy->gameObject());
    StepGameSeconds(1.0);
    EXPECT_EQ(world->FindObjectOfType<game::BLootable>(true), nullptr);
}

}  // namespace
