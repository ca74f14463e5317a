/*
 * Checks the battle HUD's input component: which presses reach the lead heroine, which tutorial
 * flags they set, and how the HUD groups slide, hide and pulse. Tests either call the component's
 * handlers directly or push key and pointer events and step one frame, so the result can be read
 * right after the helper returns. A test begins in navigation with a fresh HUD; StartBattle adds
 * the recording fighters and steps past the pre-battle wait. Game state and tutorial flags are
 * static and shared with the code under test, so they are reset around each test.
 */
#include "game/battle/BPlayerInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/battle/BattleHud.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/UiContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/app/GameStatics.h"
#include "game/battle/BAgent.h"
#include "game/core/BattleManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BBaseOverlay.h"
#include "game/ui/BGirlPortraitHUD.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "tests/support/AgentRig.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::Key;
using engine::PointerEvent;
using engine::Vec2;
using game::BattleManager;
using game::BPlayerInput;
using game::BTutorialManager;
using game::GameState;

// A fighter with fixed stats whose attack and block sequences only count their starts, so a test
// sees exactly which presses reached it.
class RecordingAgent : public game::BAgent {
public:
    explicit RecordingAgent(bool _heroine) : heroine(_heroine) {}

    bool IsHeroine() const override { return heroine; }
    // These two read the base class's held flags, so a test can tell an input that is still down
    // from an attack or block that merely started.
    bool AttackHeld() const { return attackInputHeldRaw; }
    bool BlockHeld() const { return holdingBlock; }

    int attacksStarted = 0;
    int blocksStarted = 0;

protected:
    float baseHealthStat() const override { return 5.0f; }
    float baseStaminaStat() const override { return 5.0f; }
    float baseAttackStat() const override { return 1.0f; }
    float baseShieldStat() const override { return 1.0f; }
    float attack1Power() const override { return 1.0f; }
    float attack2Power() const override { return 1.0f; }
    float attackCooldownTime() const override { return 0.1f; }

    // Nothing in the body suspends, so the attack is over as soon as the routine runs. Ending it
    // and setting canAttack leaves the fighter ready for the next press, which the tests that
    // press several times rely on for their counts.
    engine::Routine doAttack() override {
        ++attacksStarted;
        onEndAttack();
        canAttack = true;
        co_return;
    }
    // Changes no held flag, so BlockHeld goes on showing what the base class made of the presses
    // and releases.
    engine::Routine doBlock() override {
        ++blocksStarted;
        co_return;
    }

private:
    bool heroine;
};

// An overlay that only needs to be open.
class OpenOverlay : public game::BBaseOverlay {
public:
    void onEscape() override {}
};

class BPlayerInputTest : public testing_support::WorldFixture {
protected:
    // Static state is reset before the HUD is built, and the HUD's template is registered before
    // it is instantiated. The screen size is fixed because the tests use fixed screen points such
    // as OpenGround. The last frame lets the new HUD run once before a test touches it.
    void SetUp() override {
        game::GameStatics::ResetAll();
        engine::Input::Reset();
        engine::Screen::SetSize(2048, 1152);
        engine::Time::SetTimeScale(1.0f);
        BattleManager::StartNavigation();
        content::RegisterBattleHud();
        content::kit::MakeCamera(*world, engine::Color::Black());
        hud = engine::Templates::Instantiate(content::BattleHudPath);
        input = hud->GetComponent<BPlayerInput>();
        StepFrames(1);
    }

    // The world goes first, so whatever its objects write to static state while they are destroyed
    // is wiped by the resets that follow and does not reach the next test.
    void TearDown() override {
        world.reset();
        game::GameStatics::ResetAll();
        engine::Input::Reset();
    }

    // The object belongs to the world, so the returned reference is good only until that object is
    // destroyed.
    RecordingAgent& AddAgent(bool _heroine, const std::string& _name) {
        engine::GameObject* root = testing_support::MakeRiggedObject(*world, _name, {{"Idle", 1.0f, {}}});
        return *root->AddComponent<RecordingAgent>(_heroine);
    }

    // A heroine and, unless told otherwise, an enemy; the battle through its pre-battle second,
    // which switches the HUD to its battle layout and the buttons on.
    void StartBattle(bool _withEnemy = true) {
        // The fighters get a frame of their own before the battle begins, and 1.1 seconds is just
        // past the pre-battle second. Without an enemy the enemy pointer keeps its old value. The
        // assertion at the end leaves only this helper when it fails; the calling test runs on.
        heroine = &AddAgent(true, "Heroine");
        if (_withEnemy) enemy = &AddAgent(false, "Enemy");
        StepFrames(1);
        BattleManager::StartBattle(false);
        StepSeconds(1.1);
        ASSERT_TRUE(BattleManager::InBattle());
    }

