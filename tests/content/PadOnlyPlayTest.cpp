// A new player with a gamepad only, its events going through SDL and the window host's mapper:
// from the first start through the boot, the title, the tutorial's first play and the runs to the
// results, then the workbench (a purchase, its dialog answered with the pad), pause and back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BBaseOverlay.h"
#include "game/ui/BPauseOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/BGiftOverlay.h"
#include "game/workbench/BSingleStatUpgrade.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/world/BLootable.h"
#include "game/world/BWorldMapDragger.h"
#include "platform/sdl/SdlEventMapper.h"
#include "tests/content/MenuScene.h"
#include "tests/support/VirtualGamepad.h"

namespace {

using testing_support::VirtualGamepad;
using Ask = game::BTutorialManager::Ask;

class PadOnlyPlayTest : public testing_support::MenuScene {
protected:
    void Frame() {
        VirtualGamepad::Pump(mapper);
        StepFrame();
    }
    void Frames(double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) Frame();
    }
    bool FramesUntil(const std::function<bool()>& _done, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_done()) return true;
            Frame();
        }
        return _done();
    }
    void Hold(SDL_GameControllerButton _button, bool _down) {
        pad.Press(_button, _down);
        Frame();
    }
    void Tap(SDL_GameControllerButton _button) {
        Hold(_button, true);
        Hold(_button, false);
    }
    engine::FocusNavigator& Navigator() { return world->System<engine::FocusNavigator>(); }
    engine::Button* Focused() { return Navigator().Focused(); }

    // Walks the focus to the button with the d-pad, as a player looking at the screen would:
    // towards it along the longer of the two distances, and along the other one when a press did
    // not bring the focus closer. False when it cannot get there.
    bool FocusOn(const engine::GameObject& _target) {
        const auto centre = [](const engine::GameObject& _o) { return _o.GetComponent<engine::RectTransform>()->GetScreenRect().Center(); };
        float last = -1.0f;
        bool otherAxis = false;
        for (int press = 0; press < 24; ++press) {
            engine::Button* focused = Focused();
            if (focused && &focused->gameObject() == &_target) return true;
            if (!focused) {
                Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
                continue;
            }
            const engine::Vec2 d = centre(_target) - centre(focused->gameObject());
            const float distance = std::fabs(d.x) + std::fabs(d.y);
            if (last >= 0.0f && distance >= last) otherAxis = !otherAxis;
            last = distance;
            const bool vertical = (std::fabs(d.y) > std::fabs(d.x)) != otherAxis;
            if (vertical) Tap(d.y > 0.0f ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP);
            else Tap(d.x > 0.0f ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        }
        engine::Button* focused = Focused();
        return focused && &focused->gameObject() == &_target;
    }

    // One moment of a pad player on the island: does what the tutorial asks, fights, takes the
    // loot and walks on; a dialog or the heroine picker gets the south button.
    void PlayAMoment() {
        const Ask ask = game::BTutorialManager::Asking();
        if (ask != Ask::HoldAttack && attackHeld) attackHeld = (Hold(SDL_CONTROLLER_BUTTON_A, false), false);
        // A block asked for is held until the blow has landed.
        if (ask != Ask::Block && blockHeld && --blockFrames <= 0) blockHeld = (Hold(SDL_CONTROLLER_BUTTON_B, false), false);
        switch (ask) {
            case Ask::Read: Frames(0.2); return;
            case Ask::HoldAttack:
                if (!attackHeld) attackHeld = (Hold(SDL_CONTROLLER_BUTTON_A, true), true);
                Frame();
                return;
            case Ask::Block:
                if (!blockHeld) blockHeld = (Hold(SDL_CONTROLLER_BUTTON_B, true), true);
                blockFrames = 8;
                Frame();
                return;
            case Ask::SwapHeroine: Tap(SDL_CONTROLLER_BUTTON_Y); break;
            case Ask::MoveOn: Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); break;
            default:
                // In a menu the south button presses the focused button; in a battle it strikes;
                // between battles it takes the loot, and with nothing left d-pad right walks on.
                if (!game::BBaseOverlay::AnyOpen() && game::BattleManager::InNavigation() && !SomethingToTake())
                    Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
                else
                    Tap(SDL_CONTROLLER_BUTTON_A);
                break;
        }
        Frames(0.25);
    }
    bool SomethingToTake() const {
        for (const game::BLootable* body : world->FindObjectsOfType<game::BLootable>())
            if (body->IsSparkling()) return true;
        return false;
    }
    std::string State() {
        std::string s = "ask " + std::to_string(static_cast<int>(game::BTutorialManager::Asking()));
        if (auto* t = game::BTutorialManager::Instance()) s += ", stage " + std::to_string(static_cast<int>(t->CurrentStage()));
        s += game::BPauseOverlay::IsPaused ? ", paused" : "";
        s += ", time scale " + std::to_string(engine::Time::TimeScale());
        s += game::BattleManager::InBattle() ? ", in battle" : game::BattleManager::InNavigation() ? ", navigating" : ", neither";
        s += game::BBaseOverlay::AnyOpen() ? ", an overlay open" : "";
        for (auto* o : world->FindObjectsOfType<game::BBaseOverlay>()) s += " [" + o->gameObject().name + "]";
        s += Focused() ? ", focus on " + Focused()->gameObject().name : ", no focus";
        s += ", progress " + std::to_string(game::PlayerManager::GlobalProgress());
        return s;
    }
    static bool ResultsShown() {
        const game::BResultsOverlay* results = game::BResultsOverlay::Instance();
        return results && results->gameObject().ActiveInHierarchy();
    }

    testing_support::GamepadSubsystem sdl;
    platform::SdlEventMapper mapper;
    VirtualGamepad pad;
    bool attackHeld = false, blockHeld = false;
    int blockFrames = 0;
};

