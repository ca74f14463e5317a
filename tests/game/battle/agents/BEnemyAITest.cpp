/*
 * Checks the enemy's decision loop: how a roll becomes an action, how the action works the agent's
 * inputs, and how idle, attack, block and block cooldown start and stop. The loop begins paused,
 * so a test either calls its parts by hand or unpauses it and steps the clock. Influence runs both
 * ways, since the loop presses the agent's inputs and a stunned agent cuts the loop's block short.
 */
#include <gtest/gtest.h>

#include "game/battle/BEnemyAI.h"
#include "game/core/BattleManager.h"
#include "tests/game/battle/agents/AgentTestKinds.h"
#include "tests/support/BattleFixture.h"

namespace {

using agent_kinds::TestEnemy;
using agent_kinds::TestEnemyAI;
using agent_kinds::TestHeroine;
using game::EnemyAction;

// The generic loop on a test enemy with weights Attack 4, Block 2, DoNothing 2.
class BEnemyAITest : public testing_support::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        heroine = &AddAgent<TestHeroine>("Heroine");
        enemy = &AddAgent<TestEnemy>("Enemy", testing_support::AgentCoreClips(), {600.0f, 0.0f});
        ai = enemy->gameObject().AddComponent<TestEnemyAI>();
        // Paused before the battle starts, so the loop cannot begin an idle of its own while a
        // test drives its parts.
        ai->PauseAI = true;
        StartBattle();
        heroine->SetHealth(heroine->MaxHealth());
    }

    TestHeroine* heroine = nullptr;
    TestEnemy* enemy = nullptr;
    TestEnemyAI* ai = nullptr;
};

// The weights add up to 8, so attack reaches to 4 / 8 = 0.5 and block to 6 / 8 = 0.75. Each upper
// bound still belongs to its own band.
TEST_F(BEnemyAITest, WeightsSplitTheRollIntoAttackBlockAndNothing) {
    const struct {
        float r;
        EnemyAction action;
    } cases[] = {
        {0.0f, EnemyAction::Attack},  {0.5f, EnemyAction::Attack},     {0.51f, EnemyAction::Block},
        {0.75f, EnemyAction::Block},  {0.76f, EnemyAction::DoNothing}, {1.0f, EnemyAction::DoNothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "r = " << c.r);
        EXPECT_EQ(ai->chooseAction(c.r), c.action);
    }

    // A roll in the block band does nothing when blocking is not allowed or not possible.
    ai->blockingAllowed = false;
    EXPECT_EQ(ai->chooseAction(0.6f), EnemyAction::DoNothing);
    ai->blockingAllowed = true;
    ai->StartBlockCooldown();
    EXPECT_EQ(ai->chooseAction(0.6f), EnemyAction::DoNothing);
    EXPECT_EQ(ai->chooseAction(0.4f), EnemyAction::Attack);
    // The cooldown has to be over, so that the running block alone explains the next refusal.
    ASSERT_TRUE(StepUntil([&] { return !ai->BlockCooldownRunning(); }, 120));
    ai->StartBlock(0.5f);
    EXPECT_EQ(ai->chooseAction(0.6f), EnemyAction::DoNothing);
}

TEST_F(BEnemyAITest, ChosenActionsPressTheAgentsInputs) {
    ai->performAction(EnemyAction::Attack);
    EXPECT_TRUE(enemy->IsAttacking);
    EXPECT_TRUE(ai->AttackRunning());
    ASSERT_TRUE(StepUntil([&] { return !ai->AttackRunning(); }, 120));
    EXPECT_FALSE(enemy->IsAttacking);

    // The block lasts a length drawn from [MinBlockTime, MaxBlockTime] = [1, 2] s, then cools down.
    StepGameSeconds(1.0);
    ai->performAction(EnemyAction::Block);
    EXPECT_TRUE(enemy->IsBlocking());
    const double start = GameTime();
    ASSERT_TRUE(StepUntil([&] { return !ai->BlockRunning(); }, 300));
    const double blocked = GameTime() - start;
    EXPECT_GE(blocked, 1.0);
    // The end is only noticed at a frame, hence two frames of allowance above the longest block.
    EXPECT_LE(blocked, 2.0 + 2.0 / 60.0);
    EXPECT_FALSE(enemy->IsBlocking());
    EXPECT_TRUE(ai->BlockCooldownRunning());
    EXPECT_FALSE(ai->canBlock());
}