    engine::RectTransform& Group(const engine::Ref<engine::RectTransform>& _group) const { return *_group.Get(); }
    float Y(const engine::Ref<engine::RectTransform>& _group) const { return _group.Get()->anchoredPosition.y; }
    // The row and every part it holds lie wholly past the screen's top (or bottom) edge.
    static bool OutOfSight(const engine::Ref<engine::RectTransform>& _row, bool _top) {
        const float height = static_cast<float>(engine::Screen::Height());
        for (const engine::RectTransform* part : _row->gameObject().GetComponentsInChildren<engine::RectTransform>()) {
            const engine::Rect box = part->GetScreenRect();
            // Screen y grows downward and half a pixel of slack is allowed. On a screen 1152 high,
            // a part is past the top when its lower edge is at 0.5 or less, and past the bottom
            // when its upper edge is at 1151.5 or more. One part still in view fails the whole
            // row.
            if (_top ? box.Max().y > 0.5f : box.y < height - 0.5f) return false;
        }
        return true;
    }

    // The widget's own object must carry a RectTransform. The result is in screen pixels, the
    // space that Pointer sends its events in.
    static Vec2 ScreenCentre(const engine::Component& _widget) {
        return _widget.gameObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center();
    }
    void Pointer(PointerEvent::Type _type, Vec2 _at, int _button = 0) {
        engine::Input::PushPointer({_type, 0, _button, _at});
        StepFrames(1);
    }
    // Sends one change only: a key sent down stays down over later frames until the test sends it
    // up.
    void KeyTo(Key _key, bool _down) {
        engine::Input::PushKey(_key, _down);
        StepFrames(1);
    }

    // A point of the battle scene that no UI covers.
    static constexpr Vec2 OpenGround{1024.0f, 600.0f};

    // Borrowed pointers to objects the world owns. The HUD pair is filled by SetUp; the fighters
    // stay null until a test or StartBattle adds them.
    engine::GameObject* hud = nullptr;
    BPlayerInput* input = nullptr;
    RecordingAgent* heroine = nullptr;
    RecordingAgent* enemy = nullptr;
};