TEST_F(PadOnlyPlayTest, ANewPlayerGoesFromTheFirstStartToTheResultsAndTheWorkbenchWithThePadOnly) {
    ASSERT_TRUE(sdl.ok && pad.Plugged()) << SDL_GetError();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
    // The movie and the splashes skip on the south button; on the agreement the first press
    // shows the focus on Accept and the next accepts.
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (engine::SceneManager::ActiveSceneName() == "Title") return true;
            Tap(SDL_CONTROLLER_BUTTON_A);
            Frames(0.3);
            return false;
        },
        60.0))
        << "stuck in the boot, on " << engine::SceneManager::ActiveSceneName();

    // The title: the focus starts on Play.
    ASSERT_TRUE(FramesUntil(
        [&] {
            Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            return Focused() != nullptr;
        },
        10.0));
    Frames(4.0);
    ASSERT_TRUE(FocusOn(*Object("Play Button"))) << (Focused() ? Focused()->gameObject().name : "none");
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(ReachScene("Gameplay", 10.0));

    // The first play, its lessons and runs, until a run's results show.
    const bool reached = FramesUntil(
        [&] {
            if (ResultsShown()) return true;
            PlayAMoment();
            return false;
        },
        900.0);
    ASSERT_TRUE(reached) << "stuck on the island: " << State();
    EXPECT_FALSE(game::BTutorialManager::InTutorial) << "the first play ended";
    EXPECT_GT(game::PlayerManager::GoldCount(), 0u) << "the pad took loot";

    // The results: the free gift, opened with the pad.
    game::BResultsOverlay* results = game::BResultsOverlay::Instance();
    ASSERT_TRUE(FramesUntil([&] { return !game::BResultsOverlay::FreezeBackButton && !results->LevelUpPlaying(); }, 20.0));
    Frames(1.0);
    const std::uint32_t goldBefore = game::PlayerManager::GoldCount();
    if (results->freeGift->gameObject().ActiveInHierarchy() && !results->FreeGiftCountingDown()) {
        ASSERT_TRUE(FocusOn(results->freeGift->gameObject())) << State();
        Tap(SDL_CONTROLLER_BUTTON_A);
        game::BGiftOverlay* gift = nullptr;
        ASSERT_TRUE(FramesUntil([&] { return (gift = world->FindObjectOfType<game::BGiftOverlay>()) && gift->AnimatedIn(); }, 5.0));
        Frames(0.5);
        EXPECT_EQ(Focused(), gift->openChestButton.Get()) << "the chest has the focus";
        Tap(SDL_CONTROLLER_BUTTON_A);
        ASSERT_TRUE(FramesUntil([&] { return gift->HasGranted() && gift->continueButton->gameObject().ActiveInHierarchy(); }, 5.0));
        Frames(1.0);
        ASSERT_TRUE(FocusOn(gift->continueButton->gameObject())) << State();
        Tap(SDL_CONTROLLER_BUTTON_A);
        ASSERT_TRUE(FramesUntil([&] { return !world->FindObjectOfType<game::BGiftOverlay>(); }, 5.0));
        EXPECT_GT(game::PlayerManager::GoldCount(), goldBefore) << "the gift paid";
        Frames(1.0);
    }

    // On to the workbench.
    ASSERT_TRUE(FocusOn(results->upgradeButton->gameObject())) << State();
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "Upgrade"; }, 10.0));
    Frames(2.0);

    // A purchase on the heroine's tab, its dialog answered with the pad.
    game::BUpgradeOverlay* bench = game::BUpgradeOverlay::Instance();
    ASSERT_NE(bench, nullptr);
    ASSERT_TRUE(FocusOn(bench->alienTab->gameObject())) << State();
    Tap(SDL_CONTROLLER_BUTTON_A);
    Frames(1.5);
    const std::uint32_t gold = game::PlayerManager::GoldCount();
    engine::Button* buy = nullptr;
    for (game::BSingleStatUpgrade* row : bench->gameObject().GetComponentsInChildren<game::BSingleStatUpgrade>())
        if (!buy && row->addButton && row->addButton->IsInteractable()) buy = row->addButton.Get();
    ASSERT_NE(buy, nullptr) << "something to buy";
    ASSERT_TRUE(FocusOn(buy->gameObject())) << State();
    Tap(SDL_CONTROLLER_BUTTON_A);
    game::BUpgradeConfirm* dialog = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (dialog = game::BUpgradeConfirm::Instance()) && dialog->AcceptsConfirm(); }, 5.0));
    Frames(0.3);
    EXPECT_EQ(Focused(), dialog->confirm.Get()) << "the dialog owns the focus, on its confirm button";
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(FramesUntil([&] { return game::PlayerManager::GoldCount() < gold; }, 5.0)) << "bought";
    ASSERT_TRUE(FramesUntil([&] { return !dialog || !dialog->gameObject().ActiveInHierarchy(); }, 5.0));
    Frames(1.0);
    EXPECT_EQ(Focused(), buy) << "the focus is back on the button that opened the dialog";

    // Play, and in the run the start button pauses; east resumes.
    ASSERT_TRUE(FocusOn(bench->playButton->gameObject())) << State();
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == "Gameplay"; }, 10.0));
    ASSERT_TRUE(FramesUntil([] { return game::BattleManager::InNavigation() || game::BattleManager::InBattle(); }, 20.0));
    Frames(3.0);
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (game::BPauseOverlay::IsPaused) return true;
            Tap(SDL_CONTROLLER_BUTTON_START);
            Frames(0.5);
            return false;
        },
        20.0));
    Frames(1.0);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_EQ(Focused()->gameObject().name, "Resume Button");
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(FramesUntil([] { return !game::BPauseOverlay::IsPaused; }, 3.0)) << "east goes back to the run";
}

