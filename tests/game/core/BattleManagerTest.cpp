#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/UiContent.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/services/FakeRewardedAdService.h"
#include "engine/services/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/app/AdMob.h"
#include "game/battle/BPlayerInput.h"
#include "game/core/BGameplayInit.h"
#include "game/core/BTimerHUD.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BGirlPortraitHUD.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BCoroutine.h"
#include "game/util/Utilities.h"
#include "game/world/BPlayerNavParty.h"
#include "tests/game/core/BattleTestDoubles.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/WorldFixture.h"

using battle_doubles::FakeCombatant;
using battle_doubles::PartRenderer;
using game::Alien;
using game::GameState;
using game::PlayerManager;
using Machine = game::BattleManager;

namespace {

float& HealthOf(Alien _girl) {
    switch (_girl) {
        case Alien::Cinderjack: return PlayerManager::CinderjackHealth;
        case Alien::Zipstreak: return PlayerManager::ZipstreakHealth;
        default: return PlayerManager::VoltcragHealth;
    }
}

// A run in the gameplay scene with the collaborators of the state machine present as small real
// parts: the battle buttons, the heroine picker and the confirm dialog from their templates, the
// advert wrapper on a fake advert service, a tutorial manager and a portrait when a case asks.
class BattleManager : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        store.reset();
        store = std::make_unique<testing_support::SaveCountingStore>();
        content::RegisterUiContent();
        engine::RewardedAds::Install(adverts);
        world->CreateObject("AdMob")->AddComponent<game::AdMob>()->Platforms = {
            {engine::CurrentRuntimePlatform(), "app", "unit"}};
        input = MakeBattleButtons();
        engine::Templates::Instantiate(game::BGirlSelectOverlay::TemplatePath);
        portrait = world->CreateObject("Portrait")->AddComponent<game::BGirlPortraitHUD>();
        SetOnline(true);
        UseHeroines({Alien::Cinderjack});
        Machine::RoundsSinceLastReviveOpportunity = 3;
        Machine::StartNavigation();
        game::BGameplayInit::EasyEnemies = 3;
        StepFrames(1);
        store->saves = 0;
        states.clear();
    }
    void TearDown() override {
        world.reset();
        engine::RewardedAds::Install(nullptr);
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        store.reset();
    }

    // A new gameplay scene for the next case of a table: new world, nothing recorded yet.
    void FreshScene() {
        TearDown();
        world = std::make_unique<engine::World>();
        adverts = std::make_shared<engine::FakeRewardedAdService>();
        SetUp();
    }

    void SetOnline(bool _online) { engine::Network::Install(std::make_unique<engine::FixedNetwork>(_online)); }

    // The battle HUD's input with its two buttons and the battle row it slides.
    game::BPlayerInput* MakeBattleButtons() {
        engine::GameObject* hud = world->CreateObject("BattleHUD");
        hud->SetActive(false);
        hud->AddComponent<engine::Canvas>();
        engine::GameObject* row = world->CreateObject("Battle Row", &hud->transform());
        auto* rowRect = row->AddComponent<engine::RectTransform>();
        rowRect->sizeDelta = {600, 200};
        const auto button = [&](const char* _name) {
            engine::GameObject* object = world->CreateObject(_name, &row->transform());
            object->AddComponent<engine::RectTransform>();
            return object->AddComponent<engine::Button>();
        };
        auto* hudInput = hud->AddComponent<game::BPlayerInput>();
        hudInput->battleOnlyHUD = rowRect;
        hudInput->attackButton = button("Attack");
        hudInput->blockButton = button("Block");
        hud->SetActive(true);
        return hudInput;
    }
    bool AttackEnabled() const { return input->attackButton->interactable; }
    bool BlockEnabled() const { return input->blockButton->interactable; }
    // The battle row has slid into view (it rests below the screen's edge outside battle).
    bool HudShowsBattle() {
        StepSeconds(game::BPlayerInput::SlideTime + 0.05);
        return input->battleOnlyHUD->anchoredPosition.y > -1.0f;
    }

    // A tutorial manager whose scripted play is under way (or over). It stays switched off, so
    // it runs no lesson of its own and only the state machine moves the controls.
    game::BTutorialManager* MakeTutorial(bool _scripted) {
        game::BTutorialManager::InTutorial = _scripted;
        auto* tutorial = world->CreateObject("Tutorial")->AddComponent<game::BTutorialManager>();
        tutorial->SetEnabled(false);
        return tutorial;
    }

    // Fresh progress with these heroines unlocked, the first one active, all at full health.
    void UseHeroines(std::initializer_list<Alien> _girls) {
        PlayerManager::ReplaceInstance(PlayerManager{});
        for (Alien girl : _girls) PlayerManager::UnlockGirl(girl);
        replaceHeroineOnChange = false;
        PlayerManager::SetActiveGirl(*_girls.begin());
        replaceHeroineOnChange = true;
        PlayerManager::HealAllGirls();
    }

    // A heroine and an enemy in the room, the battle started without the pre-battle second.
    void StartFight() {
        heroine = battle_doubles::SpawnCombatant(*world, true, "Heroine");
        enemy = battle_doubles::SpawnCombatant(*world, false, "Enemy");
        Machine::StartBattle(true);
        states.clear();
    }

    void KillHeroine() {
        heroine->dead = true;
        HealthOf(PlayerManager::GetActiveAlien()) = 0.0f;
        Machine::OnCurrentPlayerLeadDied();
    }

    bool Saw(GameState _state) const { return std::find(states.begin(), states.end(), _state) != states.end(); }
    // How often the run ended (the state machine entered GameOver).
    int RunEnds() const { return static_cast<int>(std::count(states.begin(), states.end(), GameState::GameOver)); }

    game::BGirlSelectOverlay& Picker() const { return *game::BGirlSelectOverlay::Instance(); }
    bool PickerOpen() const { return Picker().gameObject().ActiveSelf(); }
    void CloseGirlSelectWithoutPick() { Picker().Close(false); }

    // The confirm dialog on screen, once its template has loaded; null while none is.
    game::BGenericConfirmOverlay* Dialog() const { return world->FindObjectOfType<game::BGenericConfirmOverlay>(); }
    int Dialogs() const { return static_cast<int>(world->FindObjectsOfType<game::BGenericConfirmOverlay>().size()); }
    void Answer(bool _yes) {
        game::BGenericConfirmOverlay* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        StepSeconds(0.5);
        (_yes ? dialog->confirm : dialog->cancel)->onClick.Invoke();
    }

    // The navigation party's part of a heroine change: the old heroine's object goes at once, the
    // new one arrives a little later (it loads asynchronously).
    void ReplaceHeroine() {
        if (!replaceHeroineOnChange) return;
        if (FakeCombatant* old = heroine.Get()) world->Destroy(&old->gameObject());
        game::BCoroutine::WaitAndPerform([this] { heroine = battle_doubles::SpawnCombatant(*world, true, "Next heroine"); },
                                         0.1f);
    }

    std::unique_ptr<testing_support::SaveCountingStore> store;
    std::shared_ptr<engine::FakeRewardedAdService> adverts = std::make_shared<engine::FakeRewardedAdService>();
    game::BPlayerInput* input = nullptr;
    game::BGirlPortraitHUD* portrait = nullptr;
    engine::Ref<FakeCombatant> heroine, enemy;
    std::vector<GameState> states;
    bool replaceHeroineOnChange = false;

    engine::ScopedConnection stateLog{Machine::HandleStateSwitch, [this](GameState _state) { states.push_back(_state); }};
    engine::ScopedConnection heroineSwap{PlayerManager::HandleCharacterChange, [this](Alien) { ReplaceHeroine(); }};
};

