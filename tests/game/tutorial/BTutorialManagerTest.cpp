#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/time/Time.h"
#include "game/battle/BEnemyAI.h"
#include "game/battle/BEnemyAgent.h"
#include "game/battle/BPlayerAgent.h"
#include "game/battle/BPlayerInput.h"
#include "game/battle/BSpinnerAgent.h"
#include "game/battle/BattleLeads.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BPauseOverlay.h"
#include "game/world/BLootable.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"
#include "tests/game/tutorial/TutorialSession.h"

namespace {

using game::BTutorialManager;
using Stage = BTutorialManager::Stage;
using Ask = BTutorialManager::Ask;
using Hand = game::TutorialVisuals::Hand;
using Glow = game::TutorialVisuals::Glow;
using BTutorialManagerTest = testing_support::TutorialSession;

// What the player sees and what the battle reads at one moment of the first play.
struct Flags {
    bool inTutorial = false;
    bool allowedToPause = false;
    bool attackOff = false;
    bool blockOff = false;
    bool frozen = false;
    bool movementBlocked = false;
    bool staminaFillPaused = false;
    bool inBlockTutorial = false;
    bool perfectForced = false;
    bool keepBlockHeld = false;
    bool attackGlowBlinks = false;
    bool blockGlowBlinks = false;
    bool swipeGesture = false;
    bool pointHandShown = false;
    bool pressHandShown = false;
    bool hint = false;
    bool timerStarted = false;

