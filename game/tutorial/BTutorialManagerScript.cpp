// The scripted first play: from the first steps on the island to the hand-over in the first battle,
// then looting the training enemy and one more walk under the swipe hand.

#include "engine/render/Camera2D.h"
#include "engine/time/Time.h"
#include "game/battle/BEnemyAgent.h"
#include "game/battle/BPlayerAgent.h"
#include "game/battle/BPlayerInput.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

namespace {

using Hand = TutorialVisuals::Hand;
using Glow = TutorialVisuals::Glow;

constexpr float ArrivalPause = 1.0f;
constexpr float BattleSettle = 0.5f;
constexpr float StaminaHintDelay = 0.02f;
constexpr float BlowWindUp = 1.5f;
constexpr float BlowReaction = 0.5f;
constexpr float BlockReadTime = 1.0f;
// The block lesson watches the blow land: the timer runs on from BlowReaction past this.
constexpr float BlockLessonEnd = 1.5f;
constexpr float FailedBlockPause = 1.7f;
constexpr float BlockStaminaReadTime = 3.5f;
constexpr float PerfectBlockWindUp = 1.5f;
constexpr float PerfectBlockWait = 1.2f;
constexpr float PerfectBlockAfter = 0.4f;
constexpr float HandOverPause = 0.5f;
// Long enough for the press hand to fade out before the swipe hand comes, however quick the loot.
constexpr float AfterLootPause = TutorialVisuals::HandFadeTimePerAlpha + 0.05f;

BEnemyAgent* EnemyAgent() { return dynamic_cast<BEnemyAgent*>(BattleManager::EnemyPartyLead()); }

engine::Vec2 RoomCentreOnScreen() {
    const engine::Vec2 centre = BWorldMapDragger::CurrentRoomCentre();
    const engine::Camera2D* camera = engine::Camera2D::Main();
    return camera ? camera->WorldToScreen(centre) : centre;
}

void PauseEnemy(bool _pause) {
    if (BEnemyAgent* enemy = EnemyAgent()) enemy->SetAIPause(_pause);
}

// The lesson battle goes on: a training enemy that fell early (a lucky combo) ends the lessons
// that need it, and the hand-over follows.
bool FightOn() {
    const BAgent* enemy = EnemyAgent();
    return BattleManager::InBattle() && enemy && !enemy->IsDead();
}

// The enemy may swing again (or the fight is over).
bool EnemyReady() {
    const BAgent* enemy = EnemyAgent();
    return !FightOn() || enemy->CanAttack();
}

// The enemy's attack press, once it may attack again.
engine::Routine EnemyAttacks() {
    engine::WaitUntil readyWait(&EnemyReady);
    co_await readyWait;
    if (BAgent* enemy = EnemyAgent(); enemy && FightOn()) enemy->OnAttackPressed();
}

}  // namespace

engine::Routine BTutorialManager::firstPlay() {
    // 1. Set-up: the battle controls are up but do nothing yet; the button rows are out of sight.
    stage = Stage::SetUp;
    if (BPlayerInput* input = BPlayerInput::Instance()) {
        input->EnableAttackButton();
        input->EnableBlockButton();
        input->SwitchToBattleUI(false);
        input->SwitchToSuperUI();
    }
    ForceDisableBlock = ForceDisableAttack = true;

    engine::Routine arriving = arrival();
    co_await std::move(arriving);
    engine::Routine swiping = swipeLesson();
    co_await std::move(swiping);

    // 4. The first battle starts: pausing is allowed from here on, the training enemy waits.
    stage = Stage::BattleStart;
    const auto battleStarting = [] {
        return BattleManager::CurrentGameState() == GameState::PreBattle || BattleManager::InBattle();
    };
    engine::WaitUntil startWait(battleStarting);
    co_await startWait;
    AllowedToPause = true;
    if (BPlayerInput* input = BPlayerInput::Instance()) input->SwitchFromSuperUI();
    PauseEnemy(true);

    // 5. The battle runs. Its start switched the buttons off and leaves them to the lessons.
    stage = Stage::BattleRunning;
    engine::WaitUntil battleWait(&BattleManager::InBattle);
    co_await battleWait;
    if (BPlayerInput* input = BPlayerInput::Instance()) {
        input->EnableAttackButton();
        input->EnableBlockButton();
    }
    co_await engine::WaitSeconds(BattleSettle);

    engine::Routine attacking = attackLesson();
    co_await std::move(attacking);
    stage = Stage::StaminaHint;
    engine::Routine staminaHint = pointToStamina(attackTakesStaminaText, StaminaHintDelay, {});
    co_await std::move(staminaHint);
    engine::Routine freeAttacking = freeAttackLesson();
    co_await std::move(freeAttacking);
    engine::Routine blocking = blockLesson();
    co_await std::move(blocking);
    engine::Routine perfectBlocking = perfectBlockLesson();
    co_await std::move(perfectBlocking);
    engine::Routine handingOver = handOver();
    co_await std::move(handingOver);

    // 12. The battle won, the training enemy's body is looted before the island goes on.
    stage = Stage::Loot;
    engine::WaitUntil wonWait(&BattleManager::InNavigation);
    co_await wonWait;
    BlockMovement = true;
    engine::Routine looting = pointToLootBattle();
    co_await std::move(looting);
    BlockMovement = false;
    co_await engine::WaitSeconds(AfterLootPause);

    engine::Routine lastSwiping = lastSwipe();
    co_await std::move(lastSwiping);
    stage = Stage::Done;
}