TEST_F(BPlayerInputTest, PressesReachTheLeadOnlyInBattle) {
    StartBattle();
    const struct {
        GameState state;
        bool reaches;
    } cases[] = {{GameState::Battle, true},      {GameState::PreBattle, false}, {GameState::PostBattle, false},
                 {GameState::Navigation, false}, {GameState::Limbo, false},     {GameState::CharacterSwap, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A release counts only in battle, so the state must go back to Battle before letting go.
        // Otherwise the hold from the first case would last into the next ones and break their
        // checks that nothing is held.
        BattleManager::SetCurrentGameState(GameState::Battle);
        input->OnAttackReleased();
        input->OnBlockReleased();
        BTutorialManager::InputPressed = false;
        // The counter runs on through the cases, so each one compares with its own start: the
        // battle case goes from 0 to 1 and the later ones stay at 1.
        const int attacks = heroine->attacksStarted;

        BattleManager::SetCurrentGameState(c.state);
        input->OnAttackPressed();
        input->OnBlockPressed();
        // This flag notes that the player pressed something and is expected in all six states; the
        // two after it are expected in battle alone.
        EXPECT_TRUE(BTutorialManager::InputPressed);
        EXPECT_EQ(BTutorialManager::AttackInputPressed, c.reaches);
        EXPECT_EQ(BTutorialManager::BlockInputIsDown, c.reaches);
        EXPECT_EQ(heroine->AttackHeld(), c.reaches);
        EXPECT_EQ(heroine->BlockHeld(), c.reaches);
        EXPECT_EQ(heroine->attacksStarted, attacks + (c.reaches ? 1 : 0));
        EXPECT_FALSE(enemy->AttackHeld());
        EXPECT_FALSE(enemy->BlockHeld());
    }
}

TEST_F(BPlayerInputTest, PressTheTutorialForbidsCountsAsInputButTheHeroineDoesNothing) {
    StartBattle();
    BTutorialManager::ForceDisableAttack = true;
    input->OnAttackPressed();
    EXPECT_TRUE(BTutorialManager::InputPressed);
    EXPECT_FALSE(BTutorialManager::AttackInputPressed);
    EXPECT_FALSE(heroine->AttackHeld());
    EXPECT_EQ(heroine->attacksStarted, 0);

    // The attack press above has already set the flag, so it is cleared to show that a forbidden
    // block press sets it by itself.
    BTutorialManager::InputPressed = false;
    BTutorialManager::ForceDisableBlock = true;
    input->OnBlockPressed();
    EXPECT_TRUE(BTutorialManager::InputPressed);
    EXPECT_FALSE(BTutorialManager::BlockInputIsDown);
    EXPECT_FALSE(heroine->BlockHeld());

    // Blocking stays allowed when only attacking is forbidden, and the other way round.
    BTutorialManager::ForceDisableBlock = false;
    input->OnBlockPressed();
    EXPECT_TRUE(heroine->BlockHeld());
    BTutorialManager::ForceDisableAttack = false;
    BTutorialManager::ForceDisableBlock = true;
    input->OnAttackPressed();
    EXPECT_TRUE(heroine->AttackHeld());
}

// Releases pass the same battle check as presses. One that arrives after the battle is dropped, so
// code that ends a battle cannot count on a later release to clear the tutorial flags or the
// heroine's held inputs.
TEST_F(BPlayerInputTest, ReleaseAfterTheBattleEndedLeavesTheHeldStateAsItWas) {
    StartBattle();
    input->OnAttackPressed();
    input->OnBlockPressed();
    BattleManager::SetCurrentGameState(GameState::PostBattle);
    input->OnAttackReleased();
    input->OnBlockReleased();
    EXPECT_TRUE(BTutorialManager::AttackInputPressed);
    EXPECT_TRUE(BTutorialManager::BlockInputIsDown);
    EXPECT_TRUE(heroine->AttackHeld());
    EXPECT_TRUE(heroine->BlockHeld());
}

TEST_F(BPlayerInputTest, KeysAndMouseButtonsDriveTheFourOperationsInBattle) {
    StartBattle();
    // The press function takes true for down and false for up. The attack field picks which pair
    // of flag and held state the checks read, so keys and mouse buttons share one loop body.
    struct Control {
        const char* name;
        std::function<void(bool)> press;
        bool attack;
    };
    const std::vector<Control> controls{
        {"J", [this](bool _down) { KeyTo(Key::J, _down); }, true},
        {"K", [this](bool _down) { KeyTo(Key::K, _down); }, false},
        {"left mouse", [this](bool _down) { Pointer(_down ? PointerEvent::Type::Down : PointerEvent::Type::Up, OpenGround, 0); }, true},
        {"right mouse", [this](bool _down) { Pointer(_down ? PointerEvent::Type::Down : PointerEvent::Type::Up, OpenGround, 1); }, false},
    };
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        const int attacks = heroine->attacksStarted;
        control.press(true);
        EXPECT_EQ(control.attack ? BTutorialManager::AttackInputPressed : BTutorialManager::BlockInputIsDown, true);
        EXPECT_EQ(control.attack ? heroine->AttackHeld() : heroine->BlockHeld(), true);
        EXPECT_EQ(control.attack ? !heroine->BlockHeld() : !heroine->AttackHeld(), true) << "the other input stays up";
        EXPECT_EQ(heroine->attacksStarted, attacks + (control.attack ? 1 : 0));
        // No new event is sent during these frames, so the hold has to last on the earlier press
        // alone.
        StepFrames(10);
        EXPECT_EQ(control.attack ? heroine->AttackHeld() : heroine->BlockHeld(), true) << "held while down";
        control.press(false);
        // Both inputs are checked after the release, which also shows that the next control starts
        // with nothing held.
        EXPECT_FALSE(BTutorialManager::AttackInputPressed);
        EXPECT_FALSE(BTutorialManager::BlockInputIsDown);
        EXPECT_FALSE(heroine->AttackHeld());
        EXPECT_FALSE(heroine->BlockHeld());
    }
}

// No battle is started, so the state is still the navigation that SetUp chose. Direct handler
// calls note InputPressed even there, but here it must stay false: keys and clicks outside battle
// have to be stopped before they reach those handlers.
TEST_F(BPlayerInputTest, KeysAndClicksDoNothingOutsideBattle) {
    heroine = &AddAgent(true, "Heroine");
    StepFrames(1);
    KeyTo(Key::J, true);
    KeyTo(Key::K, true);
    Pointer(PointerEvent::Type::Down, OpenGround, 0);
    Pointer(PointerEvent::Type::Down, OpenGround, 1);
    EXPECT_FALSE(BTutorialManager::InputPressed);
    EXPECT_FALSE(BTutorialManager::AttackInputPressed);
    EXPECT_FALSE(BTutorialManager::BlockInputIsDown);
    EXPECT_FALSE(heroine->AttackHeld());
    EXPECT_FALSE(heroine->BlockHeld());
}