TEST_F(BattleManager, StateRequestsWhileLockedAreDroppedAndEveryAcceptedOneNotifies) {
    Machine::SetCurrentGameState(GameState::Navigation);
    Machine::SetCurrentGameState(GameState::Navigation);
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Navigation, GameState::Navigation}));

    StartFight();
    Machine::SwitchPlayerMidBattle();
    ASSERT_TRUE(Machine::IsStateLocked());
    Machine::SetCurrentGameState(GameState::Navigation);
    Machine::StartCharacterSwap();
    EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo);
    EXPECT_EQ(states, std::vector<GameState>{GameState::Limbo}) << "the overlay's CharacterSwap request is swallowed";

    Machine::StartNavigation();
    EXPECT_FALSE(Machine::IsStateLocked());
    EXPECT_EQ(Machine::CurrentGameState(), GameState::Navigation);
}

TEST_F(BattleManager, BattleStartsThroughOneSecondOfPreBattleUnlessSkipped) {
    struct Case {
        const char* name;
        bool skip;
        bool tutorial;
        bool controlsEnabled;
        int battleStartVoices;
    };
    const Case cases[] = {
        {"pre-battle", false, false, true, 1},
        {"pre-battle in the tutorial", false, true, false, 1},
        // A swap or hand-over fights on at once, so the heroine who came in has her controls.
        {"skipped", true, false, true, 0},
        {"skipped in the tutorial", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshScene();
        if (c.tutorial) MakeTutorial(true);
        FakeCombatant* she = battle_doubles::SpawnCombatant(*world, true, "Heroine");
        FakeCombatant* foe = battle_doubles::SpawnCombatant(*world, false, "Enemy");
        Machine::StartBattle(c.skip);
        EXPECT_EQ(Machine::PlayerPartyLead(), she);
        EXPECT_EQ(Machine::EnemyPartyLead(), foe);
        EXPECT_EQ(AttackEnabled(), c.skip && c.controlsEnabled);
        EXPECT_EQ(Machine::CurrentGameState(), c.skip ? GameState::Battle : GameState::PreBattle);
        EXPECT_EQ(portrait->TransitioningToBattle, !c.skip);
        StepFrames(59);
        EXPECT_EQ(Machine::CurrentGameState(), c.skip ? GameState::Battle : GameState::PreBattle);
        StepFrames(1);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);
        EXPECT_FALSE(portrait->TransitioningToBattle);
        EXPECT_EQ(AttackEnabled(), c.controlsEnabled);
        EXPECT_EQ(BlockEnabled(), c.controlsEnabled);
        EXPECT_EQ(she->battleStarts, c.battleStartVoices);
        EXPECT_TRUE(HudShowsBattle());
    }
}