// 2. The heroine is brought in behind the full-screen flash; a moment after, the island is hers.
engine::Routine BTutorialManager::arrival() {
    stage = Stage::Arrival;
    // A scene whose transition never plays (no clip) goes on once the heroine is in.
    const auto flashing = [] {
        return BPlayerNavParty::InTovinAnimTransition ||
               (PlayerManager::GetActiveAlien() != Alien::None && !BPlayerNavParty::FreezeInput && BPlayerNavParty::Instance() &&
                BPlayerNavParty::Instance()->currentGirl);
    };
    engine::WaitUntil flashWait(flashing);
    co_await flashWait;
    const auto arrived = [] {
        const BWorldMapDragger* dragger = BWorldMapDragger::Instance();
        return dragger && dragger->CurrentRoom &&
               (PlayerManager::GetActiveAlien() != Alien::None || !BPlayerNavParty::InTovinAnimTransition);
    };
    engine::WaitUntil arrivedWait(arrived);
    co_await arrivedWait;
    co_await engine::WaitSeconds(ArrivalPause);
}

// 3. Two rooms under the swipe hand; the second holds the training enemy.
engine::Routine BTutorialManager::swipeLesson() {
    stage = Stage::Swipe;
    visuals.StartSwipeGesture(RoomCentreOnScreen());
    showHint(swipeText, Ask::MoveOn);
    useTouchCallbacks = true;
    const auto walking = [this] { return ShouldShowSwipeHand(); };
    engine::WaitWhile walkWait(walking);
    co_await walkWait;
    hideHint();
}

void BTutorialManager::onEnteredNewRoom(std::shared_ptr<RoomNode>, bool) {
    if (!useTouchCallbacks) return;
    if (roomsForHand > 0) --roomsForHand;
    visuals.StopSwipeGesture();
    if (ShouldShowSwipeHand()) visuals.StartSwipeGesture(RoomCentreOnScreen());
}

// 6. The first strike, with the attack button glowing.
engine::Routine BTutorialManager::attackLesson() {
    stage = Stage::Attack;
    ForceDisableAttack = false;
    playerCompletedFirstAttack = false;
    listenToSuccessfulAttacks(true);
    showHint(attackText, Ask::Attack);
    visuals.Blink(Glow::Attack);
    const auto struck = [this] { return playerCompletedFirstAttack || !FightOn(); };
    engine::WaitUntil strikeWait(struck);
    co_await strikeWait;
    visuals.StopBlink(Glow::Attack);
}

void BTutorialManager::listenToSuccessfulAttacks(bool _listen) {
    if (BPlayerAgent* source = attackSource.Get()) source->HandleSuccessfulAttack.Remove(attackToken);
    attackSource = nullptr;
    attackToken = 0;
    if (!_listen) return;
    BPlayerAgent* heroine = Heroine();
    if (!heroine) return;
    const engine::Ref<BTutorialManager> self(this);
    attackSource = heroine;
    attackToken = heroine->HandleSuccessfulAttack.Add([self] {
        if (BTutorialManager* live = self.Get()) live->onPlayerCompletedAttack();
    });
}

void BTutorialManager::onPlayerCompletedAttack() {
    if (freeAttacks == 4) playerCompletedFirstAttack = true;
    --freeAttacks;
}

// 8. Strikes without a hint until the free ones are used up (the first strike counted too).
engine::Routine BTutorialManager::freeAttackLesson() {
    stage = Stage::FreeAttacks;
    ForceDisableBlock = true;
    hideHint();
    const auto used = [this] { return freeAttacks <= 0 || !FightOn(); };
    engine::WaitUntil usedWait(used);
    co_await usedWait;
    ForceDisableAttack = true;
    listenToSuccessfulAttacks(false);
    ForceDisableBlock = true;
}