TEST_F(BPlayerInputTest, OnScreenButtonsPressOnDownAndReleaseOnUpOrExit) {
    StartBattle();
    // Taken after StartBattle, when the slide to the battle layout has ended; centres read during
    // the slide would no longer match the buttons.
    const Vec2 attackAt = ScreenCentre(*input->attackButton.Get());
    const Vec2 blockAt = ScreenCentre(*input->blockButton.Get());

    // A click on the attack button is one attack, not also the click of the scene behind it.
    Pointer(PointerEvent::Type::Down, attackAt);
    EXPECT_TRUE(heroine->AttackHeld());
    // The recording fighter is ready again at once, so a click that also reached the scene behind
    // the button would show up here as 2.
    EXPECT_EQ(heroine->attacksStarted, 1);
    Pointer(PointerEvent::Type::Up, attackAt);
    EXPECT_FALSE(heroine->AttackHeld());
    EXPECT_EQ(heroine->attacksStarted, 1);

    // The block button's click blocks and does not attack.
    Pointer(PointerEvent::Type::Down, blockAt);
    EXPECT_TRUE(heroine->BlockHeld());
    EXPECT_FALSE(heroine->AttackHeld());
    EXPECT_EQ(heroine->attacksStarted, 1);
    // Sliding off the held button lets go of the block.
    Pointer(PointerEvent::Type::Move, OpenGround);
    EXPECT_FALSE(heroine->BlockHeld());
    EXPECT_FALSE(BTutorialManager::BlockInputIsDown);
    Pointer(PointerEvent::Type::Up, OpenGround);
    EXPECT_FALSE(heroine->BlockHeld());
    // Neither sliding off nor the late release over open ground counts as a click on the scene, so
    // the total is still the one attack from the attack button.
    EXPECT_EQ(heroine->attacksStarted, 1);
}

TEST_F(BPlayerInputTest, SwitchedOffButtonsIgnoreNewPressesButStillDeliverTheRelease) {
    StartBattle();
    input->DisableAttackButton();
    input->DisableBlockButton();
    KeyTo(Key::J, true);
    KeyTo(Key::K, true);
    Pointer(PointerEvent::Type::Down, ScreenCentre(*input->attackButton.Get()));
    EXPECT_FALSE(heroine->AttackHeld());
    EXPECT_FALSE(heroine->BlockHeld());
    EXPECT_EQ(heroine->attacksStarted, 0);
    // Lets go of everything while the buttons are still off, so that the K press further down is a
    // fresh one and not a key already held.
    KeyTo(Key::J, false);
    KeyTo(Key::K, false);
    Pointer(PointerEvent::Type::Up, ScreenCentre(*input->attackButton.Get()));

    // A hold that began while the buttons were on ends when the key comes up, even if the
    // buttons were switched off meanwhile (a stun).
    input->EnableAttackButton();
    input->EnableBlockButton();
    KeyTo(Key::K, true);
    ASSERT_TRUE(heroine->BlockHeld());
    input->DisableBlockButton();
    // The release has to get through although the button is off; if it were ignored like a new
    // press, the heroine would go on blocking after the key came up.
    KeyTo(Key::K, false);
    EXPECT_FALSE(heroine->BlockHeld());
    EXPECT_FALSE(BTutorialManager::BlockInputIsDown);
}