    bool operator==(const Flags&) const = default;
};

Flags Now() {
    const BTutorialManager* tutorial = BTutorialManager::Instance();
    const game::TutorialVisuals& visuals = tutorial->Visuals();
    Flags f;
    f.inTutorial = BTutorialManager::InTutorial;
    f.allowedToPause = BTutorialManager::AllowedToPause;
    f.attackOff = BTutorialManager::ForceDisableAttack;
    f.blockOff = BTutorialManager::ForceDisableBlock;
    f.frozen = tutorial->HoldsFreeze() && engine::Time::TimeScale() == 0.0f;
    f.movementBlocked = tutorial->BlockMovement;
    f.staminaFillPaused = BTutorialManager::PauseStaminaFill;
    f.inBlockTutorial = BTutorialManager::InBlockTutorial;
    f.perfectForced = BTutorialManager::ForcePerfectBlock;
    f.keepBlockHeld = BTutorialManager::ForceKeepBlockButtonHeldDown;
    f.attackGlowBlinks = visuals.IsBlinking(Glow::Attack);
    f.blockGlowBlinks = visuals.IsBlinking(Glow::Block);
    f.swipeGesture = visuals.SwipeGestureRunning();
    // Fading in counts: the hand is on its way.
    f.pointHandShown = visuals.HandAlpha(Hand::Point) > 0.0f;
    f.pressHandShown = visuals.HandAlpha(Hand::Press) > 0.0f;
    f.hint = visuals.HintShown();
    f.timerStarted = game::BTimerHUD::timer < game::DesignValues::TimerValues::TotalTime;
    return f;
}

std::string Describe(const Flags& _f) {
    const std::pair<const char*, bool> named[] = {
        {"inTutorial", _f.inTutorial},       {"allowedToPause", _f.allowedToPause}, {"attackOff", _f.attackOff},
        {"blockOff", _f.blockOff},           {"frozen", _f.frozen},                 {"movementBlocked", _f.movementBlocked},
        {"staminaFillPaused", _f.staminaFillPaused}, {"inBlockTutorial", _f.inBlockTutorial},
        {"perfectForced", _f.perfectForced}, {"keepBlockHeld", _f.keepBlockHeld},   {"attackGlowBlinks", _f.attackGlowBlinks},
        {"blockGlowBlinks", _f.blockGlowBlinks}, {"swipeGesture", _f.swipeGesture}, {"pointHandShown", _f.pointHandShown},
        {"pressHandShown", _f.pressHandShown}, {"hint", _f.hint},                   {"timerStarted", _f.timerStarted},
    };
    std::string text;
    for (const auto& [name, on] : named)
        if (on) text += std::string(text.empty() ? "" : " ") + name;
    return "{" + text + "}";
}

// A moment of the first play: the stage, and what its hint asks.
using Moment = std::pair<Stage, Ask>;

TEST_F(BTutorialManagerTest, FirstPlayTeachesStepByStepFromAFreshSaveToTheHandOverAndTheLoot) {
    Boot();
    // The first time each moment is seen, and how things stood a frame into it (the hands and
    // hint start their fades on the frame after the one that asked for them).
    std::vector<Moment> order;
    std::map<Moment, Flags> seen;
    std::map<Moment, int> framesSeen;
    std::optional<double> handOverAt;
    std::uint32_t goldAtHandOver = 0;
    bool savedAsOverAtHandOver = false;
    const auto record = [&] {
        if (!Tutorial()) return;
        const Moment moment{StageNow(), BTutorialManager::Asking()};
        if (!seen.contains(moment)) order.push_back(moment);
        if (++framesSeen[moment] <= 2) seen[moment] = Now();
        if (!handOverAt && !BTutorialManager::InTutorial) {
            handOverAt = engine::Time::UnscaledTime();
            goldAtHandOver = game::PlayerManager::GoldCount();
            savedAsOverAtHandOver = !Stored().inTutorial;
        }
    };
    ASSERT_TRUE(StepUntil([&] {
        record();
        return StageNow() == Stage::Done;
    }, 150.0));

    // The stages come one after another, each asking for its step.
    const std::vector<Moment> lessons{
        {Stage::Swipe, Ask::MoveOn},        {Stage::Attack, Ask::Attack},      {Stage::StaminaHint, Ask::Read},
        {Stage::StaminaHint, Ask::AnyInput}, {Stage::Block, Ask::Read},        {Stage::Block, Ask::Block},
        {Stage::PerfectBlock, Ask::Block},  {Stage::Loot, Ask::Loot},          {Stage::LastSwipe, Ask::MoveOn},
    };
    std::vector<Moment> asked;
    for (const Moment& moment : order)
        if (std::find(lessons.begin(), lessons.end(), moment) != lessons.end()) asked.push_back(moment);
    EXPECT_EQ(asked, lessons);

    Flags walking;  // under the swipe hand: the controls do nothing, no pause, no clock yet
    walking.inTutorial = walking.attackOff = walking.blockOff = walking.swipeGesture = walking.hint = true;
    Flags attack;  // the attack button glows; blocking still does nothing
    attack.inTutorial = attack.allowedToPause = attack.blockOff = attack.attackGlowBlinks = attack.hint = true;
    Flags stamina;  // the game stands still while the hand points at the stamina bar
    stamina.inTutorial = stamina.allowedToPause = stamina.attackOff = stamina.blockOff = stamina.frozen = true;
    stamina.staminaFillPaused = stamina.pointHandShown = stamina.hint = true;
    Flags block;  // the swing stopped mid-way until the block is held
    block.inTutorial = block.allowedToPause = block.attackOff = block.frozen = block.inBlockTutorial = true;
    block.blockGlowBlinks = block.hint = true;
    Flags perfect = block;  // the same, and whatever the timing, the blow is a perfect block
    perfect.inBlockTutorial = false;
    perfect.perfectForced = perfect.keepBlockHeld = true;
    Flags loot;  // after the hand-over: the island waits until the body is looted
    loot.allowedToPause = loot.movementBlocked = loot.pressHandShown = loot.hint = true;
    Flags lastSwipe;  // one more room under the swipe hand
    lastSwipe.allowedToPause = lastSwipe.swipeGesture = lastSwipe.hint = true;
    const std::pair<Moment, Flags> expected[] = {
        {{Stage::Swipe, Ask::MoveOn}, walking},       {{Stage::Attack, Ask::Attack}, attack},
        {{Stage::StaminaHint, Ask::AnyInput}, stamina}, {{Stage::Block, Ask::Block}, block},
        {{Stage::PerfectBlock, Ask::Block}, perfect}, {{Stage::Loot, Ask::Loot}, loot},
        {{Stage::LastSwipe, Ask::MoveOn}, lastSwipe},
    };
    for (const auto& [moment, flags] : expected) {
        SCOPED_TRACE(testing::Message() << "stage " << static_cast<int>(moment.first) << " ask " << static_cast<int>(moment.second));
        ASSERT_TRUE(seen.contains(moment));
        EXPECT_EQ(Describe(seen[moment]), Describe(flags));
    }

    // The hand-over ends the scripted play for good: saved at once, with no gold before it.
    ASSERT_TRUE(handOverAt.has_value());
    EXPECT_TRUE(savedAsOverAtHandOver);
    EXPECT_EQ(goldAtHandOver, 0u);
    EXPECT_GT(game::PlayerManager::GoldCount(), 0u) << "the training enemy's coins";
    EXPECT_EQ(Tutorial()->RoomsSinceLooted, 3) << "the loot reminder counts from here";
    EXPECT_FALSE(Tutorial()->BlockMovement);
    EXPECT_FALSE(BTutorialManager::ForceDisableAttack || BTutorialManager::ForceDisableBlock);

    // Afterwards the island plays as any run: the clock runs and the rooms count.
    const std::uint32_t progress = game::PlayerManager::GlobalProgress();
    ASSERT_TRUE(StepUntil([&] { return game::PlayerManager::GlobalProgress() >= progress + 2; }, 60.0));
    EXPECT_LT(game::BTimerHUD::timer, game::DesignValues::TimerValues::TotalTime);
}

TEST_F(BTutorialManagerTest, TheBlockLessonsStandStillUntilBlockIsHeldAndGiveBackAFailedBlock) {
    Boot();
    const auto asks = [](Stage _stage, Ask _ask) { return [=] { return StageNow() == _stage && BTutorialManager::Asking() == _ask; }; };
    ASSERT_TRUE(StepUntil(asks(Stage::Block, Ask::Block)));
    // From here the test plays: a tap of K, then a held K.
    world->Destroy(bot.Get());
    StepFrame();
    game::BPlayerAgent* heroine = dynamic_cast<game::BPlayerAgent*>(game::PlayerLeadAgent());
    const auto* enemy = dynamic_cast<const game::BSpinnerAgent*>(game::EnemyLeadAgent());
    ASSERT_TRUE(heroine && enemy);
    const float full = heroine->MaxHealth();

    const double frozenAt = engine::Time::GameTime();
    Step(2.0);
    EXPECT_TRUE(asks(Stage::Block, Ask::Block)()) << "the swing waits for the block";
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), frozenAt);
    EXPECT_EQ(enemy->HitCounter(), 0);

    // A tap lets go before the blow lands: it hurts, the health comes back and the lesson starts over.
    engine::Input::PushKey(engine::Key::K, true);
    StepFrame();
    engine::Input::PushKey(engine::Key::K, false);
    ASSERT_TRUE(StepUntil([&] { return BTutorialManager::Asking() != Ask::Block; }, 1.0));
    float lowest = full;
    ASSERT_TRUE(StepUntil([&] {
        lowest = std::min(lowest, heroine->Health());
        return asks(Stage::Block, Ask::Block)();
    }, 20.0));
    EXPECT_LT(lowest, full);
    EXPECT_FLOAT_EQ(heroine->Health(), full);

    // Held, the block takes the blow; then the perfect-block lesson stops the next swing mid-way.
    engine::Input::PushKey(engine::Key::K, true);
    ASSERT_TRUE(StepUntil(asks(Stage::Block, Ask::Read), 5.0));
    EXPECT_FLOAT_EQ(heroine->Health(), full);
    EXPECT_EQ(Tutorial()->Visuals().HintText(), "Blocked! Blocking uses stamina too.");
    engine::Input::PushKey(engine::Key::K, false);
    ASSERT_TRUE(StepUntil(asks(Stage::PerfectBlock, Ask::Block), 20.0));
    const int hitsBefore = enemy->HitCounter();
    const double waitingAt = engine::Time::GameTime();
    Step(2.0);
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), waitingAt);
    EXPECT_EQ(enemy->HitCounter(), hitsBefore) << "the blow has not landed yet";

    // Held now, the blow lands as a perfect block: no health and no stamina lost.
    const float stamina = heroine->Stamina;
    engine::Input::PushKey(engine::Key::K, true);
    float lowestStamina = stamina;
    ASSERT_TRUE(StepUntil([&] {
        lowestStamina = std::min(lowestStamina, heroine->Stamina);
        return StageNow() == Stage::HandOver;
    }, 5.0));
    EXPECT_EQ(enemy->HitCounter(), hitsBefore + 1);
    EXPECT_FLOAT_EQ(heroine->Health(), full);
    EXPECT_FLOAT_EQ(lowestStamina, stamina);
    EXPECT_FALSE(BTutorialManager::ForcePerfectBlock);
    engine::Input::PushKey(engine::Key::K, false);

    bot = &game::AutoPlayer::Launch();
    EXPECT_TRUE(StepUntil([] { return StageNow() == Stage::Done; }, 90.0));
}

