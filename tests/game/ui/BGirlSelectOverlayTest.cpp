#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/LocalizedText.h"
#include "tests/game/ui/OverlayScene.h"
#include "tests/support/SaveCountingStore.h"

using game::Alien;
using game::BattleManager;
using game::BGirlSelectOverlay;
using game::GameState;
using game::PlayerManager;

namespace {

// The picker from its template in a scene, with fresh progress, a counted save and a voice line
// per heroine that the test can recognise on the sound objects.
class BGirlSelectOverlayTest : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        store = std::make_unique<testing_support::SaveCountingStore>();
        BattleManager::StartNavigation();
        engine::Templates::Instantiate(BGirlSelectOverlay::TemplatePath);
        overlay = BGirlSelectOverlay::Instance();
        ASSERT_NE(overlay, nullptr);
        overlay->cinderjackSelectedVO = {voice};
        overlay->zipstreakSelectedVO = {voice};
        overlay->voltcragSelectedVO = {voice};
    }
    void TearDown() override {
        store.reset();
        OverlayScene::TearDown();
    }

    // Three heroines unlocked and healed, the first active.
    static void UnlockAll() {
        for (Alien girl : {Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag}) PlayerManager::UnlockGirl(girl);
        PlayerManager::HealAllGirls();
        PlayerManager::SetActiveGirl(Alien::Cinderjack);
    }
    bool Open() const { return overlay->gameObject().ActiveSelf(); }
    int VoiceLines() const {
        int count = 0;
        for (const engine::AudioSource* source : world->FindObjectsOfType<engine::AudioSource>())
            if (source->clip == voice) ++count;
        return count;
    }
    engine::Button& ButtonOf(Alien _girl) const {
        switch (_girl) {
            case Alien::Cinderjack: return *overlay->corabel.Get();
            case Alien::Zipstreak: return *overlay->nimette.Get();
            default: return *overlay->grettal.Get();
        }
    }

    std::shared_ptr<const engine::AudioClip> voice =
        std::make_shared<engine::AudioClip>("cheer", std::vector<std::int16_t>(4410, 100), 44100, 1);
    BGirlSelectOverlay* overlay = nullptr;
    std::unique_ptr<testing_support::SaveCountingStore> store;
};

TEST_F(BGirlSelectOverlayTest, StartsHiddenWithItsPanelShrunkAndItsBackgroundClear) {
    EXPECT_FALSE(Open());
    EXPECT_EQ(overlay->container->transform().localScale.x, 0.0f);
    EXPECT_EQ(overlay->bg->color.a, 0.0f);
}

TEST_F(BGirlSelectOverlayTest, FirstGameOpensOneFrameLaterAndThePickUnlocksHealsAndWaitsForTheCaller) {
    BGirlSelectOverlay::SpawnGirlSelect(true, true);
    overlay->CallerWillCallSetActiveGirl = true;
    overlay->CallerWillCloseOverlay = true;
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::CharacterSwap);
    EXPECT_FALSE(Open()) << "the first-time picker waits a frame";
    StepFrames(1);
    ASSERT_TRUE(Open());
    EXPECT_EQ(overlay->header->Term(), "chooseStartingCharacter");
    EXPECT_EQ(overlay->gameObject().GetComponent<engine::Canvas>()->sortingOrder, BGirlSelectOverlay::FirstTimeSortingOrder);
    EXPECT_FALSE(overlay->closeButton->ActiveSelf());
    StepSeconds(1.0);

    TapOn(ButtonOf(Alien::Zipstreak));
    EXPECT_EQ(overlay->Selected, Alien::Zipstreak);
    EXPECT_TRUE(PlayerManager::IsGirlUnlocked(Alien::Zipstreak));
    EXPECT_GT(PlayerManager::ZipstreakHealth, 0.0f);
    EXPECT_GT(PlayerManager::VoltcragHealth, 0.0f) << "every heroine is healed";
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::None) << "the caller makes her active";
    EXPECT_FALSE(overlay->CallerWillCallSetActiveGirl);
    EXPECT_EQ(store->saves, 0);
    EXPECT_EQ(VoiceLines(), 1);
    for (Alien girl : {Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag}) EXPECT_FALSE(ButtonOf(girl).interactable);

    StepSeconds(2.0);
    EXPECT_TRUE(Open()) << "stays up until the caller closes it";
    overlay->Close(false);
    StepSeconds(1.0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::CharacterSwap) << "a first-time picker sets no state";
}

