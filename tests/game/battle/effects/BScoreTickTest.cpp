/*
 * Tests the score label of a results screen: its localised text, the slam played for a new best
 * score, and the handing of its parameters to a callback instead of a label. The fixture installs
 * its own text table and resets the shared player data and time scale around each test. A score
 * component is set up on an inactive object, and activating it fills in the text and decides
 * whether to slam.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/UIText.h"
#include "game/battle/BScoreTick.h"
#include "game/core/PlayerManager.h"
#include "tests/support/WorldFixture.h"

namespace {

using game::PlayerManager;

class BScoreTickTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        PlayerManager::ReplaceInstance(PlayerManager{});
        ASSERT_TRUE(texts.LoadTable(R"({"language": {"code": "en", "name": "English"},
                                        "terms": {"Results/Score": "Score {SCORE} - best {BESTSCORE}"}})",
                                    "test"));
        // Install hands back the table that was active before, which TearDown puts back.
        previous = engine::Localization::Install(&texts);
    }
    void TearDown() override {
        // The world goes first, so its labels are destroyed while the table they use is still
        // installed.
        world.reset();
        engine::Localization::Install(previous);
        engine::Time::SetTimeScale(1.0f);
        PlayerManager::SetCurrentScore(0);
        PlayerManager::ReplaceInstance(PlayerManager{});
    }

    // The results overlay's order: remember the old best, raise it, then show the label.
    game::BScoreTick& ShowResults(std::uint32_t _score, std::uint32_t _oldBest) {
        PlayerManager::SetCurrentScore(_score);
        PlayerManager::SetBestScore(_oldBest);
        engine::GameObject* object = world->CreateObject("Score");
        // Kept inactive until every field is set, because activation is what reads them.
        object->SetActive(false);
        label = object->AddComponent<engine::UIText>();
        auto* tick = object->AddComponent<game::BScoreTick>();
        tick->scoreText = label;
        tick->scoreTerm = "Results/Score";
        tick->delay = 0.5f;
        // Must be taken before the best is raised. With 120 against 90 it holds 90 while the label
        // shows 120 as best; with 40 against 90 both stay 90.
        tick->OldBestScore = static_cast<int>(PlayerManager::BestScore());
        if (_score > _oldBest) PlayerManager::SetBestScore(_score);
        object->SetActive(true);
        return *tick;
    }

    engine::Localization texts;
    engine::Localization* previous = nullptr;
    engine::UIText* label = nullptr;
};

TEST_F(BScoreTickTest, ANewBestSlamsInAfterItsDelayEvenWithTheGameFrozen) {
    game::BScoreTick& tick = ShowResults(120, 90);
    EXPECT_EQ(label->text, "Score 120 - best 120");
    EXPECT_TRUE(tick.IsSlamming());
    engine::Time::SetTimeScale(0.0f);
    // The slam begins after the 0.5 s delay plus one second. This stops a frame short of 1.5 s,
    // and with the time scale at zero only real time can bring it on.
    StepSeconds(1.5 - Frame);
    EXPECT_FLOAT_EQ(tick.transform().localScale.x, 1.0f) << "waits the delay and a second";
    // Crossing the 1.5 s mark makes the label jump to a large, nearly transparent state, from
    // which it shrinks and fades in.
    StepFrames(2);
    EXPECT_GT(tick.transform().localScale.x, 3.5f);
    EXPECT_LT(label->color.a, 0.1f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(tick.transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);
    // Then it shakes and settles where it was.
    StepSeconds(0.6);
    EXPECT_EQ(tick.transform().localPosition, engine::Vec2{});
    EXPECT_FLOAT_EQ(tick.transform().localRotation, 0.0f);
}

TEST_F(BScoreTickTest, NoNewBestNoSlamAndTheLabelFollowsTheLanguage) {
    game::BScoreTick& tick = ShowResults(40, 90);
    EXPECT_EQ(label->text, "Score 40 - best 90");
    StepSeconds(2.5);
    EXPECT_FALSE(tick.IsSlamming());
    EXPECT_FLOAT_EQ(tick.transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(label->color.a, 1.0f);

    ASSERT_TRUE(texts.LoadTable(R"({"language": {"code": "de", "name": "Deutsch"},
                                    "terms": {"Results/Score": "Punkte {SCORE} - Rekord {BESTSCORE}"}})",
                                "test"));
    // No frame is stepped before the check, so the switch itself must rewrite the label, with the
    // same scores.
    texts.SetCurrentLanguage("de");
    EXPECT_EQ(label->text, "Punkte 40 - Rekord 90");
}

TEST_F(BScoreTickTest, ALabelWithItsOwnLocaliserGetsTheParameters) {
    PlayerManager::SetCurrentScore(7);
    PlayerManager::SetBestScore(11);
    engine::GameObject* object = world->CreateObject("Score");
    object->SetActive(false);
    auto* tick = object->AddComponent<game::BScoreTick>();
    std::vector<engine::TermParameters> handed;
    // No scoreText is set here; the callback receives the values as strings keyed by parameter
    // name, once per activation.
    tick->localizationParamsManager = [&handed](const engine::TermParameters& _parameters) { handed.push_back(_parameters); };
    object->SetActive(true);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].at("SCORE"), "7");
    EXPECT_EQ(handed[0].at("BESTSCORE"), "11");
    EXPECT_FALSE(tick->IsSlamming()) << "-1 means no slam";
}

}  // namespace