// A save after the first play with every later lesson shown but _lesson, with Cinderjack active.
void SaveWithLessonToCome(bool& _lesson, const std::function<void()>& _prepare) {
    game::GameStatics::ResetAll();
    BTutorialManager::InTutorial = false;
    BTutorialManager::ShownCharacterSwap = BTutorialManager::ShownTimer = BTutorialManager::ShownStun = true;
    BTutorialManager::ShownChargeAttackTutorial = BTutorialManager::ShownCounterAttackTutorial = true;
    _lesson = false;
    game::PlayerManager::UnlockGirl(game::Alien::Cinderjack);
    game::PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
    if (_prepare) _prepare();
    game::SaveLoadManager::Save();
}

game::AcquiredStats& Cinderjack() { return game::PlayerManager::Instance().GetAcquiredStatForGirl(game::Alien::Cinderjack); }

game::BPlayerAgent* Heroine() { return dynamic_cast<game::BPlayerAgent*>(game::PlayerLeadAgent()); }

TEST_F(BTutorialManagerTest, ATrainingEnemyFallingEarlySkipsTheLessonsItWasNeededForAndHandsOver) {
    Boot();
    ASSERT_TRUE(StepUntil([] { return StageNow() == Stage::FreeAttacks; }));
    // A strike that lands now ends the fight before the block lessons.
    game::BAgent* enemy = game::EnemyLeadAgent();
    ASSERT_TRUE(enemy);
    enemy->SetHealth(1.0f);
    ASSERT_TRUE(StepUntil([] { return StageNow() == Stage::Done; }, 60.0));
    EXPECT_FALSE(BTutorialManager::InTutorial);
    EXPECT_FALSE(Stored().inTutorial);
    EXPECT_FALSE(Tutorial()->HoldsFreeze());
    EXPECT_FALSE(BTutorialManager::ForceDisableAttack || BTutorialManager::ForceDisableBlock ||
                 BTutorialManager::InBlockTutorial || BTutorialManager::ForcePerfectBlock);
    EXPECT_GT(game::PlayerManager::GoldCount(), 0u);
}