TEST_F(BattleManager, NoBattleStartsOnceTheRunTimeIsUp) {
    game::BTimerHUD::TimerRunOut = true;
    battle_doubles::SpawnCombatant(*world, true, "Heroine");
    battle_doubles::SpawnCombatant(*world, false, "Enemy");
    Machine::StartBattle(false);
    Machine::StartBattle(true);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::Navigation);
    EXPECT_EQ(Machine::PlayerPartyLead(), nullptr);
    EXPECT_FALSE(HudShowsBattle());
}

TEST_F(BattleManager, TimeRunningOutInPreBattleIsNotFollowedByTheBattle) {
    FakeCombatant* she = battle_doubles::SpawnCombatant(*world, true, "Heroine");
    battle_doubles::SpawnCombatant(*world, false, "Enemy");
    Machine::StartBattle(false);
    StepSeconds(0.5);
    Machine::OnTimerExpired();
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    StepSeconds(1.0);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(she->battleStarts, 0);
    EXPECT_FALSE(AttackEnabled());
}

TEST_F(BattleManager, AttackPacketsReachTheOpponentOnlyInBattle) {
    StartFight();
    const GameState others[] = {GameState::PreBattle, GameState::PostBattle, GameState::Limbo, GameState::Navigation,
                                GameState::CharacterSwap, GameState::GameOver};
    for (GameState state : others) {
        SCOPED_TRACE(static_cast<int>(state));
        Machine::SetCurrentGameState(state);
        Machine::AttackOpponent(std::make_shared<game::AttackPacket>(heroine.Get(), 0.0f, 1.0f, false));
        Machine::AttackOpponent(std::make_shared<game::AttackPacket>(enemy.Get(), 0.0f, 1.0f, false));
    }
    EXPECT_TRUE(enemy->received.empty());
    EXPECT_TRUE(heroine->received.empty());

    Machine::SetCurrentGameState(GameState::Battle);
    auto fromHeroine = std::make_shared<game::AttackPacket>(heroine.Get(), 0.0f, 1.0f, false);
    auto fromEnemy = std::make_shared<game::AttackPacket>(enemy.Get(), 0.0f, 1.0f, false);
    Machine::AttackOpponent(fromHeroine);
    Machine::AttackOpponent(fromEnemy);
    EXPECT_EQ(enemy->received, std::vector<std::shared_ptr<game::AttackPacket>>{fromHeroine});
    EXPECT_EQ(heroine->received, std::vector<std::shared_ptr<game::AttackPacket>>{fromEnemy});
}