TEST_F(BPlayerInputTest, LayoutFollowsTheBattle) {
    // Distances are read from the HUD itself, so the test does not depend on its exact sizes. The
    // battle depth comes from the group's first child, not from the group.
    const float navHeight = Group(input->navOnlyHUD).GetRect().height;
    const float battleDepth =
        Group(input->battleOnlyHUD).transform().GetChild(0)->gameObject().GetComponent<engine::RectTransform>()->GetRect().height;
    ASSERT_GT(navHeight, 0.0f);
    ASSERT_GT(battleDepth, 0.0f);
    // The navigation layout before anything happened.
    EXPECT_FLOAT_EQ(Y(input->navOnlyHUD), 0.0f);
    // Groups rest at 0 when shown. With a navigation height of 100 and a battle depth of 200,
    // going to battle moves the first group from 0 to 100 and the second from -200 to 0.
    EXPECT_FLOAT_EQ(Y(input->battleOnlyHUD), -battleDepth);

    heroine = &AddAgent(true, "Heroine");
    StepFrames(1);
    // Started by hand, because the StartBattle helper steps 1.1 seconds and would miss the slide
    // that the next checks want to catch part of the way.
    BattleManager::StartBattle(false);
    StepFrames(3);
    EXPECT_NE(Y(input->navOnlyHUD), 0.0f) << "slides, not jumps";
    EXPECT_NE(Y(input->navOnlyHUD), navHeight);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Y(input->navOnlyHUD), navHeight);
    EXPECT_FLOAT_EQ(Y(input->battleOnlyHUD), 0.0f);

    // The argument chooses between a jump (true) and a slide (false).
    input->SwitchToNavUI(false);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Y(input->navOnlyHUD), 0.0f);
    EXPECT_FLOAT_EQ(Y(input->battleOnlyHUD), -battleDepth);

    // A jump replaces a slide still running: the last call decides where the groups rest.
    input->SwitchToBattleUI(false);
    StepFrames(2);
    input->SwitchToNavUI(true);
    EXPECT_FLOAT_EQ(Y(input->navOnlyHUD), 0.0f);
    // Long enough for the replaced slide to have finished. Had it survived the jump, it would have
    // carried the navigation group away from 0 by now.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Y(input->navOnlyHUD), 0.0f);
    EXPECT_FLOAT_EQ(Y(input->battleOnlyHUD), -battleDepth);
}

TEST_F(BPlayerInputTest, ReducedLayoutHidesTheRowsAndFadesTheEnemyHealthDisplay) {
    StartBattle();
    // The recording fighter has no health display, so a small one is built under it with one image
    // and one text.
    engine::GameObject* healthCanvas = world->CreateObject("Health Canvas", &enemy->transform());
    healthCanvas->AddComponent<engine::Canvas>()->renderMode = engine::CanvasRenderMode::WorldSpace;
    auto* bar = world->CreateObject("Bar", &healthCanvas->transform())->AddComponent<engine::UIImage>();
    engine::GameObject* labelObject = world->CreateObject("Label", &healthCanvas->transform());
    auto* label = labelObject->AddComponent<engine::UIText>();
    // Differs from the image's full alpha, so the checks at the end can tell that each part gets
    // back its own value and not a common 1.
    label->color.a = 0.6f;
    labelObject->SetActive(false);
    StepFrames(1);

    input->SwitchToSuperUI();
    StepFrames(3);
    // Asked again mid-fade, the alpha to come back to is still the original one.
    input->SwitchToSuperUI();
    StepSeconds(0.25);
    // Wholly: the counters that hang below the top row go with it.
    EXPECT_TRUE(OutOfSight(input->topButtonGroup, true));
    EXPECT_TRUE(OutOfSight(input->bottomButonGroup, false));
    EXPECT_FLOAT_EQ(bar->color.a, 0.0f);
    EXPECT_FLOAT_EQ(label->color.a, 0.0f) << "hidden parts of the display fade too";
    // One entry for the bar and one for the label: asking twice added none.
    EXPECT_EQ(input->uiAlphaMapping.size(), 2u);
    // The battle controls are not part of the reduced layout.
    EXPECT_FLOAT_EQ(Y(input->battleOnlyHUD), 0.0f);

    input->SwitchFromSuperUI();
    // The stored alphas are given up as soon as the way back starts, while the fade itself still
    // needs time to finish.
    EXPECT_TRUE(input->uiAlphaMapping.empty());
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Y(input->topButtonGroup), 0.0f);
    EXPECT_FLOAT_EQ(Y(input->bottomButonGroup), 0.0f);
    EXPECT_FLOAT_EQ(bar->color.a, 1.0f);
    EXPECT_FLOAT_EQ(label->color.a, 0.6f);
}