TEST_F(BEnemyAITest, BlockIsReleasedEarlyWhenTheEnemyIsStunned) {
    // Ten seconds are far more than this test steps before the stun, so only the stun can end the
    // block.
    ai->StartBlock(10.0f);
    StepGameSeconds(0.2);
    ASSERT_TRUE(enemy->IsBlocking());
    enemy->decreaseStaminaByValue(enemy->Stamina);
    ASSERT_TRUE(enemy->IsStunned());
    StepFrames(2);
    EXPECT_FALSE(ai->BlockRunning());
    // The loop lets go of the button. That is why this block stays down after the stun, unlike one
    // that is still held.
    EXPECT_FALSE(enemy->HoldingBlock());
    EXPECT_TRUE(ai->BlockCooldownRunning());

    // Released, the block does not come back when the stun is over.
    ASSERT_TRUE(StepUntil([&] { return !enemy->IsStunned(); }, 600));
    StepFrames(2);
    EXPECT_FALSE(enemy->IsBlocking());
}

TEST_F(BEnemyAITest, LoopIdlesThenActsAndStaysQuietWhilePaused) {
    // With attack as the only weight, whatever the roll is, it attacks.
    enemy->idle = 1.0f;
    enemy->attackWeight = 1.0f;
    enemy->blockWeight = 0.0f;
    enemy->nothingWeight = 0.0f;

    enemy->SetAIPause(true);
    EXPECT_TRUE(ai->PauseAI);
    StepGameSeconds(3.0);
    EXPECT_FALSE(ai->inState());
    EXPECT_FALSE(enemy->IsAttacking);

    enemy->SetAIPause(false);
    StepFrames(1);
    EXPECT_TRUE(ai->IdleRunning());
    // Together with the frame before it this stays under the idle of 1 s, so no attack may have
    // begun.
    StepGameSeconds(0.85);
    EXPECT_FALSE(enemy->IsAttacking);
    ASSERT_TRUE(StepUntil([&] { return enemy->IsAttacking; }, 30));
    EXPECT_TRUE(ai->AttackRunning());
    EXPECT_FALSE(ai->IdleRunning());
}

TEST_F(BEnemyAITest, LoopWaitsWhileTheHeroineIsDownOrTheBattleIsOver) {
    enemy->idle = 0.5f;
    enemy->attackWeight = 1.0f;
    enemy->blockWeight = 0.0f;
    enemy->nothingWeight = 0.0f;
    ai->PauseAI = false;
    StepFrames(1);
    ASSERT_TRUE(ai->IdleRunning());

    // The idle runs out while the heroine is gone: the decision waits for her.
    world->Destroy(&heroine->gameObject());
    StepGameSeconds(1.5);
    EXPECT_TRUE(ai->IdleRunning());
    EXPECT_FALSE(enemy->IsAttacking);

    // The old pointer went with its object, so it is replaced.
    heroine = &AddAgent<TestHeroine>("Heroine 2");
    StepFrames(1);
    game::BattleManager::StartBattle(true);
    // Ten steps are fewer than the 30 frames of a new 0.5 s idle, so it must be the waiting
    // decision that goes ahead.
    ASSERT_TRUE(StepUntil([&] { return enemy->IsAttacking; }, 10));
}

// Both sequences are started by hand, and both must be gone as soon as the loop is disabled,
// without a frame in between.
TEST_F(BEnemyAITest, DisablingTheLoopStopsItsSequences) {
    ai->StartBlock(5.0f);
    ai->StartBlockCooldown();
    ASSERT_TRUE(ai->BlockRunning());
    ai->SetEnabled(false);
    EXPECT_FALSE(ai->BlockRunning());
    EXPECT_FALSE(ai->BlockCooldownRunning());
    EXPECT_FALSE(ai->inState());
}

}  // namespace