TEST_F(BattleManager, VictoryCountsTheEnemyAndWalksTheHeroineBackAfterAPause) {
    game::BTutorialManager* tutorial = MakeTutorial(false);
    tutorial->RoomsSinceLooted = 2;
    StartFight();
    std::vector<game::BattleCombatant*> defeated;
    engine::ScopedConnection defeat(Machine::HandleDefeatEnemy, [&](game::BattleCombatant* _enemy) { defeated.push_back(_enemy); });

    enemy->dead = true;
    Machine::OnCurrentEnemyLeadDied();
    EXPECT_EQ(defeated, std::vector<game::BattleCombatant*>{enemy.Get()});
    EXPECT_EQ(heroine->battleEnds, 1);
    EXPECT_EQ(enemy->battleEnds, 1);
    EXPECT_FALSE(HudShowsBattle());
    EXPECT_EQ(game::BGameplayInit::EasyEnemies, 2);
    EXPECT_EQ(tutorial->RoomsSinceLooted, 1);
    EXPECT_EQ(PlayerManager::EnemiesDefeatedInRun, 1);
    EXPECT_EQ(PlayerManager::EnemiesDefeated(), 1);
    EXPECT_EQ(states, std::vector<GameState>{GameState::PostBattle});
    EXPECT_EQ(heroine->battleWins, 1);
    EXPECT_EQ(game::BTutorialManager::BattlesSinceStarted, 1);

    StepSeconds(0.75 - game::BPlayerInput::SlideTime - 0.05);
    EXPECT_NE(Machine::PlayerPartyLead(), nullptr) << "the victorious heroine holds the stage for 0.8 s";
    StepSeconds(0.1);
    EXPECT_EQ(Machine::PlayerPartyLead(), nullptr);
    EXPECT_EQ(Machine::EnemyPartyLead(), nullptr);
}

TEST_F(BattleManager, FinalDefeatOffersARevivePerTheCountdownOrEndsTheRun) {
    struct Case {
        const char* name;
        bool online;
        bool forceRevive;
        int countdown;
        int countdownAfter;
        int saves;
        bool revive;
    };
    const Case cases[] = {
        {"online, countdown at 1: reaches 0 and offers", true, false, 1, 0, 1, true},
        {"online, countdown at 3: counts down and ends", true, false, 3, 2, 1, false},
        {"online, countdown already 0: offers", true, false, 0, 0, 1, true},
        {"offline: never offers, countdown untouched", false, false, 1, 1, 0, false},
        {"debug switch: offers at once even offline", false, true, 2, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshScene();
        SetOnline(c.online);
        game::BDebugOverlay::ForceReviveOnNextDeath = c.forceRevive;
        Machine::RoundsSinceLastReviveOpportunity = c.countdown;
        StartFight();

        KillHeroine();
        EXPECT_EQ(heroine->zeroHealthFakes, 1);
        StepFrames(2);
        EXPECT_EQ(Machine::RoundsSinceLastReviveOpportunity, c.countdownAfter);
        EXPECT_EQ(store->saves, c.saves);
        if (c.revive) {
            EXPECT_EQ(states, std::vector<GameState>{GameState::Limbo});
            EXPECT_FALSE(Machine::IsStateLocked());
            EXPECT_FALSE(game::BDebugOverlay::ForceReviveOnNextDeath) << "the debug switch is spent";
            StepSeconds(0.7);
            EXPECT_EQ(Dialogs(), 0) << "the offer waits 0.8 s";
            StepSeconds(0.2);
            ASSERT_EQ(Dialogs(), 1);
            EXPECT_EQ(Dialog()->header->Term(), "Revive");
            EXPECT_EQ(Dialog()->body->Term(), "Watch an ad to keep playing");
            EXPECT_EQ(Dialog()->confirm->gameObject().GetComponentInChildren<game::LocalizedText>()->Term(), "Watch");
            EXPECT_EQ(RunEnds(), 0);
        } else {
            EXPECT_EQ(states, (std::vector<GameState>{GameState::PostBattle, GameState::GameOver}));
            StepSeconds(0.9);
            EXPECT_EQ(Dialogs(), 0);
        }
        EXPECT_EQ(game::BTutorialManager::BattlesSinceStarted, 1);
    }
}

TEST_F(BattleManager, DeclinedReviveEndsTheRunAndTheNextOfferWaitsForTheNextSceneStart) {
    Machine::RoundsSinceLastReviveOpportunity = 1;
    StartFight();
    KillHeroine();
    StepSeconds(1.0);
    ASSERT_EQ(Dialogs(), 1);
    Answer(false);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(RunEnds(), 1);
    EXPECT_EQ(Machine::RoundsSinceLastReviveOpportunity, 0);
    StepSeconds(1.0);

    // Another defeat in the same scene: no second offer, the countdown is left alone.
    HealthOf(Alien::Cinderjack) = 10.0f;
    world->Destroy(&heroine->gameObject());
    world->Destroy(&enemy->gameObject());
    StepFrames(1);
    StartFight();
    store->saves = 0;
    KillHeroine();
    StepSeconds(1.0);
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(store->saves, 0);

    // The next scene start offers again.
    Machine::StartNavigation();
    HealthOf(Alien::Cinderjack) = 10.0f;
    world->Destroy(&heroine->gameObject());
    world->Destroy(&enemy->gameObject());
    StepFrames(1);
    StartFight();
    KillHeroine();
    StepSeconds(1.0);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo);
}