TEST_F(BPlayerInputTest, ReducedLayoutWithoutAnEnemyHealthDisplayOnlySlidesTheRows) {
    // The first pass has no enemy at all; the second has one without a health canvas. Both must
    // leave the alpha map empty.
    for (const bool withEnemy : {false, true}) {
        SCOPED_TRACE(withEnemy ? "enemy without a health display" : "no enemy");
        StartBattle(withEnemy);
        input->SwitchToSuperUI();
        StepSeconds(0.25);
        EXPECT_TRUE(OutOfSight(input->topButtonGroup, true));
        EXPECT_TRUE(OutOfSight(input->bottomButonGroup, false));
        EXPECT_TRUE(input->uiAlphaMapping.empty());
        input->SwitchFromSuperUI();
        StepSeconds(0.25);
        EXPECT_FLOAT_EQ(Y(input->topButtonGroup), 0.0f);
        BattleManager::StartNavigation();
        // The fighters are removed so that the next pass starts its battle with new ones. The
        // enemy is null in the first pass, hence the check, and it is cleared afterwards because
        // StartBattle writes that pointer only when it adds an enemy.
        world->Destroy(&heroine->gameObject());
        if (enemy) world->Destroy(&enemy->gameObject());
        enemy = nullptr;
        StepFrames(60);
    }
}

TEST_F(BPlayerInputTest, BackKeyOpensThePauseOverlayOnlyWhenNothingElseHoldsIt) {
    // False both when there is no pause overlay and when there is one that is switched off.
    const auto opened = [] {
        const game::BPauseOverlay* pause = game::BPauseOverlay::Instance();
        return pause && pause->gameObject().ActiveSelf();
    };
    engine::GameObject* overlay = world->CreateObject("Some Overlay");
    overlay->AddComponent<OpenOverlay>();
    overlay->SetActive(false);
    // Each row after the first changes exactly one condition of the free case, so a failure points
    // at the condition that was not respected. The hooked field says whether a pause overlay
    // exists.
    const struct {
        const char* name;
        bool hooked;
        bool paused;
        bool allowed;
        bool overlayOpen;
        bool opens;
    } cases[] = {{"free", true, false, true, false, true},
                 {"no pause overlay in the scene", false, false, true, false, false},
                 {"already paused", true, true, true, false, false},
                 {"the tutorial forbids pausing", true, false, false, false, false},
                 {"an overlay is open", true, false, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::BPauseOverlay::IsPaused = c.paused;
        // Brings the scene to what the row asks for: the second row destroys the overlay the first
        // one used, the third makes a new one, and the last two keep it.
        if (game::BPauseOverlay* pause = game::BPauseOverlay::Instance(); pause && !c.hooked)
            world->Destroy(&pause->gameObject());
        if (c.hooked && !game::BPauseOverlay::Instance())
            world->CreateObject("Pause Overlay")->AddComponent<game::BPauseOverlay>();
        BTutorialManager::AllowedToPause = c.allowed;
        overlay->SetActive(c.overlayOpen);
        StepFrames(1);
        KeyTo(Key::Escape, true);
        KeyTo(Key::Escape, false);
        EXPECT_EQ(opened(), c.opens);
        // Closed again so that an overlay opened by one row is not taken for the result of the
        // next.
        if (opened()) game::BPauseOverlay::Instance()->gameObject().SetActive(false);
    }
}

TEST_F(BPlayerInputTest, TheLatestHudIsTheInstanceAndTheFirstGoingLeavesTheSecond) {
    // A second HUD takes over; the first one going leaves the second in place.
    engine::GameObject* second = engine::Templates::Instantiate(content::BattleHudPath);
    BPlayerInput* secondInput = second->GetComponent<BPlayerInput>();
    EXPECT_EQ(BPlayerInput::Instance(), secondInput);
    world->Destroy(hud);
    StepFrames(1);
    EXPECT_EQ(BPlayerInput::Instance(), secondInput);

    // When the current HUD goes with no newer one in its place, the instance becomes null, so
    // callers have to be ready for that.
    world->Destroy(second);
    StepFrames(1);
    EXPECT_EQ(BPlayerInput::Instance(), nullptr);
}

TEST_F(BPlayerInputTest, DestroyedMidSlideMidPulseAndMidGiftDelayLeavesNothingRunning) {
    // Starts a slide, a label pulse and a half-second wait, then destroys the HUD two frames in.
    // The full second stepped afterwards runs past the end of the wait, when anything left over
    // would reach for destroyed objects.
    input->SwitchToBattleUI(false);
    input->SetAttackTextForAura();
    input->DisableHUDForGiftOverlay(true, 0.5f);
    StepFrames(2);
    world->Destroy(hud);
    StepSeconds(1.0);
    EXPECT_EQ(BPlayerInput::Instance(), nullptr);
}

TEST_F(BPlayerInputTest, GiftOverlayHidesTheGroupsAndBringsThemBackAfterItsDelay) {
    auto shown = [this] {
        return std::vector<bool>{input->navOnlyHUD->gameObject().ActiveSelf(), input->battleOnlyHUD->gameObject().ActiveSelf(),
                                 input->topButtonGroup->gameObject().ActiveSelf()};
    };
    input->DisableHUDForGiftOverlay(true, 0.0f);
    EXPECT_EQ(shown(), std::vector<bool>({false, false, false})) << "at once without a delay";
    // The bottom row is not among the groups hidden for the gift overlay, which is why the lambda
    // leaves it out.
    EXPECT_TRUE(input->bottomButonGroup->gameObject().ActiveSelf());

    input->DisableHUDForGiftOverlay(false, 0.3f);
    // Stops short of the 0.3 second delay, so the groups must still be hidden; the further 0.1
    // makes 0.35 and brings them back.
    StepSeconds(0.25);
    EXPECT_EQ(shown(), std::vector<bool>({false, false, false}));
    StepSeconds(0.1);
    EXPECT_EQ(shown(), std::vector<bool>({true, true, true}));

    // The delay is real time: a frozen game does not keep the HUD hidden.
    engine::Time::SetTimeScale(0.0f);
    input->DisableHUDForGiftOverlay(true, 0.2f);
    StepSeconds(0.25);
    // Time runs again before the next steps. The hide asked for during the freeze must already
    // have happened, as 0.25 real seconds are more than its 0.2.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(shown(), std::vector<bool>({false, false, false}));

    // A newer call replaces one still waiting.
    input->DisableHUDForGiftOverlay(false, 0.2f);
    input->DisableHUDForGiftOverlay(true, 0.0f);
    // Steps past the 0.2 seconds of the replaced call; if that were still waiting, it would show
    // the groups again here.
    StepSeconds(0.3);
    EXPECT_EQ(shown(), std::vector<bool>({false, false, false}));
}

TEST_F(BPlayerInputTest, AuraShowsAPulsingLabelOverTheGlow) {
    engine::UIText& label = *input->attackText.Get();
    engine::GameObject& glow = input->attackGlow->gameObject();
    EXPECT_EQ(label.text, "Attack");
    EXPECT_FALSE(glow.ActiveSelf());

    input->SetAttackTextForAura();
    EXPECT_EQ(label.text, "Aura!");
    EXPECT_TRUE(glow.ActiveSelf());
    // The start values sit at the wrong ends on purpose, so that the frames measured below replace
    // them.
    float largest = 1.0f;
    float smallest = 2.0f;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        largest = std::max(largest, label.transform().localScale.x);
        smallest = std::min(smallest, label.transform().localScale.x);
    }
    // The scale is sampled once a frame and can miss the exact peak, so a small tolerance is
    // allowed.
    EXPECT_NEAR(largest, BPlayerInput::AuraPulseScale, 0.002f);
    EXPECT_LT(smallest, 1.01f) << "back and forth";
    EXPECT_TRUE(input->textTween.IsActive());

    // Asked again, the old pulse ends (label back to scale 1) and a new one starts over a shown glow.
    const engine::TweenHandle old = input->textTween;
    input->SetAttackTextForAura();
    EXPECT_FALSE(old.IsActive());
    EXPECT_FLOAT_EQ(label.transform().localScale.x, 1.0f);
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_TRUE(input->textTween.IsActive());
}