TEST_F(BTutorialManagerTest, EachLaterLessonShowsOnceWhenItsSituationFirstArisesAndNeverAfterARestart) {
    struct Lesson {
        const char* name;
        bool& flag;
        bool game::SaveLoadManager::*stored;
        std::string term;
        // Seconds from the situation to the hint.
        double within;
        std::function<void()> prepare;
        // Once the situation has arisen.
        std::function<bool()> situation;
        // Each frame: brings the situation about where the bot alone would not.
        std::function<void()> provoke;
    };
    const auto inBattle = [] { return game::BattleManager::InBattle(); };
    // A heroine has been brought in: her full-screen flash has played and ended.
    bool flashed = false;
    const auto broughtIn = [&flashed] {
        if (game::BPlayerNavParty::InTovinAnimTransition) flashed = true;
        return flashed && !game::BPlayerNavParty::InTovinAnimTransition;
    };
    const Lesson lessons[] = {
        {"run timer", BTutorialManager::ShownTimer, &game::SaveLoadManager::shownTimer, "Tutorial/Timer", 2.5, {},
         [] { return game::BTimerHUD::timer < game::DesignValues::TimerValues::TotalTime; }, {}},
        {"stun", BTutorialManager::ShownStun, &game::SaveLoadManager::shownStun, "Tutorial/StaminaExhausted", 0.5, {},
         [] { return Heroine() && Heroine()->IsStunned(); },
         [] {
             if (game::BPlayerAgent* heroine = Heroine(); heroine && game::BattleManager::InBattle() && !heroine->IsStunned() && heroine->Stamina > 0.0f)
                 heroine->decreaseStaminaByValue(heroine->MaxStamina());
         }},
        {"charge attack", BTutorialManager::ShownChargeAttackTutorial, &game::SaveLoadManager::shownCharge,
         "Tutorial/PowerAttack", 0.5, [] { Cinderjack().UnlockAbility(game::AbiltyType::ChargeAttack); }, inBattle, {}},
        {"counter attack", BTutorialManager::ShownCounterAttackTutorial, &game::SaveLoadManager::shownCounter,
         "Tutorial/Counterattack", 0.5, [] { Cinderjack().UnlockAbility(game::AbiltyType::Counter); },
         [] { return Heroine() && Heroine()->canCounterAttack(); },
         // Every blow the heroine takes counts as a perfect block, opening the counter.
         [] { BTutorialManager::ForcePerfectBlock = game::BattleManager::InBattle(); }},
        {"heroine swap", BTutorialManager::ShownCharacterSwap, &game::SaveLoadManager::shownCharacterSwap,
         "Tutorial/AlienSwitch", 0.5, [] { game::PlayerManager::UnlockGirl(game::Alien::Zipstreak); }, broughtIn, {}},
    };
    const engine::Localization& texts = engine::Localization::Current();
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.name);
        store.DeleteAll();
        SaveWithLessonToCome(lesson.flag, lesson.prepare);
        const std::string hint = texts.Translate(lesson.term);
        const auto showing = [&] { return Tutorial() && Tutorial()->Visuals().HintText().rfind(hint, 0) == 0; };
        // Plays until the lesson's hint shows (or _seconds pass); the real time when its situation arose.
        const auto play = [&](double _seconds) {
            std::optional<double> arose;
            flashed = false;
            StepUntil([&] {
                if (lesson.provoke) lesson.provoke();
                if (!arose && lesson.situation()) arose = engine::Time::UnscaledTime();
                return showing();
            }, _seconds);
            return arose;
        };

        Restart();
        const std::optional<double> arose = play(120.0);
        ASSERT_TRUE(showing()) << "the lesson never showed";
        ASSERT_TRUE(arose.has_value());
        EXPECT_LE(engine::Time::UnscaledTime() - *arose, lesson.within) << "shown the first time its situation arose";
        EXPECT_TRUE(StepUntil([&] { return Stored().*lesson.stored && !Tutorial()->Visuals().HintShown(); }, 30.0));
        EXPECT_TRUE(lesson.flag);
        EXPECT_FALSE(Tutorial()->HoldsFreeze());
        EXPECT_FALSE(BTutorialManager::ForceDisableAttack || BTutorialManager::ForceDisableBlock);

        // A new start on that save: the situation comes again, the lesson does not.
        Restart();
        const std::optional<double> again = play(40.0);
        EXPECT_TRUE(again.has_value()) << "the situation came again";
        EXPECT_FALSE(showing()) << "shown a second time";
    }
}