TEST_F(BattleManager, RunningOutOfTimeEndsTheRunWithoutHandOverOrCountdown) {
    struct Case {
        const char* name;
        bool inBattle;
        std::vector<GameState> states;
    };
    const Case cases[] = {
        {"in battle", true, {GameState::PostBattle, GameState::GameOver}},
        {"outside battle", false, {GameState::GameOver}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshScene();
        UseHeroines({Alien::Cinderjack, Alien::Zipstreak});
        Machine::RoundsSinceLastReviveOpportunity = 1;
        StartFight();
        if (!c.inBattle) Machine::SetCurrentGameState(GameState::Navigation);
        states.clear();

        Machine::OnTimerExpired();
        StepSeconds(2.0);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(Machine::RoundsSinceLastReviveOpportunity, 1);
        EXPECT_FALSE(PickerOpen());
        EXPECT_EQ(Dialogs(), 0);
        EXPECT_EQ(heroine->zeroHealthFakes, 0);
        EXPECT_EQ(heroine->battleEnds, c.inBattle ? 1 : 0);
    }
}

TEST_F(BattleManager, FallenHeroineHandsOverInLimboWithTheLockHeld) {
    struct Case {
        const char* name;
        std::initializer_list<Alien> girls;
        bool overlayShown;
        Alien next;
    };
    const Case cases[] = {
        {"one other alive: chosen without the overlay", {Alien::Cinderjack, Alien::Zipstreak}, false, Alien::Zipstreak},
        {"two others alive: the player chooses", {Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag}, true,
         Alien::Voltcrag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshScene();
        UseHeroines(c.girls);
        StartFight();
        FakeCombatant* fallen = heroine.Get();
        const auto fallenId = fallen->GetInstanceID();
        PartRenderer* part = fallen->gameObject().GetComponentInChildren<PartRenderer>();

        KillHeroine();
        EXPECT_EQ(fallen->zeroHealthFakes, 1);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo);
        EXPECT_TRUE(Machine::IsStateLocked());
        StepSeconds(0.8);
        if (c.overlayShown) {
            ASSERT_TRUE(PickerOpen());
            EXPECT_FALSE(Picker().IsFirstTime());
            EXPECT_FALSE(Picker().closeButton->ActiveSelf()) << "a hand-over must be answered";
            EXPECT_TRUE(Picker().CallerWillCallSetActiveGirl);
            EXPECT_FALSE(Picker().CallerWillCloseOverlay);
            StepSeconds(0.5);
            Picker().Selected = c.next;
        } else {
            EXPECT_FALSE(PickerOpen());
        }
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo) << "the overlay's state requests are swallowed";

        StepSeconds(0.15);
        EXPECT_LT(part->color.a, 1.0f) << "the outgoing heroine blinks";
        game::BPlayerNavParty::InTovinAnimTransition = true;
        StepSeconds(1.0);
        EXPECT_EQ(PlayerManager::GetActiveAlien(), c.next);
        ASSERT_NE(heroine.Get(), nullptr);
        EXPECT_NE(heroine->GetInstanceID(), fallenId);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo) << "the battle waits for the transition";

        game::BPlayerNavParty::InTovinAnimTransition = false;
        StepFrames(2);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::PreBattle);
        EXPECT_FALSE(Machine::IsStateLocked());
        EXPECT_EQ(Machine::PlayerPartyLead(), heroine.Get());
        StepSeconds(1.0);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);
        EXPECT_EQ(heroine->battleStarts, 1);
        EXPECT_EQ(game::BTutorialManager::BattlesSinceStarted, 0) << "a hand-over does not end the battle";
        EXPECT_EQ(Dialogs(), 0);
        EXPECT_EQ(RunEnds(), 0);
    }
}

