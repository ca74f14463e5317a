/*
 * Puts two test agents, a heroine and an enemy, through a running battle and checks what packets
 * do to health, stamina, blocking, stun, reactions, shown numbers and bars. Packets go through
 * BattleManager::AttackOpponent, which hands them to the sender's opponent. An agent that is free
 * takes the hit within that call, while an attacking one keeps it pending until its own routine
 * asks, so tests with an attack or a block step some frames before they look. Tables reuse the
 * same two agents for each row, so a row has to restore whatever the next one relies on, and the
 * order of the rows can matter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "game/core/AttackPacket.h"
#include "game/core/BGameplaySleep.h"
#include "game/core/BattleManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/game/battle/agents/AgentTestKinds.h"
#include "tests/support/BattleFixture.h"

namespace {

using agent_kinds::MaxValue;
using agent_kinds::TestEnemy;
using agent_kinds::TestHeroine;
using game::AttackPacket;
using game::BattleManager;
using game::PoisonAttackPacket;
using game::StaminaDamagePacket;

// A heroine and an enemy of the test kinds, fighting: both at 30 health and 30 stamina.
class BAgentTest : public testing_support::BattleFixture {
protected:
    // Both agents exist before the battle starts, and health is filled after the start so that
    // tests begin at 30. No AI component is added to the enemy here, so it attacks or blocks only
    // when a test presses its inputs.
    void SetUp() override {
        BattleFixture::SetUp();
        heroine = &AddAgent<TestHeroine>("Heroine");
        enemy = &AddAgent<TestEnemy>("Enemy", testing_support::AgentCoreClips(), {600.0f, 0.0f});
        StartBattle();
        heroine->SetHealth(heroine->MaxHealth());
    }

    // A packet from the enemy, handed to the state machine like every attack.
    std::shared_ptr<AttackPacket> HitHeroine(float _stat, float _power, bool _critical = false) {
        // A stat of -1 makes the damage raw, taken from the power alone. Any other stat used here
        // scales it as (stat / 4 + 1) × power, so stat 4 and power 2 give 4. The packet is
        // returned so that a test can read the Damage it worked out.
        auto packet = std::make_shared<AttackPacket>(engine::Ref<game::BattleCombatant>(enemy), _stat, _power, _critical);
        BattleManager::AttackOpponent(packet);
        return packet;
    }
    // For packets that HitHeroine does not build: the other packet types, those sent by the
    // heroine, and one delivered a second time.
    void Deliver(std::shared_ptr<AttackPacket> _packet) { BattleManager::AttackOpponent(std::move(_packet)); }
    engine::Ref<game::BattleCombatant> FromEnemy() const { return engine::Ref<game::BattleCombatant>(enemy); }
    engine::Ref<game::BattleCombatant> FromHeroine() const { return engine::Ref<game::BattleCombatant>(heroine); }

    // Holds block from now and lets _seconds of game time pass.
    void BlockFor(double _seconds) {
        // The button stays held until the test calls OnBlockReleased. A failed ASSERT here returns
        // from this helper only, so the calling test would still run on with the failure recorded.
        heroine->OnBlockPressed();
        ASSERT_TRUE(heroine->IsBlocking());
        StepGameSeconds(_seconds);
    }
    static std::string CurrentClip(const game::BAgent& _agent) {
        // Track 0 may have no entry, which reads as an empty clip name and so fails a comparison
        // with a real one.
        const auto entry = _agent.Skeleton()->GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }

    // Neither pointer owns its agent. The objects belong to the world, so after world->Destroy the
    // pointer must not be used again.
    TestHeroine* heroine = nullptr;
    TestEnemy* enemy = nullptr;
};

TEST_F(BAgentTest, HitLowersHealthByTheRoundedPacketDamage) {
    const struct {
        float stat, power;
        bool critical;
        float damage;
    } cases[] = {
        {4.0f, 2.9f, false, 5.8f},   // (4 / 4 + 1) × 2.9
        {4.0f, 2.9f, true, 10.15f},  // 5.8 × 1.75, not rounded again
        {3.0f, 1.9f, false, 3.3f},   // 3.325 rounded down
        {-1.0f, 1.25f, false, 1.2f}, // raw: the power, rounded down
        {-1.0f, 1.25f, true, 1.2f},  // a raw critical adds nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stat << " x " << c.power << (c.critical ? " critical" : ""));
        heroine->SetHealth(MaxValue);
        const auto packet = HitHeroine(c.stat, c.power, c.critical);
        EXPECT_NEAR(packet->Damage, c.damage, 1e-4f);
        EXPECT_NEAR(heroine->Health(), MaxValue - c.damage, 1e-4f);
        // No frame is stepped between the rows, so from the second one on the hit lands while the
        // heroine still reacts to the previous hit. It is resolved inside the call all the same.
        EXPECT_FALSE(heroine->HasPendingPacket());
    }
}

// A remainder between 0 and 1 is lifted to 1: 5.4 - 5 would leave 0.4, yet the heroine stands at
// 1. Only 5 - 5 = 0 is a death. That row comes last because the checks after the loop need her
// dead.
TEST_F(BAgentTest, OnlyAnExactZeroKills) {
    const struct {
        float health, damage, left;
        bool dead;
    } cases[] = {{5.4f, 5.0f, 1.0f, false}, {5.0f, 5.0f, 0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << " - " << c.damage);
        heroine->SetHealth(c.health);
        HitHeroine(-1.0f, c.damage);
        EXPECT_FLOAT_EQ(heroine->Health(), c.left);
        EXPECT_EQ(heroine->IsDead(), c.dead);
    }
    EXPECT_EQ(CurrentClip(*heroine), "Death");
    // A fallen agent plays nothing more and takes no more hits.
    EXPECT_EQ(heroine->safePlayClip("Idle"), nullptr);
    // The hit is dropped altogether: it neither lowers the health below 0 nor waits as a pending
    // packet.
    HitHeroine(-1.0f, 1.0f);
    EXPECT_FLOAT_EQ(heroine->Health(), 0.0f);
    EXPECT_FALSE(heroine->HasPendingPacket());
}

// Rows two to four try the tutorial flag and the tutorial object together and each alone, and only
// both together take the perfect block away. The last two rows leave the flag off and show that
// the window closes somewhere between 0.05 s and 0.12 s of blocking.
TEST_F(BAgentTest, BlockStartedJustBeforeTheHitIsPerfectUnlessTheScriptedFirstPlayRuns) {
    const struct {
        double blockLead;
        // A new game is in the scripted first play until the tutorial hands over; without a
        // tutorial in the scene nothing runs it.
        bool inTutorial, tutorialPresent;
        bool perfect;
    } cases[] = {{0.05, false, false, true}, {0.05, true, false, true}, {0.05, true, true, false},
                 {0.05, false, true, true},  {0.12, false, false, false}, {0.5, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "block began " << c.blockLead << " s before the hit, in tutorial "
                                        << c.inTutorial << ", tutorial present " << c.tutorialPresent);
        // InTutorial is static and outlives the row, so each row has to set it. The last rows set
        // it to false, which is also how it is left for the tests that follow.
        game::BTutorialManager::InTutorial = c.inTutorial;
        engine::GameObject* tutorial = c.tutorialPresent ? world->CreateObject("Tutorial") : nullptr;
        if (tutorial) tutorial->AddComponent<game::BTutorialManager>();
        heroine->Stamina = MaxValue;
        BlockFor(c.blockLead);
        const auto packet = HitHeroine(4.0f, 2.0f);  // 4 damage
        // The blocked packet is taken up by stepping, not within the call. Two frames are also far
        // shorter than the one-second fill delay, so the stamina read below has not begun to
        // refill: 4 damage costs 2 and leaves 28.
        StepFrames(2);
        EXPECT_FALSE(heroine->HasPendingPacket());
        EXPECT_FLOAT_EQ(heroine->Health(), MaxValue);
        EXPECT_EQ(heroine->canCounterAttack(), c.perfect);
        // A blocked hit costs its damage × shieldReductionPercentage (0.5 for shield 7) in stamina.
        EXPECT_NEAR(heroine->Stamina, c.perfect ? MaxValue : MaxValue - packet->Damage * 0.5f, 1e-4f);
        // The chance to counter outlasts the first 0.4 s and is gone 0.15 s later.
        if (c.perfect) {
            StepGameSeconds(0.4);
            EXPECT_TRUE(heroine->canCounterAttack());
            StepGameSeconds(0.15);
            EXPECT_FALSE(heroine->canCounterAttack());
        }
        heroine->OnBlockReleased();
        // A tutorial object left in the world would count as present in the next row too.
        if (tutorial) world->Destroy(tutorial);
        // This outlasts the one-second fill delay, so no refill timer of this row reaches into the
        // next.
        StepGameSeconds(1.5);
    }
}

// The counter's packet carries the largest float as its land time, a moment that no block can have
// begun just before. The first half lets the counter hit an open enemy and keeps the packet; the
// second half uses it again against a block.
TEST_F(BAgentTest, CounterAttackPacketCanNeverBePerfectBlocked) {
    heroine->StartCounterAttack(0.0f);
    ASSERT_TRUE(heroine->IsAttacking);
    ASSERT_TRUE(StepUntil([&] { return !enemy->received.empty(); }, 600));
    // The enemy had received nothing before, so the front packet is the counter. Copying the
    // shared pointer keeps it usable after the hit has been resolved.
    const std::shared_ptr<AttackPacket> counter = enemy->received.front();
    EXPECT_EQ(counter->DamageLandTime, std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(counter->Damage, 4.0f);  // (4 / 4 + 1) × 2
    EXPECT_FLOAT_EQ(enemy->Health(), MaxValue - 4.0f);
    ASSERT_TRUE(StepUntil([&] { return !heroine->IsAttacking; }, 600));
    EXPECT_TRUE(heroine->CanAttack());

    // The same packet against a block begun a moment ago drains stamina; a fresh one is perfect.
    const struct {
        bool fresh;
        bool perfect;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fresh ? "fresh packet" : "counter packet");
        StepGameSeconds(2.0);
        enemy->Stamina = MaxValue;
        enemy->OnBlockPressed();
        StepFrames(3);
        // Three frames are 0.05 s, the same lead that makes a perfect block in the test above. The
        // fresh packet is therefore perfect, while the counter with its 4 damage costs the usual
        // half, 2 stamina, and leaves 28.
        const auto packet = c.fresh ? std::make_shared<AttackPacket>(FromHeroine(), 4.0f, 2.0f, false) : counter;
        Deliver(packet);
        StepFrames(2);
        EXPECT_EQ(enemy->canCounterAttack(), c.perfect);
        EXPECT_NEAR(enemy->Stamina, c.perfect ? MaxValue : MaxValue - 2.0f, 1e-4f);
        enemy->OnBlockReleased();
    }
}

// The packet deals (4 / 4 + 1) × 1.5 = 3. An open guard loses everything, however small the blow,
// while a block pays the full 3 and not the half that an ordinary blocked hit costs.
TEST_F(BAgentTest, StaminaPacketEmptiesAnOpenGuardAndDrainsABlockByItsDamage) {
    for (const agent_kinds::StaminaBlowCase& c : agent_kinds::StaminaBlowCases) {
        SCOPED_TRACE(c.blocking ? "blocking" : "open");
        // The open row ends in a stun. Pressing block during it would not put the heroine into a
        // block, so the next row has to wait until it is over.
        ASSERT_TRUE(StepUntil([&] { return !heroine->IsStunned(); }));
        heroine->Stamina = MaxValue;
        // Half a second is well past the perfect window, so this is an ordinary block.
        if (c.blocking) BlockFor(0.5);
        Deliver(std::make_shared<StaminaDamagePacket>(FromEnemy(), 4.0f, 1.5f));  // 3 damage
        StepFrames(2);
        EXPECT_NEAR(heroine->Stamina, c.stamina, 1e-4f);
        EXPECT_EQ(heroine->IsStunned(), c.stunned);
        EXPECT_FLOAT_EQ(heroine->Health(), MaxValue);
        heroine->OnBlockReleased();
    }
}

TEST_F(BAgentTest, BlockedHitThatEmptiesStaminaStunsAndTheHeldBlockResumesAfter) {
    BlockFor(0.5);
    heroine->Stamina = 2.0f;
    HitHeroine(-1.0f, 10.0f);  // a blocked 10 costs 5 stamina
    StepFrames(2);
    // The cost of 5 is more than the 2 that are left. Stamina stops at 0 instead of going to -3,
    // and the uncovered part is not taken from health.
    EXPECT_FLOAT_EQ(heroine->Stamina, 0.0f);
    EXPECT_TRUE(heroine->IsStunned());
    EXPECT_FALSE(heroine->IsBlocking());
    EXPECT_FLOAT_EQ(heroine->Health(), MaxValue);

    // Halfway through the refill, further charges are ignored.
    StepGameSeconds(1.5);
    const float refilling = heroine->Stamina;
    EXPECT_GT(refilling, 0.0f);
    // During the refill after a stun a charge is dropped, not saved up, so stamina stays exactly
    // where it was.
    heroine->decreaseStaminaByValue(5.0f);
    EXPECT_FLOAT_EQ(heroine->Stamina, refilling);

    // The button was never released. Being stunned ends the block itself but keeps the wish to
    // hold it, and that brings the block back without a new press.
    ASSERT_TRUE(heroine->HoldingBlock());
    ASSERT_TRUE(StepUntil([&] { return !heroine->IsStunned(); }, 600));
    StepFrames(1);
    EXPECT_TRUE(heroine->IsBlocking());
}

TEST_F(BAgentTest, StunLastsTwoAndAHalfSecondsAfterTheAttackEnds) {
    heroine->OnAttackPressed();
    ASSERT_TRUE(heroine->IsAttacking);
    StepGameSeconds(0.2);
    // Spending exactly what is left is enough to stun, even in the middle of an attack. The attack
    // still plays to its end, and the 2.5 s count from there, not from the moment the stamina ran
    // out.
    heroine->decreaseStaminaByValue(heroine->Stamina);
    EXPECT_TRUE(heroine->IsStunned());

    ASSERT_TRUE(StepUntil([&] { return !heroine->IsAttacking; }));
    const double attackEnded = GameTime();
    ASSERT_TRUE(StepUntil([&] { return !heroine->IsStunned(); }));
    // The allowance is two and a half frames at 60 per second, since both moments are only noticed
    // at a frame.
    EXPECT_NEAR(GameTime() - attackEnded, 2.5, 2.5 / 60.0);
    EXPECT_GT(heroine->Stamina, 0.9f * MaxValue);
}

// The poison row comes first, so no hit stop caused by the plain hit can be running when it checks
// that there is none.
TEST_F(BAgentTest, PoisonIgnoresTheBlockAndCausesNoHitStop) {
    const struct {
        bool poison;
        bool blocking;
        float health;
        bool hitStop;
    } cases[] = {{true, true, MaxValue - 3.0f, false}, {false, false, MaxValue - 3.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.poison ? "poison through a block" : "plain hit");
        heroine->SetHealth(MaxValue);
        if (c.blocking) BlockFor(0.5);
        // Read once the block is up and compared exactly afterwards. An ordinary blocked 3 would
        // have cost 1.5 stamina.
        const float stamina = heroine->Stamina;
        if (c.poison) Deliver(std::make_shared<PoisonAttackPacket>(FromEnemy(), 3.0f));
        else HitHeroine(-1.0f, 3.0f);
        StepFrames(2);
        EXPECT_NEAR(heroine->Health(), c.health, 1e-4f);
        EXPECT_FLOAT_EQ(heroine->Stamina, stamina);
        EXPECT_EQ(game::BGameplaySleep::IsSleeping(), c.hitStop);
        EXPECT_EQ(engine::Time::TimeScale() < 1.0f, c.hitStop);
        heroine->OnBlockReleased();
        StepSeconds(0.5);
    }
}

// An agent has room for one pending packet. TestHeroine's attack never asks for it, so the first
// stays waiting and the second finds the place taken. Both are in received, because TunedKind
// records a packet before the agent decides about it.
TEST_F(BAgentTest, SecondPacketWhileOneIsPendingIsLost) {
    heroine->OnAttackPressed();
    ASSERT_TRUE(heroine->IsAttacking);
    HitHeroine(4.0f, 2.9f);  // 5.8
    HitHeroine(3.0f, 1.9f);  // 3.3, dropped
    EXPECT_EQ(heroine->received.size(), 2u);
    EXPECT_FLOAT_EQ(heroine->Health(), MaxValue);
    ASSERT_TRUE(heroine->HasPendingPacket());

    // The question has a side effect: it applies the pending packet, here 30 - 5.8 = 24.2, and
    // answers true. Asked again with nothing pending, it changes nothing and answers false.
    EXPECT_TRUE(heroine->shouldBreakForTakeDamage());
    EXPECT_NEAR(heroine->Health(), MaxValue - 5.8f, 1e-4f);
    EXPECT_FALSE(heroine->HasPendingPacket());
    EXPECT_FALSE(heroine->shouldBreakForTakeDamage());
}

TEST_F(BAgentTest, StaminaRefillsAfterTheFillDelayAndFasterOutsideBattle) {
    // Outside battle: 100 per second at once, and spending does nothing.
    BattleManager::StartNavigation();
    heroine->Stamina = 5.0f;
    heroine->decreaseStaminaByValue(3.0f);
    EXPECT_FLOAT_EQ(heroine->Stamina, 5.0f);
    // Six frames are 0.1 s, so 10 stamina come back. Thirty more would add 50, but the refill
    // stops at the maximum.
    StepFrames(6);
    EXPECT_NEAR(heroine->Stamina, 15.0f, 0.01f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(heroine->Stamina, MaxValue);

    // In battle: nothing for the one-second fill delay, then 14 per second.
    BattleManager::StartBattle(true);
    heroine->decreaseStaminaByValue(20.0f);
    EXPECT_FLOAT_EQ(heroine->Stamina, 10.0f);
    StepGameSeconds(0.9);
    EXPECT_FLOAT_EQ(heroine->Stamina, 10.0f);
    // By now 1.5 s have passed since the charge: one second of delay and half a second of refill,
    // 7 stamina. The tolerance of 0.5 covers about two frames.
    StepGameSeconds(0.6);
    EXPECT_NEAR(heroine->Stamina, 10.0f + 14.0f * 0.5f, 0.5f);
}

TEST_F(BAgentTest, CriticalHitBreaksTheArmourForOneResolution) {
    const struct {
        bool critical;
        bool interrupted;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.critical ? "critical" : "ordinary");
        // The attack cooldown is 0.5 s, so one second lets the enemy attack again in the second
        // row.
        StepGameSeconds(1.0);
        ASSERT_TRUE(enemy->HasSuperArmor());
        enemy->OnAttackPressed();
        ASSERT_TRUE(enemy->IsAttacking);
        StepFrames(5);
        const float before = enemy->Health();
        // Stat 0 with power 1 deals only 1 damage, or 1.75 as a critical, so what ends the attack
        // is the critical flag and not the size of the hit.
        Deliver(std::make_shared<AttackPacket>(FromHeroine(), 0.0f, 1.0f, c.critical));
        EXPECT_TRUE(enemy->HasPendingPacket());
        // TestEnemy's attack asks for the packet once per frame, so a single frame resolves it.
        // Health drops in both rows; the armour only decides whether the attack goes on.
        StepFrames(1);
        EXPECT_LT(enemy->Health(), before);
        EXPECT_EQ(!enemy->IsAttacking, c.interrupted);
        EXPECT_EQ(enemy->IsTakingHit(), c.interrupted);
        EXPECT_EQ(enemy->HasSuperArmor(), !c.interrupted);
        // The broken armour is back within two steps, so the next hit meets it again.
        EXPECT_TRUE(StepUntil([&] { return enemy->HasSuperArmor(); }, 2));
        StepUntil([&] { return !enemy->IsAttacking; });
    }
}

TEST_F(BAgentTest, TakeHitReactionBlocksAttacksUntilItsClipEnds) {
    HitHeroine(-1.0f, 1.0f);
    EXPECT_TRUE(heroine->IsTakingHit());
    EXPECT_EQ(CurrentClip(*heroine), "TakeHitNormal");
    heroine->OnAttackPressed();
    EXPECT_FALSE(heroine->IsAttacking);

    // The reaction clip lasts 0.3 s: still running at 0.25, over at 0.35. The press made during it
    // is not remembered, since "Idle" follows and a second press is needed.
    StepGameSeconds(0.25);
    EXPECT_TRUE(heroine->IsTakingHit());
    StepGameSeconds(0.1);
    EXPECT_FALSE(heroine->IsTakingHit());
    EXPECT_EQ(CurrentClip(*heroine), "Idle");
    heroine->OnAttackPressed();
    EXPECT_TRUE(heroine->IsAttacking);
}

TEST_F(BAgentTest, HealShowsOnlyTheMissingHealth) {
    std::vector<float> shown;
    heroine->HandleHealthChangeShown.Add([&](float _change, bool) { shown.push_back(_change); });
    const struct {
        float health, heal, after;
        std::vector<float> shown;
    } cases[] = {
        {20.0f, 25.0f, MaxValue, {10.0f}},
        {MaxValue, 5.0f, MaxValue, {}},
        {1.0f, std::numeric_limits<float>::max(), MaxValue, {29.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "heal " << c.heal << " at " << c.health);
        // Cleared before SetHealth, so the rows also show that setting health directly reports no
        // change; otherwise going from 30 to 20 would add an entry.
        shown.clear();
        heroine->SetHealth(c.health);
        heroine->UpdateHealthAndUpdateUI(c.heal);
        EXPECT_FLOAT_EQ(heroine->Health(), c.after);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(BAgentTest, DamageShowsTheHitAndNothingForABlockedOne) {
    std::vector<std::pair<float, bool>> shown;
    heroine->HandleHealthChangeShown.Add([&](float _change, bool _critical) { shown.emplace_back(_change, _critical); });
    HitHeroine(4.0f, 2.0f, true);
    // The reaction to the first hit lasts 0.3 s and has to end before the block is pressed.
    StepGameSeconds(0.5);
    BlockFor(0.5);
    HitHeroine(4.0f, 2.0f);
    StepFrames(2);
    ASSERT_EQ(shown.size(), 1u);
    // 4 × 1.75 = 7, reported as a negative change. The blocked hit costs only stamina and so adds
    // no second entry.
    EXPECT_FLOAT_EQ(shown[0].first, -7.0f);
    EXPECT_TRUE(shown[0].second);
}

TEST_F(BAgentTest, SafePlayClipLoopsQueuesAndWarns) {
    const auto block = heroine->safePlayClip("Block");
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->Loop());

    // The returned entry is that of the first clip, even though a second one is queued behind it.
    const auto hit = heroine->safePlayClip("TakeHitNormal", "BlockExit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->Loop());
    StepGameSeconds(0.55);  // 0.3 + 0.2, then "Idle" follows the non-looping next clip
    EXPECT_EQ(CurrentClip(*heroine), "Idle");
    EXPECT_TRUE(heroine->Skeleton()->GetCurrent(0)->Loop());

    engine::LogCapture log;
    EXPECT_EQ(heroine->safePlayClip("Nope", "Nada"), nullptr);
    EXPECT_TRUE(log.Contains("Heroine does not have first anim, Nope"));
    EXPECT_TRUE(log.Contains("Heroine does not have next anim, Nada"));
    // An empty first clip plays the next one in its place.
    const auto next = heroine->safePlayClip("", "Stun");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->AnimationName(), "Stun");
    EXPECT_EQ(heroine->safePlayClip("", ""), nullptr);
}

TEST_F(BAgentTest, BattleEndDropsTheBlockAndEveryWindUpListener) {
    int heard = 0;
    enemy->HandleTelegraphUpdate.Add([&](float, float) { ++heard; });
    enemy->sendTelegraphUpdate(0.5f, 1.0f);
    EXPECT_EQ(heard, 1);
    BlockFor(0.2);

    heroine->OnBattleEnd();
    enemy->OnBattleEnd();
    EXPECT_FALSE(heroine->IsBlocking());
    // The end of the battle empties the list itself, so a listener that wants later wind-ups has
    // to be added again.
    EXPECT_TRUE(enemy->HandleTelegraphUpdate.Empty());
    enemy->sendTelegraphUpdate(1.0f, 1.0f);
    EXPECT_EQ(heard, 1);
}

TEST_F(BAgentTest, BarsJumpAndTheBackingBarsFollow) {
    auto makeSlider = [&](const char* _name) {
        engine::Slider* slider = world->CreateObject(_name)->AddComponent<engine::Slider>();
        slider->SetValue(1.0f);
        return slider;
    };
    engine::Slider* health = makeSlider("Health");
    engine::Slider* healthBacking = makeSlider("HealthBacking");
    engine::Slider* stamina = makeSlider("Stamina");
    engine::Slider* staminaBacking = makeSlider("StaminaBacking");
    heroine->healthSlider = health;
    heroine->healthSliderBacking = healthBacking;
    heroine->staminaSlider = stamina;
    heroine->staminaSliderBacking = staminaBacking;

    HitHeroine(-1.0f, 6.0f);
    heroine->decreaseStaminaByValue(15.0f);
    // No frame has passed yet. Bars show the share of the maximum, 24 / 30 and 15 / 30, and jump
    // at once, while the backing bars have not moved.
    EXPECT_FLOAT_EQ(health->Value(), 0.8f);
    EXPECT_FLOAT_EQ(healthBacking->Value(), 1.0f);
    EXPECT_FLOAT_EQ(stamina->Value(), 0.5f);
    EXPECT_FLOAT_EQ(staminaBacking->Value(), 1.0f);

    // The backing bars hold still for at least 0.4 s before they ease down; by 0.85 s the health
    // one has arrived.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(healthBacking->Value(), 1.0f);
    EXPECT_FLOAT_EQ(staminaBacking->Value(), 1.0f);
    StepSeconds(0.45);
    EXPECT_NEAR(healthBacking->Value(), 0.8f, 1e-4f);
    StepSeconds(0.3);
    // Eased down just as the refill begins (the ease and its delay together last the fill delay).
    EXPECT_NEAR(staminaBacking->Value(), 0.5f, 0.03f);

    // Rising stamina pulls the backing bar up with it at once.
    StepGameSeconds(1.0);
    EXPECT_GT(stamina->Value(), 0.5f);
    EXPECT_FLOAT_EQ(staminaBacking->Value(), stamina->Value());

    // The killing blow empties the bar whatever is left.
    heroine->SetHealth(3.0f);
    HitHeroine(-1.0f, 3.0f);
    EXPECT_FLOAT_EQ(health->Value(), 0.0f);
}

// MaxHealth and the other derived values read a base stat on the way, so the error has to come
// through the calculation unchanged.
TEST(BAgentRequired, MissingStatsRaiseNotImplemented) {
    engine::World world;
    auto* bare = world.CreateObject("Bare")->AddComponent<agent_kinds::BareEnemy>();
    const std::function<float()> asks[] = {
        [&] { return bare->MaxHealth(); },        [&] { return bare->MaxStamina(); },
        [&] { return bare->rawAttackStat(); },    [&] { return bare->shieldReductionPercentage(); },
        [&] { return bare->idleTime(); },         [&] { return bare->BlockCooldownTime(); },
        [&] { return bare->AttackWeight(); },     [&] { return bare->BlockWeight(); },
        [&] { return bare->DoNothingWeight(); },
    };
    for (std::size_t i = 0; i < std::size(asks); ++i) {
        SCOPED_TRACE(testing::Message() << "ask " << i);
        try {
            asks[i]();
            // Reached only if the ask returned a value. ADD_FAILURE records that and goes on, so
            // one run reports each ask that fails to raise.
            ADD_FAILURE() << "no error";
        } catch (const engine::NotImplementedError& e) {
            EXPECT_STREQ(e.what(), "not implemented");
        }
    }
    // The block bounds have defaults on the enemy's clock.
    EXPECT_FLOAT_EQ(bare->MinBlockTime(), 1.0f);
    EXPECT_FLOAT_EQ(bare->MaxBlockTime(), 2.0f);
}

}  // namespace

namespace {

// The hit and the emptied stamina leave several timed sequences under way, and then both the agent
// and the bar that one of them would move are destroyed. Three seconds outlast the deferred ease,
// the fill delay and the 2.5 s stun, so a sequence still alive would have touched a destroyed
// object.
TEST_F(BAgentTest, DestroyedMidSequenceLeavesNothingRunning) {
    engine::Slider* health = world->CreateObject("Health")->AddComponent<engine::Slider>();
    engine::Slider* backing = world->CreateObject("Backing")->AddComponent<engine::Slider>();
    heroine->healthSlider = health;
    heroine->healthSliderBacking = backing;
    HitHeroine(-1.0f, 3.0f);                       // take-hit reaction and a deferred backing ease
    heroine->decreaseStaminaByValue(MaxValue);     // stun and fill delay
    ASSERT_TRUE(heroine->IsStunned());
    ASSERT_TRUE(heroine->IsTakingHit());
    world->Destroy(&heroine->gameObject());
    world->Destroy(&backing->gameObject());
    StepGameSeconds(3.0);
    // The heroine pointer is no longer valid here, so the world is asked instead. The health bar
    // was kept to show that it stays at 27 / 30.
    EXPECT_EQ(world->FindObjectOfType<TestHeroine>(true), nullptr);
    EXPECT_FLOAT_EQ(health->Value(), 0.9f);
}

}  // namespace