TEST_F(BTutorialManagerTest, AChargeLessonGivenUpForTheHeroineSelectComesBackInTheNextBattle) {
    SaveWithLessonToCome(BTutorialManager::ShownChargeAttackTutorial, [] {
        game::PlayerManager::UnlockGirl(game::Alien::Zipstreak);
        for (game::Alien heroine : {game::Alien::Cinderjack, game::Alien::Zipstreak})
            game::PlayerManager::Instance().GetAcquiredStatForGirl(heroine).UnlockAbility(game::AbiltyType::ChargeAttack);
    });
    Restart();
    const std::string hint = engine::Localization::Current().Translate("Tutorial/PowerAttack");
    const auto showing = [&] { return Tutorial()->Visuals().HintText().rfind(hint, 0) == 0; };
    ASSERT_TRUE(StepUntil(showing));
    const auto* enemy = dynamic_cast<const game::BEnemyAgent*>(game::EnemyLeadAgent());
    ASSERT_TRUE(enemy);

    // The player opens the heroine switch before striking.
    game::BPlayerInput::Instance()->LaunchGirlSelectOverlay();
    ASSERT_TRUE(StepUntil([] { return !BTutorialManager::InChargeAttackTutorial; }, 1.0));
    EXPECT_FALSE(BTutorialManager::ShownChargeAttackTutorial) << "it will come back";
    EXPECT_FALSE(Tutorial()->Visuals().HintShown());
    EXPECT_FALSE(BTutorialManager::ForceDisableAttack || BTutorialManager::ForceDisableBlock);
    for (const game::BEnemyAIBase* ai : enemy->gameObject().GetComponents<game::BEnemyAIBase>()) EXPECT_FALSE(ai->PauseAI);

    // The picked heroine fights on, and the lesson with her.
    ASSERT_TRUE(StepUntil([] { return !game::BattleManager::InBattle(); }, 10.0));
    EXPECT_TRUE(StepUntil(showing, 30.0));
    EXPECT_TRUE(game::BattleManager::InBattle());
}