TEST_F(BGirlSelectOverlayTest, LaterVisitOffersOnlyLivingUnlockedHeroinesAndPulsesTheActiveOne) {
    PlayerManager::UnlockGirl(Alien::Cinderjack);
    PlayerManager::UnlockGirl(Alien::Voltcrag);
    PlayerManager::HealAllGirls();
    PlayerManager::SetActiveGirl(Alien::Cinderjack);
    PlayerManager::VoltcragHealth = 0.0f;
    const engine::Vec2 authoredScale = ButtonOf(Alien::Cinderjack).transform().localScale;

    BGirlSelectOverlay::SpawnGirlSelect(false, false);
    ASSERT_TRUE(Open()) << "opens at once";
    EXPECT_EQ(overlay->header->Term(), "chooseCharacter");
    EXPECT_EQ(overlay->gameObject().GetComponent<engine::Canvas>()->sortingOrder, BGirlSelectOverlay::SortingOrder);
    EXPECT_TRUE(overlay->closeButton->ActiveSelf());
    struct Case {
        Alien girl;
        bool interactable;
        engine::Color picture;
    };
    const Case cases[] = {{Alien::Cinderjack, false, engine::Color::White()},  // active
                          {Alien::Zipstreak, false, engine::Color::Black()},   // locked
                          {Alien::Voltcrag, false, engine::Color::Black()}};   // fallen
    const engine::UIImage* pictures[] = {overlay->corabelImage.Get(), overlay->nimetteImage.Get(), overlay->grettalImage.Get()};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].girl));
        EXPECT_EQ(ButtonOf(cases[i].girl).interactable, cases[i].interactable);
        EXPECT_EQ(pictures[i]->color, cases[i].picture);
    }
    StepSeconds(1.0);
    EXPECT_LT(ButtonOf(Alien::Cinderjack).transform().localScale.x, authoredScale.x) << "the active heroine pulses";
    EXPECT_EQ(ButtonOf(Alien::Zipstreak).transform().localScale, authoredScale);

    PlayerManager::VoltcragHealth = 10.0f;
    overlay->Close(true);
    StepSeconds(1.0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(ButtonOf(Alien::Cinderjack).transform().localScale, authoredScale) << "hiding gives the scales back";
    EXPECT_TRUE(ButtonOf(Alien::Zipstreak).interactable);
    BGirlSelectOverlay::SpawnGirlSelect(false, false);
    EXPECT_TRUE(ButtonOf(Alien::Voltcrag).interactable) << "the rules are read again on every opening";
}

TEST_F(BGirlSelectOverlayTest, VoluntarySwapMakesTheHeroineActiveSavesAndClosesAfterThePunch) {
    UnlockAll();
    BGirlSelectOverlay::SpawnGirlSelect(false, false);
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::CharacterSwap);
    StepSeconds(1.0);
    std::vector<Alien> changes;
    const engine::ScopedConnection watch(PlayerManager::HandleCharacterChange, [&](Alien _girl) { changes.push_back(_girl); });

    TapOn(ButtonOf(Alien::Voltcrag));
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Voltcrag);
    EXPECT_EQ(changes, std::vector<Alien>{Alien::Voltcrag});
    EXPECT_EQ(store->saves, 1);
    EXPECT_EQ(VoiceLines(), 1);
    StepSeconds(0.7);
    EXPECT_FALSE(overlay->IsClosing()) << "the punch plays out first";
    StepSeconds(0.1);
    EXPECT_TRUE(overlay->IsClosing());
    StepSeconds(0.6);
    EXPECT_TRUE(Open()) << "closing takes 0.75 s";
    StepSeconds(0.3);
    EXPECT_FALSE(Open());
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Navigation);
}

TEST_F(BGirlSelectOverlayTest, PickingTheActiveHeroineOnlyCloses) {
    UnlockAll();
    BGirlSelectOverlay::SpawnGirlSelect(false, false);
    StepSeconds(1.0);
    int changes = 0;
    const engine::ScopedConnection watch(PlayerManager::HandleCharacterChange, [&](Alien) { ++changes; });
    overlay->OnSelectCorabel();
    EXPECT_EQ(overlay->Selected, Alien::Cinderjack);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(store->saves, 0);
    StepSeconds(2.0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Cinderjack);
}