// A returning player with two heroines: the lessons after the first play (the heroine switch, the
// timer, the stun, the loot reminder) each take the pad's answer and the runs go on.
TEST_F(PadOnlyPlayTest, TheLaterLessonsTakeThePadsAnswers) {
    ASSERT_TRUE(sdl.ok && pad.Plugged()) << SDL_GetError();
    using game::BTutorialManager;
    BTutorialManager::InTutorial = false;
    BTutorialManager::ShownChargeAttackTutorial = BTutorialManager::ShownCounterAttackTutorial = true;
    game::PlayerManager::UnlockGirl(game::Alien::Cinderjack);
    game::PlayerManager::UnlockGirl(game::Alien::Zipstreak);
    game::PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
    game::SaveLoadManager::Save();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Gameplay"));
    bool swapAsked = false;
    std::string swapHint;
    const bool learnt = FramesUntil(
        [&] {
            if (!swapAsked && BTutorialManager::Asking() == Ask::SwapHeroine) {
                swapAsked = true;
                swapHint = BTutorialManager::Instance()->Visuals().HintText();
            }
            if (BTutorialManager::ShownCharacterSwap && BTutorialManager::ShownTimer && BTutorialManager::ShownStun) return true;
            PlayAMoment();
            return false;
        },
        400.0);
    EXPECT_TRUE(swapAsked);
    EXPECT_TRUE(swapHint.ends_with("(press Y)")) << "a pad player is told the pad's button: " << swapHint;
    EXPECT_TRUE(BTutorialManager::ShownCharacterSwap) << "the north button opened the heroine switch: " << State();
    EXPECT_TRUE(BTutorialManager::ShownTimer) << State();
    EXPECT_TRUE(learnt) << State();
}

}  // namespace