TEST_F(BattleManager, VoluntarySwapResumesStraightInBattle) {
    struct Case {
        const char* name;
        Alien pick;
        Alien active;
    };
    const Case cases[] = {
        {"closed without a choice: the same heroine fights on", Alien::None, Alien::Cinderjack},
        {"another heroine picked", Alien::Zipstreak, Alien::Zipstreak},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshScene();
        UseHeroines({Alien::Cinderjack, Alien::Zipstreak});
        StartFight();
        const auto before = heroine->GetInstanceID();

        Machine::SwitchPlayerMidBattle();
        ASSERT_TRUE(PickerOpen());
        EXPECT_TRUE(Picker().closeButton->ActiveSelf()) << "a voluntary swap may be called off";
        EXPECT_TRUE(Picker().CallerWillCallSetActiveGirl);
        EXPECT_FALSE(Picker().CallerWillCloseOverlay);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo);
        StepSeconds(0.3);
        if (c.pick == Alien::None) CloseGirlSelectWithoutPick();
        else Picker().Selected = c.pick;
        StepSeconds(1.2);

        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);
        EXPECT_FALSE(Saw(GameState::PreBattle));
        EXPECT_FALSE(Saw(GameState::Navigation));
        EXPECT_FALSE(Machine::IsStateLocked());
        EXPECT_EQ(PlayerManager::GetActiveAlien(), c.active);
        EXPECT_EQ(Machine::PlayerPartyLead(), heroine.Get());
        EXPECT_EQ(heroine->GetInstanceID() == before, c.pick == Alien::None);
    }
}

TEST_F(BattleManager, WatchedReviveAdRestartsTheBattleThroughPreBattle) {
    for (bool skipAdsSwitch : {false, true}) {
        SCOPED_TRACE(skipAdsSwitch ? "debug switch skips the advert" : "advert watched");
        FreshScene();
        game::BDebugOverlay::SkipAds = skipAdsSwitch;
        Machine::RoundsSinceLastReviveOpportunity = 1;
        StartFight();
        KillHeroine();
        StepSeconds(1.0);
        ASSERT_EQ(Dialogs(), 1);
        store->saves = 0;

        Answer(true);
        EXPECT_EQ(store->saves, 1);
        EXPECT_TRUE(Machine::RoundsSinceLastReviveOpportunity == 2 || Machine::RoundsSinceLastReviveOpportunity == 3)
            << Machine::RoundsSinceLastReviveOpportunity;
        if (!skipAdsSwitch) {
            ASSERT_TRUE(adverts->IsShowing());
            EXPECT_TRUE(game::Utilities::WatchingAd);
            adverts->Reward();
        } else {
            EXPECT_FALSE(adverts->IsShowing());
        }
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo);
        StepFrames(skipAdsSwitch ? 1 : 2);
        EXPECT_FALSE(game::Utilities::WatchingAd);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::PreBattle);
        EXPECT_EQ(Machine::PlayerPartyLead(), heroine.Get());
        EXPECT_EQ(heroine->revives, 1);
        StepSeconds(1.0);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);

        // A service that also reports the close of the same advert must not end the revived run.
        if (!skipAdsSwitch) Machine::OnReviveAdSkipped();
        StepFrames(2);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);
        EXPECT_EQ(RunEnds(), 0);
    }
}

TEST_F(BattleManager, ClosedReviveAdEndsTheRun) {
    Machine::RoundsSinceLastReviveOpportunity = 1;
    StartFight();
    KillHeroine();
    StepSeconds(1.0);
    ASSERT_EQ(Dialogs(), 1);
    Answer(true);
    ASSERT_TRUE(adverts->IsShowing());

    adverts->Close();
    StepFrames(1);
    Machine::OnReviveAdWatched();
    EXPECT_FALSE(game::Utilities::WatchingAd);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(RunEnds(), 1);
    StepSeconds(1.5);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(heroine->revives, 0);
}

}  // namespace