TEST_F(BGirlSelectOverlayTest, MidBattleSwitchPlaysNoVoiceAndLeavesTheStateInLimbo) {
    UnlockAll();
    BattleManager::SwitchPlayerMidBattle();
    auto* picker = BGirlSelectOverlay::Instance();
    ASSERT_EQ(BattleManager::CurrentGameState(), GameState::Limbo);
    StepSeconds(1.0);
    TapOn(ButtonOf(Alien::Zipstreak));
    EXPECT_EQ(picker->Selected, Alien::Zipstreak);
    EXPECT_EQ(PlayerManager::GetActiveAlien(), Alien::Cinderjack) << "the battle logic swaps her in";
    EXPECT_EQ(VoiceLines(), 0);
    StepSeconds(2.0);
    EXPECT_FALSE(Open());
    EXPECT_EQ(BattleManager::CurrentGameState(), GameState::Limbo) << "the locked state swallows the close";
}

TEST_F(BGirlSelectOverlayTest, BackKeyClosesOnlyWithTheCloseButtonShownAndAHeroineActive) {
    struct Case {
        const char* name;
        bool firstTime;
        bool hideClose;
        bool heroineActive;
        bool closes;
    };
    const Case cases[] = {
        {"close shown, heroine active", false, false, true, true},
        {"close hidden", false, true, true, false},
        {"first time, no heroine", true, true, false, false},
        {"close shown, no heroine", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerManager::ReplaceInstance(PlayerManager{});
        if (c.heroineActive) UnlockAll();
        BGirlSelectOverlay::SpawnGirlSelect(c.firstTime, c.hideClose);
        StepSeconds(1.0);
        ASSERT_TRUE(Open());
        PressBack();
        EXPECT_EQ(overlay->IsClosing(), c.closes);
        PressBack();
        StepSeconds(1.0);
        EXPECT_EQ(Open(), !c.closes);
        overlay->gameObject().SetActive(false);
    }
}

TEST_F(BGirlSelectOverlayTest, AnimatesInFromBeyondTheLeftEdgeOnRealTime) {
    UnlockAll();
    engine::Time::SetTimeScale(0.0f);
    auto* rect = ButtonOf(Alien::Zipstreak).gameObject().GetComponent<engine::RectTransform>();
    const float authoredX = rect->anchoredPosition.x;
    BGirlSelectOverlay::SpawnGirlSelect(false, false);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -(engine::Camera2D::DesignWidth / 2.0f + rect->sizeDelta.x / 2.0f));
    StepSeconds(0.4);
    EXPECT_LT(rect->anchoredPosition.x, authoredX - 100.0f) << "the heroines wait 0.45 s";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, authoredX);
    EXPECT_EQ(overlay->container->transform().localScale, overlay->localScale);
    EXPECT_EQ(overlay->bg->color, overlay->bgColor);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(BGirlSelectOverlayTest, DestroyingThePickerClearsTheInstanceAndTheCallerPromises) {
    overlay->CallerWillCallSetActiveGirl = true;
    overlay->CallerWillCloseOverlay = true;
    const engine::Ref<BGirlSelectOverlay> held(overlay);
    world->Destroy(&overlay->gameObject());
    StepFrames(1);
    EXPECT_EQ(BGirlSelectOverlay::Instance(), nullptr);
    EXPECT_EQ(held.Get(), nullptr);
    // A later opening makes a new picker from the template, with no promises.
    BGirlSelectOverlay* fresh = BGirlSelectOverlay::SpawnGirlSelect(false, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->CallerWillCallSetActiveGirl);
    EXPECT_FALSE(fresh->CallerWillCloseOverlay);
}

TEST_F(BGirlSelectOverlayTest, EachOpeningStatesAllOfItsCallersPromises) {
    struct Case {
        const char* name;
        bool callerSetsActive;
        bool callerCloses;
    };
    for (const Case& c : {Case{"hand-over in battle", true, false}, Case{"first game", true, true}, Case{"swap", false, false}}) {
        SCOPED_TRACE(c.name);
        BGirlSelectOverlay::SpawnGirlSelect(false, true, c.callerSetsActive, c.callerCloses);
        EXPECT_EQ(overlay->CallerWillCallSetActiveGirl, c.callerSetsActive);
        EXPECT_EQ(overlay->CallerWillCloseOverlay, c.callerCloses);
        overlay->Close(false);
        StepSeconds(1.0);
    }
}

}  // namespace