TEST_F(BTutorialManagerTest, AHeroineBroughtInMidBattleLeavesTheSwapLessonForLater) {
    SaveWithLessonToCome(BTutorialManager::ShownCharacterSwap, {});
    Restart();
    ASSERT_TRUE(StepUntil(&game::BattleManager::InBattle));
    // A second heroine joins, and the player swaps to her in the middle of the fight.
    game::PlayerManager::UnlockGirl(game::Alien::Zipstreak);
    game::BPlayerInput::Instance()->LaunchGirlSelectOverlay();
    bool asked = false;
    int frozenFrames = 0;
    const auto watch = [&] {
        asked = asked || BTutorialManager::Asking() == Ask::SwapHeroine;
        frozenFrames += engine::Time::TimeScale() == 0.0f ? 1 : 0;
    };
    ASSERT_TRUE(StepUntil([&] {
        watch();
        return game::PlayerManager::GetActiveAlien() == game::Alien::Zipstreak && game::BattleManager::InBattle();
    }, 20.0));
    // Her bring-in ends behind its flash, with the fight already going on.
    StepUntil([&] {
        watch();
        return false;
    }, 3.0);
    EXPECT_FALSE(asked);
    EXPECT_LT(frozenFrames, 60) << "only hit-stops stop the game";
    EXPECT_FALSE(BTutorialManager::ShownCharacterSwap) << "still to come at a bring-in on the island";
}