TEST_F(BPlayerInputTest, PointerAnchorsSitAtTheirWidgets) {
    const engine::Camera2D& camera = *engine::Camera2D::Main();
    // The anchors are given in world space and the widgets lie in screen space, so the widget
    // centres are converted before they are compared.
    auto worldOf = [&camera](const engine::Component& _widget) { return camera.ScreenToWorld(ScreenCentre(_widget)); };

    // The stamina hand points at the bar's end, wherever the heroine's stamina puts it.
    engine::Slider& stamina = *world->Find("Health UI")->transform().GetChild(1)->gameObject().GetComponent<engine::Slider>();
    const Vec2 before = input->StaminaBarPosition();
    EXPECT_GT(before.x, worldOf(stamina).x);
    EXPECT_NEAR(before.y, worldOf(stamina).y, 1.0f);
    // The end must move by the full 200. A bar that grew from its middle, or an anchor tied to the
    // bar's centre, would give 100.
    stamina.gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x += 200.0f;
    EXPECT_NEAR(input->StaminaBarPosition().x, before.x + 200.0f, 0.5f);

    // The swap hand just below the heroine portrait, the timer hand right of the timer's pill.
    const Vec2 swapButton = worldOf(*game::BGirlPortraitHUD::Instance());
    EXPECT_NEAR(input->CharacterSwapPosition().x, swapButton.x, 1.0f);
    EXPECT_LT(input->CharacterSwapPosition().y, swapButton.y);
    // Only one axis of each converted point is compared, so the other coordinate is simply 0.
    EXPECT_NEAR(input->TimerPosition().y, camera.ScreenToWorld({0.0f, 80.0f}).y, 1.0f);
    EXPECT_GT(input->TimerPosition().x, camera.ScreenToWorld({410.0f, 0.0f}).x);
}