// 9. The enemy swings; the game stops until the block is held; a failed block is given back and
// tried again.
engine::Routine BTutorialManager::blockLesson() {
    stage = Stage::Block;
    while (FightOn()) {
        InBlockTutorial = true;
        co_await engine::WaitSeconds(BlowWindUp);
        engine::Routine swing = EnemyAttacks();
        co_await std::move(swing);
        co_await engine::WaitSeconds(BlowReaction);

        freezeTime();
        showHint(blockText, Ask::Read);
        engine::Routine reading = waitRealtime(BlockReadTime);
        co_await std::move(reading);

        visuals.Blink(Glow::Block);
        ForceDisableBlock = false;
        BlockInputIsDown = false;
        setAsk(Ask::Block);
        engine::Routine press = waitForPress([] { return BlockInputIsDown; });
        co_await std::move(press);

        resumeTime();
        setAsk(Ask::Nothing);
        for (float timer = BlowReaction; timer <= BlockLessonEnd;) {
            co_await engine::NextFrame{};
            timer += engine::Time::DeltaTime();
        }
        visuals.StopBlink(Glow::Block);
        hideHint();

        BPlayerAgent* heroine = Heroine();
        const float damage = heroine ? heroine->MaxHealth() - heroine->Health() : 0.0f;
        if (damage > 0.0f) {
            engine::Routine pause = waitRealtime(FailedBlockPause);
            co_await std::move(pause);
            if (BPlayerAgent* live = Heroine()) live->UpdateHealthAndUpdateUI(damage);
            ForceDisableBlock = true;
            continue;
        }

        freezeTime();
        showHint(blockTakesStaminaText, Ask::Read);
        pointAt(Hand::Point, PointTarget::Stamina);
        engine::Routine staminaReading = waitRealtime(BlockStaminaReadTime);
        co_await std::move(staminaReading);
        hideHand(Hand::Point);
        hideHint();
        resumeTime();
        PauseStaminaFill = false;
        InBlockTutorial = false;
        ForceDisableBlock = true;
        co_return;
    }
    InBlockTutorial = false;
}

// 10. The same swing, but the game stands still until the block is held, and the blow then
// counts as a perfect block whatever the timing.
engine::Routine BTutorialManager::perfectBlockLesson() {
    stage = Stage::PerfectBlock;
    engine::WaitUntil readyWait(&EnemyReady);
    co_await readyWait;
    if (!FightOn()) co_return;

    if (BPlayerInput* input = BPlayerInput::Instance()) input->OnBlockReleased();
    ForceDisableBlock = ForceDisableAttack = true;
    co_await engine::WaitSeconds(PerfectBlockWindUp);
    if (BAgent* enemy = EnemyAgent()) enemy->OnAttackPressed();
    ForcePerfectBlock = true;
    co_await engine::WaitSeconds(PerfectBlockWait);

    ForceDisableBlock = false;
    showHint(block, Ask::Block);
    visuals.Blink(Glow::Block);
    ForceKeepBlockButtonHeldDown = true;
    // The game moves only while the block is held, until one frame has passed with it held.
    for (;;) {
        freezeTime();
        engine::Routine press = waitForPress([] { return BlockInputIsDown; });
        co_await std::move(press);
        resumeTime();
        co_await engine::NextFrame{};
        if (BlockInputIsDown || !FightOn()) break;
    }
    ForceKeepBlockButtonHeldDown = false;
    visuals.StopBlink(Glow::Block);
    hideHint();
    co_await engine::WaitSeconds(PerfectBlockAfter);
    ForcePerfectBlock = false;
}

// 11. The rest of the fight is the player's: the enemy moves again and both controls work.
engine::Routine BTutorialManager::handOver() {
    stage = Stage::HandOver;
    co_await engine::WaitSeconds(HandOverPause);
    resumeTime();
    PauseEnemy(false);
    co_await engine::WaitSeconds(HandOverPause);
    ForceDisableBlock = ForceDisableAttack = false;
    InTutorial = false;
    SaveLoadManager::Save();
}

// 13. One more room under the swipe hand; then the loot reminder starts counting.
engine::Routine BTutorialManager::lastSwipe() {
    stage = Stage::LastSwipe;
    visuals.StartSwipeGesture(RoomCentreOnScreen());
    showHint(swipeText, Ask::MoveOn);
    roomsForHand = 1;
    const auto walked = [this] { return roomsForHand == 0; };
    engine::WaitUntil walkWait(walked);
    co_await walkWait;
    hideHint();
    RoomsSinceLooted = 3;
}

}  // namespace game
