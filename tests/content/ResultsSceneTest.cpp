// The end of a run in the real gameplay scene, played with taps as a player would: the run runs
// out, the results show, the free gift is taken and opened, and play again starts a new run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BPlayerInput.h"
#include "game/battle/BScoreTick.h"
#include "game/core/PlayerManager.h"
#include "game/core/BTimerHUD.h"
#include "game/core/SaveLoadManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/world/BWorldMapDragger.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ShippedTexts.h"

namespace {

using game::BGiftOverlay;
using game::BResultsOverlay;
using game::PlayerManager;

class ResultsSceneTest : public ::testing::Test, public testing_support::HeadlessGame {
protected:
    // A returning player: Corabel chosen, the tutorial done, on the island.
    void SetUp() override {
        PlayerManager::UnlockGirl(game::Alien::Cinderjack);
        PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
        game::BTutorialManager::InTutorial = false;
        game::SaveLoadManager::Save();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Gameplay"));
        Step(2.0);
    }
    // The texts outlive every label that listens to them.
    void TearDown() override { world.reset(); }

    // Steps until _done holds, for at most _seconds; false when it never did.
    bool StepUntil(const std::function<bool()>& _done, double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_done()) return true;
            StepFrame();
        }
        return _done();
    }
    void StepFrames(int _count) {
        for (int frame = 0; frame < _count; ++frame) StepFrame();
    }
    void Tap(const engine::Component& _on) {
        const engine::Vec2 at = _on.gameObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, at});
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, at});
        StepFrame();
    }
    // Into the first room, which starts the run's clock; then the run plays itself out.
    bool PlayToTheResults() {
        for (int press = 0; press < 20 && game::BTimerHUD::timer == game::DesignValues::TimerValues::TotalTime; ++press) {
            engine::Input::PushKey(engine::Key::Right, true);
            StepFrame();
            engine::Input::PushKey(engine::Key::Right, false);
            Step(0.5);
        }
        return StepUntil(ResultsShowing, 200.0);
    }
    static bool ResultsShowing() {
        const BResultsOverlay* results = BResultsOverlay::Instance();
        return results && results->gameObject().ActiveInHierarchy();
    }
    // The gold in the stored save.
    std::uint32_t StoredGold() const {
        const engine::Expected<game::SaveLoadManager> stored = game::SaveLoadManager::ReadStored(store);
        std::uint32_t gold = 0;
        if (stored && stored.Value().playerData)
            PlayerManager::VisitPersisted(*stored.Value().playerData, [&gold](std::string_view _name, const auto& _member) {
                if constexpr (std::is_same_v<std::decay_t<decltype(_member)>, std::uint32_t>)
                    if (_name == "goldCount") gold = _member;
            });
        return gold;
    }

    testing_support::ShippedTexts texts;
};

TEST_F(ResultsSceneTest, ALostRunShowsItsResultsTakesTheFreeGiftAndPlaysAgain) {
    ASSERT_TRUE(PlayToTheResults()) << "the run never ended in its results";
    BResultsOverlay& results = *BResultsOverlay::Instance();
    const std::uint32_t score = PlayerManager::CurrentScore();
    ASSERT_GT(score, 0u);
    const std::int64_t rounds = PlayerManager::RoundsPlayed();

    ASSERT_TRUE(StepUntil([] { return !BResultsOverlay::FreezeBackButton; }, 5.0)) << "the intro never ended";
    EXPECT_EQ(results.LevelLabel()->text, "1");
    EXPECT_GT(PlayerManager::XP(), 0);
    EXPECT_EQ(PlayerManager::BestScore(), score);
    EXPECT_EQ(results.bestScoreTicker->scoreText->text, "Score " + std::to_string(score) + "\nBest " + std::to_string(score));
    EXPECT_FALSE(results.watchAd->gameObject().ActiveSelf()) << "offline, no advert is offered";
    // The experience bar fills towards the run's share of the next level.
    ASSERT_TRUE(StepUntil([&] { return !results.LevelUpPlaying(); }, 5.0));
    StepFrames(70);
    EXPECT_NEAR(results.sliderImage->fillAmount,
                static_cast<float>(PlayerManager::XP()) / static_cast<float>(PlayerManager::GetTargetXP(PlayerManager::PowerLevel())), 0.01f);

    // The free gift, tapped: the chest drops over the screen and the HUD makes room for it.
    const std::uint32_t gold = PlayerManager::GoldCount();
    Tap(*results.freeGift);
    BGiftOverlay* gift = world->FindObjectOfType<BGiftOverlay>();
    ASSERT_NE(gift, nullptr);
    StepFrames(2);
    EXPECT_FALSE(game::BPlayerInput::Instance()->topButtonGroup->gameObject().ActiveSelf());
    ASSERT_TRUE(StepUntil([gift] { return gift->AnimatedIn(); }, 2.0));
    Tap(*gift->openChestButton);
    ASSERT_TRUE(StepUntil([gift] { return gift->continueButton->gameObject().ActiveSelf() && gift->HasGranted(); }, 3.0));
    Step(0.5);
    const std::uint32_t won = PlayerManager::GoldCount() - gold;
    EXPECT_TRUE(won == 50 || won == 100 || won == 200) << won;
    EXPECT_EQ(StoredGold(), PlayerManager::GoldCount()) << "the gift is saved when it is paid";
    Tap(*gift->continueButton);
    ASSERT_TRUE(StepUntil([this] { return !world->FindObjectOfType<BGiftOverlay>(); }, 2.0));
    Step(0.5);
    EXPECT_TRUE(game::BPlayerInput::Instance()->topButtonGroup->gameObject().ActiveSelf());
    EXPECT_FALSE(BResultsOverlay::FreezeBackButton);

    // Play again: a new run on a new island, the finished round counted and saved.
    Tap(*results.playButton);
    ASSERT_TRUE(StepUntil([] { return BResultsOverlay::Instance() && !ResultsShowing() && game::BWorldMapDragger::Instance(); }, 5.0));
    EXPECT_EQ(PlayerManager::RoundsPlayed(), rounds + 1);
    EXPECT_EQ(PlayerManager::CurrentScore(), 0u);
    EXPECT_EQ(PlayerManager::GoldCount(), gold + won);
}

TEST_F(ResultsSceneTest, TheWorkbenchExitLeadsToTheWorkbenchAndOnBackToTheTitle) {
    ASSERT_TRUE(PlayToTheResults());
    ASSERT_TRUE(StepUntil([] { return !BResultsOverlay::FreezeBackButton; }, 5.0));
    Tap(*BResultsOverlay::Instance()->upgradeButton);
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Upgrade"; }, 5.0));
    Step(1.0);
    const game::BUpgradeOverlay* workbench = game::BUpgradeOverlay::Instance();
    ASSERT_NE(workbench, nullptr);
    ASSERT_NE(workbench->titleButton.Get(), nullptr);
    Tap(*workbench->titleButton);
    EXPECT_TRUE(StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Title"; }, 5.0));
}

}  // namespace