TEST_F(BPlayerInputTest, HeroineSwitchOpensTheMidBattleSwitchOrThePicker) {
    content::RegisterUiContent();
    engine::Templates::Instantiate(game::BGirlSelectOverlay::TemplatePath);
    game::BGirlSelectOverlay& picker = *game::BGirlSelectOverlay::Instance();
    // Navigation: the picker as a later visit with its close button, the pick left to it.
    input->LaunchGirlSelectOverlay();
    ASSERT_TRUE(picker.gameObject().ActiveSelf());
    EXPECT_FALSE(picker.IsFirstTime());
    EXPECT_TRUE(picker.closeButton->ActiveSelf());
    EXPECT_FALSE(picker.CallerWillCallSetActiveGirl);
    EXPECT_FALSE(picker.CallerWillCloseOverlay);
    // The picker is closed by hand and the state set back to navigation, so the loop below starts
    // from a closed picker whatever the first launch changed.
    picker.gameObject().SetActive(false);
    BattleManager::StartNavigation();

    // States between navigation and battle open nothing.
    for (const GameState state : {GameState::PreBattle, GameState::PostBattle, GameState::CharacterSwap, GameState::Limbo}) {
        SCOPED_TRACE(static_cast<int>(state));
        BattleManager::SetCurrentGameState(state);
        input->LaunchGirlSelectOverlay();
        EXPECT_FALSE(picker.gameObject().ActiveSelf());
    }

    // Battle: the state machine's mid-battle switch.
    StartBattle();
    input->LaunchGirlSelectOverlay();
    // The mid-battle switch leaves Battle for a locked Limbo, unlike the navigation launch, where
    // choosing the heroine is left to the picker.
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Limbo);
    EXPECT_TRUE(BattleManager::IsStateLocked());
    ASSERT_TRUE(picker.gameObject().ActiveSelf());
    EXPECT_TRUE(picker.CallerWillCallSetActiveGirl) << "the state machine sets the pick";
    EXPECT_FALSE(picker.CallerWillCloseOverlay);
}

TEST_F(BPlayerInputTest, HealthUiHasTheBarsTheHeroineLooksFor) {
    engine::GameObject* ui = world->Find("Health UI");
    ASSERT_NE(ui, nullptr);
    // The bars are found by child position, health first and stamina second, so reordering the
    // children of this object breaks the lookup. Each bar must also hold another slider as its
    // second child.
    for (int bar = 0; bar < 2; ++bar) {
        SCOPED_TRACE(bar);
        engine::GameObject& slider = ui->transform().GetChild(bar)->gameObject();
        ASSERT_NE(slider.GetComponent<engine::Slider>(), nullptr);
        EXPECT_FALSE(slider.GetComponent<engine::Slider>()->interactable) << "bars cannot be dragged";
        ASSERT_GT(slider.transform().ChildCount(), 1);
        EXPECT_NE(slider.transform().GetChild(1)->gameObject().GetComponent<engine::Slider>(), nullptr);
    }
    engine::Transform* fillArea = ui->transform().GetChild(0)->Find("Fill Area");
    ASSERT_NE(fillArea, nullptr);
    engine::Transform& fill = *fillArea->GetChild(0);
    ASSERT_EQ(fill.ChildCount(), 3);
    EXPECT_TRUE(fill.GetChild(2)->gameObject().ActiveSelf());

    // The health bar's value drives its fill.
    engine::Slider& health = *ui->transform().GetChild(0)->gameObject().GetComponent<engine::Slider>();
    health.SetValue(0.5f);
    // The fill area's width stands for a full bar: at 400 wide, a value of 0.5 must give a fill of
    // 200, give or take half a unit.
    const float full = fillArea->gameObject().GetComponent<engine::RectTransform>()->GetRect().width;
    EXPECT_NEAR(fill.gameObject().GetComponent<engine::RectTransform>()->GetRect().width, full * 0.5f, 0.5f);
}

}  // namespace
