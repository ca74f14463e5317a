/*
 * Plays scripted battles in a small simulated world and checks what the player heroines do, strike
 * by strike and frame by frame. A typical test spawns a heroine and a recording enemy, starts the
 * battle, presses buttons on the heroine, steps time, and then reads the packets the enemy noted
 * along with the heroine's own state. Tests that run a table of cases begin each case with
 * FreshWorld, which throws away the world and the progress record, so abilities and mods have to
 * be unlocked after it. References to agents from one case are dead once the next case begins.
 * Timing expectations rest on the clip lengths of the rig, where a strike lasts 0.5 s and lands at
 * 0.2 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/BCinderjackAgent.h"
#include "game/battle/BVoltcragAgent.h"
#include "game/battle/BZipstreakAgent.h"
#include "game/debug/BDebugOverlay.h"
#include "game/mods/BBaseMod.h"
#include "tests/game/battle/heroines/HeroineFixture.h"

namespace heroine_tests {
namespace {

using game::AbiltyType;
using game::Alien;
using game::BCinderjackAgent;
using game::BVoltcragAgent;
using game::BZipstreakAgent;
using game::PlayerManager;

// Frames converts seconds with this rate, so it has to match the step the world advances per
// frame, or the presses below fall into the wrong windows.
constexpr int FramesPerSecond = 60;

// Rounds to the nearest frame instead of truncating, since a product such as 0.35 × 60 may come
// out a hair under 21. A time between two frames moves to the closer one: 0.78 s is 46.8 frames
// and becomes 47.
int Frames(double _seconds) { return static_cast<int>(std::lround(_seconds * FramesPerSecond)); }

// A packet's damage: (stat / 4 + 1) × power, rounded down to one decimal.
float Damage(float _stat, float _power) { return std::floor((_stat / 4.0f + 1.0f) * _power * 10.0f) / 10.0f; }

// Cinderjack: attack stat 3, strike power 2.9, 3.6 stamina a strike, combo cooldown 0.15 s.
constexpr float CinderjackStat = 3.0f;
// With stat 3 a plain strike deals (3 / 4 + 1) × 2.9 = 5.075, cut to 5.0.
constexpr float CinderjackPower = 2.9f;
// Also the base of the charge cost, which is 0.7 of this times the charge factor.
constexpr float CinderjackStrikeCost = 3.6f;

// Adds nothing to the fixture; it gives these tests a suite name of their own, apart from the HUD
// tests, which need extra helpers.
class BPlayerAgentTest : public HeroineFixture {};

// ---------------------------------------------------------------- combo

TEST_F(BPlayerAgentTest, SecondPressCountsOnlyInsideTheComboWindow) {
    // Her first strike lasts 0.5 s: a press counts from half-way (0.25 s) to 0.2 s after the clip
    // (0.7 s); the 0.15 s cooldown follows, after which a press starts a new combo.
    struct Case {
        const char* name;
        // Seconds between the first tap and the second.
        double secondPress;
        // Expected damage of each accepted strike in order; its length is also the expected number
        // of strikes.
        std::vector<float> damages;
    };
    const float first = Damage(CinderjackStat, CinderjackPower);
    // The second combo step multiplies the power, not the finished damage: 2.9 × 1.3 = 3.77, times
    // 1.75 is 6.5975, cut to 6.5.
    const float second = Damage(CinderjackStat, CinderjackPower * 1.3f);
    // The edges are at 0.25 s, 0.7 s and 0.85 s after the first tap. A press at 0.15 s or 0.78 s
    // is lost, one at 0.35 s or 0.6 s continues the combo, and one at 1.0 s opens a new combo with
    // the plain damage.
    const Case cases[] = {
        {"before the early threshold", 0.15, {first}},
        {"after the early threshold", 0.35, {first, second}},
        {"in the late window", 0.6, {first, second}},
        {"during the cooldown", 0.78, {first}},
        {"after the cooldown", 1.0, {first, first}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        auto& enemy = SpawnEnemy();
        StartBattle();
        int successes = 0;
        heroine.HandleSuccessfulAttack.Add([&successes] { ++successes; });

        Tap(heroine);
        StepFrames(Frames(c.secondPress));
        Tap(heroine);
        // Long enough for the latest case: a strike begun at 1.0 s has finished its clip, late
        // window and cooldown by 1.85 s, and this runs to 2.5 s.
        StepSeconds(1.5);

        const auto packets = Accepted(enemy);
        // Must be an ASSERT, because the loop below indexes the expected damages by the number of
        // packets.
        ASSERT_EQ(packets.size(), c.damages.size());
        for (std::size_t i = 0; i < packets.size(); ++i) EXPECT_FLOAT_EQ(packets[i]->Damage, c.damages[i]) << "strike " << i;
        EXPECT_EQ(successes, static_cast<int>(c.damages.size()));
        EXPECT_FALSE(heroine.IsAttacking);
        EXPECT_TRUE(heroine.CanAttack());
        EXPECT_EQ(heroine.ComboIndex(), 0);
    }
}

TEST_F(BPlayerAgentTest, ComboHasTwoStepsWithoutBiggerComboAndThreeWithIt) {
    struct Case {
        bool biggerCombo;
        std::size_t strikes;
    };
    for (const Case c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.biggerCombo ? "with BiggerCombo" : "without BiggerCombo");
        FreshWorld();
        // Comes after FreshWorld, which replaces the progress record and would wipe the unlock.
        if (c.biggerCombo) StatsOf(Alien::Cinderjack).UnlockAbility(AbiltyType::BiggerCombo);
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        auto& enemy = SpawnEnemy();
        StartBattle();

        // A press 0.6 s into every strike: always inside that strike's late window.
        // One press for each further step and one more after the last step.
        Tap(heroine);
        // Starts with the step of the opening strike, read straight after the tap.
        std::vector<int> steps{heroine.ComboIndex()};
        // With two strikes, the first press here begins step two and the second meets the end of
        // the combo. With three strikes, there is one more press that continues before the one
        // that wraps.
        for (std::size_t press = 0; press < c.strikes; ++press) {
            StepFrames(Frames(0.6));
            Tap(heroine);
            StepFrames(1);
            // The wrapping press starts no strike, so she is idle a frame later and nothing is
            // added. That is why the list ends up as long as the number of strikes.
            if (heroine.IsAttacking) steps.push_back(heroine.ComboIndex());
        }
        StepSeconds(1.0);

        const auto packets = Accepted(enemy);
        ASSERT_EQ(packets.size(), c.strikes) << "the press after the last step is used up by the wrap";
        // Power multipliers of the three steps. For her they give 5.0, 6.5 and 8.3; the third is
        // 2.9 × 1.65 × 1.75 = 8.37, cut to one decimal.
        const float modifiers[] = {1.0f, 1.3f, 1.65f};
        for (std::size_t i = 0; i < packets.size(); ++i)
            EXPECT_FLOAT_EQ(packets[i]->Damage, Damage(CinderjackStat, CinderjackPower * modifiers[i])) << "step " << i;
        EXPECT_EQ(steps.size(), c.strikes);
        EXPECT_EQ(heroine.ComboIndex(), 0);
        EXPECT_TRUE(heroine.CanAttack()) << "the cooldown after the wrap has run out";
        EXPECT_FALSE(heroine.IsAttacking);
    }
}

TEST_F(BPlayerAgentTest, PressQueuedAfterTheBattleEndedStillLetsHerFightTheNextOne) {
    // The enemy falls to her first strike and the player taps again inside the late window: the
    // queued step may not run outside a battle, and must not leave her stuck mid-attack.
    auto& heroine = SpawnHeroine<BCinderjackAgent>();
    auto& enemy = SpawnEnemy();
    StartBattle();
    Tap(heroine);
    // The 0.5 s clip is over, but the late window stays open until 0.7 s, so the next tap is a
    // combo press.
    StepSeconds(0.55);
    // Leaves the battle between the strike and the tap, so the tap arrives when no fight is
    // running.
    game::BattleManager::StartNavigation();
    Tap(heroine);
    StepSeconds(1.0);
    EXPECT_FALSE(heroine.IsAttacking);
    EXPECT_TRUE(heroine.CanAttack());

    game::BattleManager::StartBattle(true);
    Tap(heroine);
    StepSeconds(0.3);
    // One strike from each battle. A third packet would mean the queued step had struck after all,
    // and a single one that she was stuck.
    EXPECT_EQ(Accepted(enemy).size(), 2u);
}

TEST_F(BPlayerAgentTest, HoldingBlockPastTheReblockPointCutsTheStrikeIntoABlock) {
    // The re-block point of her first strike is 80 % into the 0.5 s clip.
    for (const bool holdBlock : {true, false}) {
        SCOPED_TRACE(holdBlock ? "block held" : "block not held");
        FreshWorld();
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        auto& enemy = SpawnEnemy();
        StartBattle();

        Tap(heroine);
        StepFrames(Frames(0.1));
        if (holdBlock) heroine.OnBlockPressed();
        // 6 + 15 frames put her at 0.35 s, short of the re-block point at 0.4 s, so the held block
        // must not show yet.
        StepFrames(Frames(0.25));
        EXPECT_TRUE(heroine.IsAttacking) << "before the re-block point";
        EXPECT_FALSE(heroine.IsBlocking());

        // Now at 0.45 s: past the re-block point but before the clip ends at 0.5 s. Without the
        // held block she is therefore still attacking, which tells a cut strike from one that
        // simply ended.
        StepFrames(Frames(0.1));
        EXPECT_EQ(heroine.IsAttacking, !holdBlock);
        EXPECT_EQ(heroine.IsBlocking(), holdBlock);
        if (holdBlock) {
            // BlockEnter lasts 0.1 s before Block takes over, so either clip may be playing on
            // this frame.
            EXPECT_TRUE(CurrentClip(heroine) == "BlockEnter" || CurrentClip(heroine) == "Block");
        }
        // Contact comes at 0.2 s, well before the cut, so blocking early costs her no damage.
        EXPECT_EQ(Accepted(enemy).size(), 1u) << "the strike still landed";
    }
}

// ---------------------------------------------------------------- strikes

TEST_F(BPlayerAgentTest, EveryStrikeOnAStunnedEnemyIsCritical) {
    for (const bool stunned : {true, false}) {
        SCOPED_TRACE(stunned ? "enemy stunned" : "enemy ready");
        FreshWorld();
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        auto& enemy = SpawnEnemy();
        StartBattle();
        // Taking the whole bar at once is what stuns the enemy.
        if (stunned) enemy.decreaseStaminaByValue(enemy.MaxStamina());
        ASSERT_EQ(enemy.IsStunned(), stunned);

        Tap(heroine);
        StepSeconds(0.3);

        const auto packets = Accepted(enemy);
        ASSERT_EQ(packets.size(), 1u);
        EXPECT_EQ(packets[0]->Critical, stunned);
        const float plain = Damage(CinderjackStat, CinderjackPower);
        // The critical factor is applied after the rounding and is not rounded again: 5.0 × 1.75 =
        // 8.75, not 8.7.
        EXPECT_FLOAT_EQ(packets[0]->Damage, stunned ? plain * 1.75f : plain);
    }
}

TEST_F(BPlayerAgentTest, ZipstreakStrikesTwiceOneFrameApartAndLosesTheSecondOnABusyEnemy) {
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "enemy still holds the first hit" : "enemy free");
        FreshWorld();
        auto& heroine = SpawnHeroine<BZipstreakAgent>();
        auto& enemy = SpawnEnemy();
        StartBattle();
        // A busy enemy counts as attacking, so the first packet stays in its slot and the second
        // finds the slot taken. A free enemy resolves the first at once and has room again one
        // frame later.
        enemy.SetBusy(busy);
        int successes = 0;
        heroine.HandleSuccessfulAttack.Add([&successes] { ++successes; });

        Tap(heroine);
        StepSeconds(0.6);

        ASSERT_EQ(enemy.offers.size(), 2u);
        EXPECT_EQ(enemy.offers[1].frame, enemy.offers[0].frame + 1);
        EXPECT_TRUE(enemy.offers[0].accepted);
        EXPECT_EQ(enemy.offers[1].accepted, !busy);
        // Attack stat 2, power 1.9.
        EXPECT_FLOAT_EQ(enemy.offers[0].packet->Damage, Damage(2.0f, 1.9f));
        // Success is counted per strike delivered, so it stays at two even when the busy enemy
        // refuses the second packet.
        EXPECT_EQ(successes, 2);
    }
}

TEST_F(BPlayerAgentTest, StrikeThatEmptiesStaminaStunsAndLocksTheButtonsUntilTheStunEnds) {
    // Zipstreak spends 3.1 a strike: with 3 left her first strike empties the bar, so the second
    // strike of the pair never comes.
    auto& heroine = SpawnHeroine<BZipstreakAgent>();
    auto& enemy = SpawnEnemy();
    StartBattle();
    // Subtracting all but 3 leaves exactly 3.0, just under the 3.1 a strike costs.
    heroine.decreaseStaminaByValue(heroine.Stamina - 3.0f);

    Tap(heroine);
    // Stops on the frame the first strike is offered, one frame before the second of the pair
    // would come.
    ASSERT_TRUE(StepUntil([&] { return !enemy.offers.empty(); }, Frames(0.5)));
    EXPECT_TRUE(heroine.IsStunned());
    EXPECT_FALSE(AttackEnabled());
    EXPECT_FALSE(BlockEnabled());
    EXPECT_TRUE(heroine.IsAttacking) << "the clip plays out";

    // Stepping to the end of the attack does two jobs: it gives the second strike time to appear
    // if it were coming, and it marks the moment from which the stun is timed.
    ASSERT_TRUE(StepUntil([&] { return !heroine.IsAttacking; }, Frames(0.5)));
    EXPECT_EQ(enemy.offers.size(), 1u);
    Tap(heroine);
    // The stun runs 2.5 s after the attack ends (1 s pause, then 1.5 s of refill).
    StepSeconds(2.3);
    EXPECT_TRUE(heroine.IsStunned());
    EXPECT_FALSE(AttackEnabled());
    EXPECT_EQ(enemy.offers.size(), 1u) << "a press while stunned does nothing";

    // 2.3 s have passed, so the stun should end about 0.2 s from here; the limit of 0.5 s leaves
    // slack without hiding a much longer stun.
    ASSERT_TRUE(StepUntil([&] { return !heroine.IsStunned(); }, Frames(0.5)));
    EXPECT_TRUE(AttackEnabled());
    EXPECT_TRUE(BlockEnabled());
    StepFrames(5);
    EXPECT_FLOAT_EQ(heroine.Stamina, heroine.MaxStamina());
}

TEST_F(BPlayerAgentTest, EachHeroineStrikesWithHerOwnTable) {
    struct Case {
        Alien alien;
        float stat, power, cost, maxHealth, maxStamina;
    };
    const Case cases[] = {
        {Alien::Cinderjack, 3.0f, 2.9f, 3.6f, 35.0f, 30.0f},
        {Alien::Zipstreak, 2.0f, 1.9f, 3.1f, 25.0f, 45.0f},
        {Alien::Voltcrag, 4.0f, 3.0f, 4.2f, 40.0f, 35.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alien));
        FreshWorld();
        // The three agents are different types, so the shared checks below go through a pointer to
        // their base.
        game::BPlayerAgent* heroine = nullptr;
        switch (c.alien) {
            case Alien::Cinderjack: heroine = &SpawnHeroine<BCinderjackAgent>(); break;
            case Alien::Zipstreak: heroine = &SpawnHeroine<BZipstreakAgent>(); break;
            default: heroine = &SpawnHeroine<BVoltcragAgent>(); break;
        }
        auto& enemy = SpawnEnemy();
        StartBattle();
        EXPECT_EQ(heroine->HeroineAlien(), c.alien);
        EXPECT_FLOAT_EQ(heroine->MaxHealth(), c.maxHealth);
        EXPECT_FLOAT_EQ(heroine->MaxStamina(), c.maxStamina);
        EXPECT_FLOAT_EQ(heroine->Health(), c.maxHealth);
        EXPECT_FLOAT_EQ(heroine->ImageHeight(), 400.0f);

        Tap(*heroine);
        ASSERT_TRUE(StepUntil([&] { return !enemy.offers.empty(); }, Frames(0.5)));
        // The rows give 5.0 for Cinderjack, 2.8 for Zipstreak (1.5 × 1.9 = 2.85, cut) and 6.0 for
        // Voltcrag.
        EXPECT_FLOAT_EQ(enemy.offers[0].packet->Damage, Damage(c.stat, c.power));
        // Despite its name, this value is compared with the cost of the strike, not with the
        // stamina she had when it began.
        EXPECT_NEAR(heroine->StaminaOnAttackStart(), c.cost, 1e-4f);
        // Read on the frame of the first offer, before Zipstreak's second strike, so one cost has
        // been paid: 45 − 3.1 = 41.9 for her.
        EXPECT_NEAR(heroine->Stamina, c.maxStamina - c.cost, 1e-4f);
    }
}

// ---------------------------------------------------------------- charge

TEST_F(BPlayerAgentTest, ChargePowerGrowsWithTheHoldTime) {
    struct Case {
        const char* name;
        // Seconds between the start of charging and the release, not from the first press.
        double hold;
        // Stands in for the strike power. It grows from 1 to 3.5 over the first second, so half a
        // second gives 1 + 0.5 × 2.5 = 2.25, and a longer hold adds no more but makes the strike
        // critical.
        float factor;
        bool critical;
    };
    const Case cases[] = {
        {"released on its first frame", 0.0, 1.0f, false},
        {"held half a second", 0.5, 2.25f, false},
        {"held past a second", 1.5, 3.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        StatsOf(Alien::Cinderjack).UnlockAbility(AbiltyType::ChargeAttack);
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        auto& enemy = SpawnEnemy();
        StartBattle();
        float staminaBeforeCharge = 0.0f;
        // Runs inside the offer, before the charge is paid for, so the difference taken later is
        // the cost of the charge alone. The opening strike writes the variable too, and the charge
        // then overwrites it.
        enemy.onOffer = [&](const game::AttackPacket&) { staminaBeforeCharge = heroine.Stamina; };

        // Pressed without a release: the press starts an ordinary strike first, and keeping it
        // held turns that into a charge.
        heroine.OnAttackPressed();
        ASSERT_TRUE(StepUntil([&] { return heroine.IsCurrentlyCharging(); }, Frames(0.6)));
        EXPECT_EQ(Accepted(enemy).size(), 1u) << "the strike that started the charge";
        // A hold of 0.0 steps no frames, so the release comes on the very frame charging was first
        // seen.
        StepFrames(Frames(c.hold));
        heroine.OnAttackReleased();
        ASSERT_TRUE(StepUntil([&] { return enemy.offers.size() == 2; }, Frames(1.0)));

        const auto& packet = enemy.offers[1].packet;
        // The charge strike travels as a subtype of the ordinary packet, so the type is checked as
        // well as the damage.
        EXPECT_NE(dynamic_cast<const game::AuraAttackPacket*>(packet.get()), nullptr);
        EXPECT_EQ(packet->Critical, c.critical);
        const float plain = Damage(CinderjackStat, c.factor);
        // The factors give 1.7, 3.9 and 6.1 after rounding; the last is critical and becomes 6.1 ×
        // 1.75 = 10.675.
        EXPECT_FLOAT_EQ(packet->Damage, c.critical ? plain * 1.75f : plain);
        // 0.7 × 3.6 is 2.52, so the three holds cost 2.52, 5.67 and 8.82 stamina.
        EXPECT_NEAR(staminaBeforeCharge - heroine.Stamina, 0.7f * CinderjackStrikeCost * c.factor, 1e-3f);

        ASSERT_TRUE(StepUntil([&] { return !heroine.IsAttacking; }, Frames(2.0)));
        EXPECT_FALSE(heroine.IsCurrentlyCharging());
        EXPECT_FALSE(heroine.ReleasingCharge());
        StepSeconds(0.3);
        EXPECT_TRUE(heroine.CanAttack());
        EXPECT_EQ(CurrentClip(heroine), "Idle");
    }
}

TEST_F(BPlayerAgentTest, HeldPressWithoutTheChargeAbilityNeverCharges) {
    auto& heroine = SpawnHeroine<BCinderjackAgent>();
    auto& enemy = SpawnEnemy();
    StartBattle();

    heroine.OnAttackPressed();
    // Far longer than any strike clip, so a charge or a repeated strike from the held button would
    // have shown by now.
    StepSeconds(2.0);
    EXPECT_FALSE(heroine.IsCurrentlyCharging());
    heroine.OnAttackReleased();
    StepSeconds(0.5);
    EXPECT_EQ(Accepted(enemy).size(), 1u);
    EXPECT_FALSE(heroine.IsAttacking);
    EXPECT_TRUE(heroine.CanAttack());
}

TEST_F(BPlayerAgentTest, HitsAreDroppedWhileTheChargeIsReleasedButBreakItsHold) {
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "hit during the release" : "hit while holding");
        FreshWorld();
        StatsOf(Alien::Cinderjack).UnlockAbility(AbiltyType::ChargeAttack);
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        auto& enemy = SpawnEnemy();
        StartBattle();

        heroine.OnAttackPressed();
        ASSERT_TRUE(StepUntil([&] { return heroine.IsCurrentlyCharging(); }, Frames(0.6)));
        StepFrames(Frames(0.2));
        if (released) {
            heroine.OnAttackReleased();
            StepFrames(1);
            ASSERT_TRUE(heroine.ReleasingCharge());
        }
        const float health = heroine.Health();
        EnemyHits(enemy, 4.0f);
        StepFrames(2);
        // Her health must be unchanged exactly when the charge was already released. The
        // comparison is exact because a dropped hit leaves the very same value.
        EXPECT_EQ(heroine.Health() == health, released);
        EXPECT_FALSE(heroine.HasPendingPacket());

        // In the held case this is the late release after the hold was broken, which must not
        // strike. In the other case it is a second release, which must change nothing.
        heroine.OnAttackReleased();
        StepSeconds(2.0);
        EXPECT_EQ(Accepted(enemy).size(), released ? 2u : 1u) << "a broken hold never strikes";
        EXPECT_FALSE(heroine.IsCurrentlyCharging());
        EXPECT_FALSE(heroine.IsAttacking);
    }
}

// ---------------------------------------------------------------- block and counter

TEST_F(BPlayerAgentTest, PerfectBlockLetsACounterThroughOnlyWithTheCounterAbility) {
    for (const bool counter : {true, false}) {
        SCOPED_TRACE(counter ? "with Counter" : "without Counter");
        FreshWorld();
        if (counter) StatsOf(Alien::Cinderjack).UnlockAbility(AbiltyType::Counter);
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        auto& enemy = SpawnEnemy();
        StartBattle();

        heroine.OnBlockPressed();
        // Two frames after the press is early enough for the block to count as perfect.
        StepFrames(2);
        const float health = heroine.Health();
        const float stamina = heroine.Stamina;
        EnemyHits(enemy, 4.0f);
        StepFrames(2);
        EXPECT_FLOAT_EQ(heroine.Health(), health) << "a perfect block costs nothing";
        EXPECT_FLOAT_EQ(heroine.Stamina, stamina);
        EXPECT_EQ(heroine.canCounterAttack(), counter);

        heroine.OnBlockReleased();
        Tap(heroine);
        StepSeconds(1.0);
        const auto packets = Accepted(enemy);
        ASSERT_EQ(packets.size(), 1u);
        if (counter) {
            // A counter uses power 2.0 and deals 3.5, against 5.0 for the plain strike, so the
            // damage shows which of the two the tap produced.
            EXPECT_FLOAT_EQ(packets[0]->Damage, Damage(CinderjackStat, 2.0f));
            EXPECT_EQ(packets[0]->DamageLandTime, std::numeric_limits<float>::max());
        } else {
            EXPECT_FLOAT_EQ(packets[0]->Damage, Damage(CinderjackStat, CinderjackPower));
        }
    }
}

TEST_F(BPlayerAgentTest, HitsAreDroppedWithoutEnemyUnderInvincibilityAndInTheStunLesson) {
    // None is the control case: the same packet with nothing to stop it must hurt. As it runs
    // last, it also leaves both flags set below at false.
    enum class Drop { NoEnemy, Invincible, StunLesson, None };
    for (const Drop drop : {Drop::NoEnemy, Drop::Invincible, Drop::StunLesson, Drop::None}) {
        SCOPED_TRACE(static_cast<int>(drop));
        FreshWorld();
        // FreshWorld leaves the tutorial flags alone, so each case clears what the one before it
        // set.
        ResetTutorial();
        game::BDebugOverlay::Invincible = false;
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        TestEnemy* enemy = drop == Drop::NoEnemy ? nullptr : &SpawnEnemy();
        StartBattle();
        game::BDebugOverlay::Invincible = drop == Drop::Invincible;
        game::BTutorialManager::InStunTutorial = drop == Drop::StunLesson;

        const float health = heroine.Health();
        // Handed straight to the heroine, since EnemyHits needs an enemy and the first case has
        // none; there the packet carries an empty attacker.
        heroine.SetTakeDamagePacket(std::make_shared<game::AttackPacket>(
            engine::Ref<game::BattleCombatant>(enemy), 2.0f, 4.0f, false));
        StepFrames(1);
        EXPECT_FALSE(heroine.HasPendingPacket());
        // The unhindered hit deals (2 / 4 + 1) × 4 = 6.0, taking her from 35 to 29.
        EXPECT_FLOAT_EQ(heroine.Health(), drop == Drop::None ? health - Damage(2.0f, 4.0f) : health);
    }
}

// ---------------------------------------------------------------- health, death and revive

TEST_F(BPlayerAgentTest, HealthIsKeptInTheProgressRecordAcrossAgents) {
    auto& first = SpawnHeroine<BCinderjackAgent>();
    auto& enemy = SpawnEnemy();
    StartBattle();
    EnemyHits(enemy, 4.0f);
    const float hurt = first.MaxHealth() - Damage(2.0f, 4.0f);
    EXPECT_FLOAT_EQ(first.Health(), hurt);
    EXPECT_FLOAT_EQ(PlayerManager::CinderjackHealth, hurt);

    world->Destroy(&first.gameObject());
    StepFrames(1);
    // Built by hand because SpawnHeroine heals all heroines first, which would erase the damage
    // this test wants carried over.
    engine::GameObject* root = testing_support::MakeRiggedObject(*world, "Again", HeroineClips());
    auto& second = *root->AddComponent<BCinderjackAgent>();
    StepFrames(1);
    EXPECT_FLOAT_EQ(second.Health(), hurt) << "the damage carries to her next agent";

    // The progress record's heal reaches whichever heroine is in the scene.
    game::BPlayerAgent::HealHeroineInScene(2.0f);
    EXPECT_FLOAT_EQ(second.Health(), hurt + 2.0f);
    PlayerManager::HealActiveGirl();
    EXPECT_FLOAT_EQ(PlayerManager::CinderjackHealth, second.MaxHealth());
}

TEST_F(BPlayerAgentTest, ReviveRestoresHealthAndStaminaAndTheButtonsOneSecondLater) {
    // The lead stays up, so the fallen heroine's death does not end the battle.
    SpawnHeroine<BZipstreakAgent>("Lead");
    auto& heroine = SpawnHeroine<BCinderjackAgent>();
    engine::GameObject* shadow = world->CreateObject("Shadow", &heroine.transform());
    // Set by hand, as the rig is not given one here; she hides it when she falls and shows it
    // again on revival.
    heroine.shadowObject = shadow;
    auto& enemy = SpawnEnemy();
    StartBattle();

    // A stat of −1 still gives a positive multiplier, (−1 / 4 + 1) × 1000 = 750, far above her 35
    // health.
    heroine.SetTakeDamagePacket(
        std::make_shared<game::AttackPacket>(engine::Ref<game::BattleCombatant>(&enemy), -1.0f, 1000.0f, false));
    // Lowers the bar so that the full stamina after the revival is a real change.
    heroine.decreaseStaminaByValue(10.0f);
    ASSERT_TRUE(heroine.IsDead());
    EXPECT_FALSE(shadow->ActiveSelf());
    StepSeconds(0.5);

    // Switched off by hand, so that finding them on later proves the revival did it.
    input->DisableAttackButton();
    input->DisableBlockButton();
    heroine.Revive();
    EXPECT_FALSE(heroine.IsDead());
    EXPECT_FLOAT_EQ(heroine.Health(), heroine.MaxHealth());
    EXPECT_FLOAT_EQ(PlayerManager::CinderjackHealth, heroine.MaxHealth());
    EXPECT_FLOAT_EQ(heroine.Stamina, heroine.MaxStamina());
    EXPECT_TRUE(shadow->ActiveSelf());
    EXPECT_EQ(CurrentClip(heroine), "Idle");

    // 0.9 s and then 0.2 s more straddle the one-second delay from both sides.
    StepSeconds(0.9);
    EXPECT_FALSE(AttackEnabled());
    EXPECT_FALSE(BlockEnabled());
    StepSeconds(0.2);
    EXPECT_TRUE(AttackEnabled());
    EXPECT_TRUE(BlockEnabled());
}

// ---------------------------------------------------------------- bars and mods

class BPlayerAgentHudTest : public HeroineFixture {
protected:
    // "Health UI": the health bar and the stamina bar, each with a fill area (three fill
    // variants under its first child) and the backing bar as its second child.
    engine::GameObject* BuildHealthUI() {
        engine::GameObject* ui = world->CreateObject("Health UI");
        for (const char* name : {"Health", "Stamina"}) {
            engine::GameObject* bar = world->CreateObject(name, &ui->transform());
            bar->AddComponent<engine::RectTransform>();
            bar->AddComponent<engine::Slider>();
            engine::GameObject* fillArea = world->CreateObject("Fill Area", &bar->transform());
            engine::GameObject* fill = world->CreateObject("Fill", &fillArea->transform());
            for (const char* variant : {"V0", "V1", "V2"}) world->CreateObject(variant, &fill->transform());
            // Must be created after the fill area, because BarOf finds the backing bar as the
            // second child.
            world->CreateObject("Backing", &bar->transform())->AddComponent<engine::Slider>();
        }
        return ui;
    }

    // Bar 0 is health and bar 1 is stamina, in the order BuildHealthUI creates them. Nothing is
    // checked for null, so it suits only a tree of that shape.
    static engine::Slider& BarOf(engine::GameObject& _ui, int _bar, bool _backing = false) {
        engine::Transform* bar = _ui.transform().GetChild(_bar);
        if (_backing) bar = bar->GetChild(1);
        return *bar->gameObject().GetComponent<engine::Slider>();
    }
};

TEST_F(BPlayerAgentHudTest, SizesTheBarsFromHerStatsAndFillsThemAfterHalfASecond) {
    // The test never hands this object to the heroine; she has to find the bars in the scene
    // herself.
    engine::GameObject* ui = BuildHealthUI();
    auto& heroine = SpawnHeroine<BCinderjackAgent>();
    // Set after the spawn, which heals her to full, and before the first step, so that her bars
    // start out with 28 of 35 health.
    PlayerManager::CinderjackHealth = 28.0f;
    StepFrames(1);

    // Ten units of width per point: 350 for her 35 health and 300 for her 30 stamina.
    EXPECT_FLOAT_EQ(BarOf(*ui, 0).gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x,
                    heroine.MaxHealth() * 10.0f);
    EXPECT_FLOAT_EQ(BarOf(*ui, 1).gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x,
                    heroine.MaxStamina() * 10.0f);
    for (int bar : {0, 1})
        for (bool backing : {false, true}) EXPECT_FLOAT_EQ(BarOf(*ui, bar, backing).Value(), 0.0f);

    engine::Transform* variants = ui->transform().Find("Health/Fill Area/Fill");
    ASSERT_NE(variants, nullptr);
    // One of the three fill variants is shown, and for Cinderjack it is the third.
    EXPECT_FALSE(variants->GetChild(0)->gameObject().ActiveSelf());
    EXPECT_FALSE(variants->GetChild(1)->gameObject().ActiveSelf());
    EXPECT_TRUE(variants->GetChild(2)->gameObject().ActiveSelf());

    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(BarOf(*ui, 0).Value(), 0.0f) << "still waiting";
    StepSeconds(0.4);
    // 28 / 35 = 0.8 on both health bars, while the untouched stamina bar fills completely.
    EXPECT_NEAR(BarOf(*ui, 0).Value(), 28.0f / heroine.MaxHealth(), 1e-4f);
    EXPECT_NEAR(BarOf(*ui, 0, true).Value(), 28.0f / heroine.MaxHealth(), 1e-4f);
    EXPECT_NEAR(BarOf(*ui, 1).Value(), 1.0f, 1e-4f);
}

TEST_F(BPlayerAgentHudTest, LowStaminaPulsesTheStaminaBarUntilItRefills) {
    engine::GameObject* ui = BuildHealthUI();
    auto& heroine = SpawnHeroine<BCinderjackAgent>();
    SpawnEnemy();
    StartBattle();
    engine::Transform& staminaBar = BarOf(*ui, 1).transform();

    // 12 left is above the limit of 10, so there is no pulse yet; the strike then takes 3.6 and
    // leaves 8.4, which starts it.
    heroine.decreaseStaminaByValue(heroine.Stamina - 12.0f);
    EXPECT_FALSE(heroine.IsStaminaPulsing());
    Tap(heroine);
    StepSeconds(0.35);
    ASSERT_TRUE(heroine.IsStaminaPulsing()) << "8.4 left after the strike";
    EXPECT_GT(staminaBar.localScale.x, 1.0f);

    // The bar refills after its 1 s pause, passing 10 soon after.
    ASSERT_TRUE(StepUntil([&] { return heroine.Stamina >= 10.0f; }, Frames(1.5)));
    // Checked on the first frame at 10 or more: the pulse must have stopped by then and put the
    // bar back to its normal scale.
    EXPECT_FALSE(heroine.IsStaminaPulsing());
    EXPECT_FLOAT_EQ(staminaBar.localScale.x, 1.0f);
}

TEST_F(BPlayerAgentHudTest, DestroyedMidChargeLeavesNothingRunning) {
    engine::GameObject* ui = BuildHealthUI();
    StatsOf(Alien::Cinderjack).UnlockAbility(AbiltyType::ChargeAttack);
    auto& heroine = SpawnHeroine<BCinderjackAgent>();
    auto& enemy = SpawnEnemy();
    StartBattle();
    // Taken while she is alive, because the bar belongs to the HUD and is still examined after she
    // is destroyed.
    engine::GameObject& staminaBar = BarOf(*ui, 1).gameObject();

    // Makes the opening strike leave 8.4, so that both the charge and the pulse are running when
    // she is destroyed.
    heroine.decreaseStaminaByValue(heroine.Stamina - 12.0f);
    heroine.OnAttackPressed();
    ASSERT_TRUE(StepUntil([&] { return heroine.IsCurrentlyCharging(); }, Frames(0.6)));
    ASSERT_TRUE(heroine.IsStaminaPulsing());

    world->Destroy(&heroine.gameObject());
    StepSeconds(2.0);
    EXPECT_EQ(Accepted(enemy).size(), 1u) << "no charge strike from a heroine who is gone";
    EXPECT_FALSE(engine::TweenSystem::Current().IsTweening(&staminaBar)) << "the HUD outlives her pulse";
    EXPECT_FLOAT_EQ(staminaBar.transform().localScale.x, 1.0f);
    // A value below full, so that a heal that went through would show as 25.
    PlayerManager::CinderjackHealth = 20.0f;
    game::BPlayerAgent::HealHeroineInScene(5.0f);
    EXPECT_FLOAT_EQ(PlayerManager::CinderjackHealth, 20.0f) << "no heroine in the scene to heal";
}

TEST_F(BPlayerAgentTest, EquipsBothSlotsOnceTheChargeLessonIsOver) {
    struct Case {
        const char* name;
        bool chargeAbility;
        bool lessonShown;
        // A tutorial in the scene that will teach the lesson.
        bool teacher;
        game::ModType second;
        // Mods worn within two frames of the spawn, in slot order. An empty list means she must
        // wait for the lesson, and the loop then plays it out.
        std::vector<game::ModType> atOnce;
    };
    using game::ModType;
    const Case cases[] = {
        {"no charge ability", false, false, true, ModType::Poison, {ModType::Crit, ModType::Poison}},
        {"lesson already shown", true, true, true, ModType::Poison, {ModType::Crit, ModType::Poison}},
        {"idle earn adds nothing", false, false, true, ModType::IdleEarn, {ModType::Crit}},
        {"no tutorial to teach it", true, false, false, ModType::Poison, {ModType::Crit, ModType::Poison}},
        {"lesson still to come", true, false, true, ModType::Poison, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshWorld();
        for (ModType type : {ModType::Crit, c.second}) PlayerManager::UnlockMod(type);
        // Both mods were unlocked just above, and the record is new for each case, so these slots
        // hold nothing from an earlier one.
        PlayerManager::EquipModSlot1(ModType::Crit);
        PlayerManager::EquipModSlot2(c.second);
        if (c.chargeAbility) StatsOf(Alien::Cinderjack).UnlockAbility(AbiltyType::ChargeAttack);
        game::BTutorialManager::ShownChargeAttackTutorial = c.lessonShown;
        // Switched off: the test plays the lesson's flag itself.
        if (c.teacher) world->CreateObject("Tutorial")->AddComponent<game::BTutorialManager>()->SetEnabled(false);
        auto& heroine = SpawnHeroine<BCinderjackAgent>();
        // The mods she wears, in the order they were put on her.
        const auto equipped = [&heroine] {
            std::vector<ModType> worn;
            for (const game::BBaseMod* mod : heroine.gameObject().GetComponents<game::BBaseMod>()) worn.push_back(mod->Type());
            return worn;
        };
        StepFrames(2);
        EXPECT_EQ(equipped(), c.atOnce);
        if (!c.atOnce.empty()) continue;

        // Plays the rest of the wait by hand: nothing may be put on while the lesson runs, and
        // both mods must follow, slot one first, once its flag drops.
        game::BTutorialManager::InChargeAttackTutorial = true;
        StepFrames(3);
        EXPECT_TRUE(equipped().empty()) << "not during the lesson";
        game::BTutorialManager::InChargeAttackTutorial = false;
        StepFrames(2);
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(equipped(), (std::vector<ModType>{ModType::Crit, ModType::Poison}));
    }
}

}  // namespace
}  // namespace heroine_tests
