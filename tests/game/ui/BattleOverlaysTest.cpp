#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/services/FakeRewardedAdService.h"
#include "engine/services/Network.h"
#include "engine/ui/Button.h"
#include "game/app/AdMob.h"
#include "game/app/GameStatics.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/LocalizedText.h"
#include "tests/game/core/BattleTestDoubles.h"
#include "tests/game/ui/OverlayScene.h"

using battle_doubles::FakeCombatant;
using game::Alien;
using game::BattleManager;
using game::GameState;
using game::PlayerManager;

namespace {

// A battle on screen with the real picker, dialog and advert wrapper, online, and an advert ready
// to show.
class BattleOverlaysTest : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        game::GameStatics::ResetAll();
        engine::RewardedAds::Install(adverts);
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(true));
        PlayerManager::ReplaceInstance(PlayerManager{});
        BattleManager::StartNavigation();
        world->CreateObject("AdMob")->AddComponent<game::AdMob>()->Platforms = {
            {engine::CurrentRuntimePlatform(), "app", "unit"}};
        engine::Templates::Instantiate(game::BGirlSelectOverlay::TemplatePath);
        StepFrames(1);
    }
    void TearDown() override {
        world.reset();
        game::GameStatics::ResetAll();
        engine::RewardedAds::Install(nullptr);
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        OverlayScene::TearDown();
    }

    // The active heroine falls in a battle that is under way.
    void HeroineFalls() {
        heroine = battle_doubles::SpawnCombatant(*world, true, "Heroine");
        battle_doubles::SpawnCombatant(*world, false, "Enemy");
        BattleManager::StartBattle(true);
        ASSERT_EQ(BattleManager::CurrentGameState(), GameState::Battle);
        heroine->dead = true;
        PlayerManager::CinderjackHealth = 0.0f;
        BattleManager::OnCurrentPlayerLeadDied();
    }
    template <class Done>
    bool StepUntil(Done&& _done, double _seconds) {
        for (int i = 0; i < static_cast<int>(_seconds * 60.0) && !_done(); ++i) StepFrames(1);
        return _done();
    }

    std::shared_ptr<engine::FakeRewardedAdService> adverts = std::make_shared<engine::FakeRewardedAdService>();
    FakeCombatant* heroine = nullptr;
};

TEST_F(BattleOverlaysTest, FinalDefeatOffersTheReviveDialogAndAWatchedAdvertRevivesTheHeroine) {
    PlayerManager::UnlockGirl(Alien::Cinderjack);
    PlayerManager::SetActiveGirl(Alien::Cinderjack);
    BattleManager::RoundsSinceLastReviveOpportunity = 1;
    HeroineFalls();
    game::BGenericConfirmOverlay* dialog = nullptr;
    const auto shown = [&] { return (dialog = world->FindObjectOfType<game::BGenericConfirmOverlay>()) != nullptr; };
    ASSERT_TRUE(StepUntil(shown, 2.0));
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Limbo);
    EXPECT_EQ(BattleManager::RoundsSinceLastReviveOpportunity, 0);
    EXPECT_EQ(dialog->header->Term(), "Revive");
    EXPECT_EQ(dialog->body->Term(), "Watch an ad to keep playing");
    EXPECT_EQ(dialog->confirm->gameObject().GetComponentInChildren<game::LocalizedText>()->Term(), "Watch");

    StepSeconds(0.5);
    TapOn(*dialog->confirm);
    ASSERT_TRUE(adverts->IsShowing()) << "confirm shows the rewarded advert";
    EXPECT_TRUE(game::AdMob::isPlaying);
    adverts->Reward();
    StepFrames(3);
    EXPECT_EQ(heroine->revives, 1);
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::PreBattle);
    EXPECT_GE(BattleManager::RoundsSinceLastReviveOpportunity, 2);
    StepSeconds(1.1);
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Battle);
}

TEST_F(BattleOverlaysTest, DecliningTheReviveOrSkippingTheAdvertEndsTheRun) {
    for (const bool decline : {true, false}) {
        SCOPED_TRACE(decline ? "declined" : "advert closed early");
        PlayerManager::ReplaceInstance(PlayerManager{});
        PlayerManager::UnlockGirl(Alien::Cinderjack);
        PlayerManager::SetActiveGirl(Alien::Cinderjack);
        BattleManager::StartNavigation();
        BattleManager::RoundsSinceLastReviveOpportunity = 1;
        HeroineFalls();
        game::BGenericConfirmOverlay* dialog = nullptr;
        const auto shown = [&] { return (dialog = world->FindObjectOfType<game::BGenericConfirmOverlay>()) != nullptr; };
        ASSERT_TRUE(StepUntil(shown, 2.0));
        StepSeconds(0.5);
        TapOn(decline ? *dialog->cancel : *dialog->confirm);
        if (!decline) adverts->Close();
        StepFrames(3);
        EXPECT_EQ(BattleManager::CurrentGameState(), GameState::GameOver);
        EXPECT_EQ(heroine->revives, 0);
        StepSeconds(1.0);
        world->Destroy(&heroine->gameObject());
        world->Destroy(world->Find("Enemy"));
        StepFrames(1);
    }
}

TEST_F(BattleOverlaysTest, HandOverWithTwoOthersAliveOpensThePickerAndResumesTheBattleWithThePick) {
    for (Alien girl : {Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag}) PlayerManager::UnlockGirl(girl);
    PlayerManager::SetActiveGirl(Alien::Cinderjack);
    // The navigation party's part: the heroine's object is replaced when the active one changes.
    const engine::ScopedConnection swap(PlayerManager::HandleCharacterChange, [this](Alien) {
        world->Destroy(&heroine->gameObject());
        world->RunNextFrame([this] { battle_doubles::SpawnCombatant(*world, true, "Next Heroine"); });
    });
    HeroineFalls();
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Limbo);
    game::BGirlSelectOverlay* picker = game::BGirlSelectOverlay::Instance();
    const auto open = [&] { return picker->gameObject().ActiveSelf(); };
    ASSERT_TRUE(StepUntil(open, 1.5));
    EXPECT_FALSE(picker->closeButton->ActiveSelf());
    EXPECT_FALSE(picker->corabel->interactable) << "she has fallen";
    StepSeconds(1.0);

    TapOn(*picker->nimette);
    ASSERT_EQ(picker->Selected, Alien::Zipstreak);
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Limbo);
    const auto preBattle = [] { return BattleManager::CurrentGameState() == GameState::PreBattle; };
    ASSERT_TRUE(StepUntil(preBattle, 2.0));
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Zipstreak);
    StepSeconds(2.0);
    EXPECT_FALSE(open()) << "the picker closed itself after the pick";
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Battle) << "its late close leaves the battle alone";
    EXPECT_EQ(BattleManager::PlayerPartyLead()->gameObject().name, "Next Heroine");
}

}  // namespace