TEST_F(BTutorialManagerTest, APauseWhileAHintHoldsTheGameNeitherEndsTheFreezeNorCountsAsReadingTime) {
    SaveWithLessonToCome(BTutorialManager::ShownTimer, {});
    Restart();
    const std::string hint = engine::Localization::Current().Translate("Tutorial/Timer");
    const auto showing = [&] { return Tutorial()->Visuals().HintText() == hint; };
    ASSERT_TRUE(StepUntil(showing));
    StepFrame();
    ASSERT_TRUE(Tutorial()->HoldsFreeze());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Tutorial()->BlockMovement);
    // The game stands still; the hand pointing at the timer does not.
    const engine::Vec2 hand = Tutorial()->Visuals().HandScreenPosition(Hand::Point);
    Step(0.25);
    EXPECT_GT((Tutorial()->Visuals().HandScreenPosition(Hand::Point) - hand).Length(), 5.0f);
    EXPECT_GT(Tutorial()->Visuals().HandAlpha(Hand::Point), 0.0f);

    // Paused for longer than the lesson lasts: it is still up when the pause ends...
    game::BPauseOverlay::IsPaused = true;
    Step(5.0);
    EXPECT_TRUE(showing());
    // ...and the pause, giving the game its time back, does not end the lesson's freeze.
    game::BPauseOverlay::IsPaused = false;
    engine::Time::SetTimeScale(1.0f);
    StepFrame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "frozen again by the end of the frame the pause ended in";
    const double gameTime = engine::Time::GameTime();
    Step(1.0);
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), gameTime);
    Step(1.25);
    EXPECT_TRUE(showing()) << "its 3 s of reading count without the pause";
    ASSERT_TRUE(StepUntil([&] { return !showing(); }, 1.0));
    StepFrame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Tutorial()->BlockMovement);
}

TEST_F(BTutorialManagerTest, TheLootReminderPointsAtTheBodyAfterTheBattleItArmedInAndReArmsEveryVisit) {
    SaveWithLessonToCome(BTutorialManager::ShownTimer, {});
    BTutorialManager::ShownTimer = true;
    game::SaveLoadManager::Save();
    Restart();
    StepFrame();
    EXPECT_EQ(Tutorial()->RoomsSinceLooted, 3);
    ASSERT_TRUE(StepUntil(&game::BattleManager::InBattle));
    // Three battles won without looting have counted the reminder down.
    Tutorial()->RoomsSinceLooted = 0;
    StepFrame();
    EXPECT_EQ(Tutorial()->RoomsSinceLooted, -1);
    EXPECT_EQ(BTutorialManager::Asking(), Ask::Nothing) << "not while the battle is on";

    // A body with three coins: the bot's first tap, as quick as it comes, leaves loot to point at.
    bool stocked = false;
    ASSERT_TRUE(StepUntil([&] {
        if (game::BLootable* fallen = engine::World::Current().FindObjectOfType<game::BLootable>(); fallen && !stocked) {
            fallen->CoinsToDrop = 3;
            stocked = true;
        }
        return BTutorialManager::Asking() == Ask::Loot;
    }, 60.0));
    EXPECT_TRUE(game::BattleManager::InNavigation());
    StepFrame();
    EXPECT_GT(Tutorial()->Visuals().HandAlpha(Hand::Press), 0.0f);
    const engine::Ref<game::BLootable> body(engine::World::Current().FindObjectOfType<game::BLootable>());
    ASSERT_TRUE(body);
    const engine::Vec2 tap = engine::Camera2D::Main()->WorldToScreen(body->TapPoint());
    EXPECT_LT((Tutorial()->Visuals().HandScreenPosition(Hand::Press) - tap).Length(), 2.0f) << "the fingertip is on the body";
    // The bot loots it: the hand goes.
    EXPECT_TRUE(StepUntil([] { return BTutorialManager::Asking() == Ask::Nothing; }, 10.0));
    EXPECT_FALSE(body && body->HasLootLeft());

    Restart();
    StepFrame();
    EXPECT_EQ(Tutorial()->RoomsSinceLooted, 3) << "armed again for the new visit";
}

TEST_F(BTutorialManagerTest, LeavingTheSceneMidLessonGivesBackTheControlsAndTheClock) {
    Boot();
    ASSERT_TRUE(StepUntil([] { return StageNow() == Stage::Block && BTutorialManager::Asking() == Ask::Block; }));
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Title"));
    StepFrame();
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(BTutorialManager::ForceDisableAttack || BTutorialManager::ForceDisableBlock ||
                 BTutorialManager::InBlockTutorial || BTutorialManager::PauseStaminaFill);
    EXPECT_TRUE(BTutorialManager::InTutorial) << "the first play starts over next time";
}

}  // namespace
