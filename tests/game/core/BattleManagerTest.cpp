#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/services/Network.h"
#include "game/core/BattleHooks.h"
#include "game/core/BattleManager.h"
#include "game/core/BGameplayInit.h"
#include "game/core/PlayerManager.h"
#include "game/util/BCoroutine.h"
#include "game/util/SaveHook.h"
#include "game/util/Utilities.h"
#include "tests/game/core/BattleTestDoubles.h"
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

engine::Routine CountSting(int* _stings) {
    ++*_stings;
    co_return;
}

struct ConfirmRequest {
    std::string header, body, confirmText;
    std::function<void()> onConfirm, onCancel;
};

struct AdRequest {
    std::function<void()> onClosed, onRewarded;
};

// A run in the gameplay scene with every collaborator of the state machine replaced by a recorder.
class BattleManager : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        InstallHooks();
        game::SaveHook::Install([this] { ++saves; });
        SetOnline(true);
        UseHeroines({Alien::Cinderjack});
        Machine::RoundsSinceLastReviveOpportunity = 3;
        Machine::StartNavigation();
        game::BGameplayInit::EasyEnemies = 3;
        PlayerManager::EnemiesDefeatedInRun = 0;
        states.clear();
    }
    void TearDown() override {
        game::BattleHooks::ResetAll();
        game::SaveHook::Install({});
        game::Utilities::EnableRenderingForAds();
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
    }

    // A new gameplay scene for the next case of a table: new world, nothing recorded yet.
    void FreshScene() {
        world.reset();
        world = std::make_unique<engine::World>();
        girlSelect = nullptr;
        girlSelectOpenings.clear();
        confirms.clear();
        ads.clear();
        results.clear();
        saves = stings = movesToCenter = battlesSinceStarted = 0;
        timerRunOut = tutorialRunning = transitionPlaying = skipAds = forceRevive = false;
        picked = Alien::None;
        SetUp();
    }

    void SetOnline(bool _online) { engine::Network::Install(std::make_unique<engine::FixedNetwork>(_online)); }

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

    // The heroine-select overlay as the game opens and closes it.
    game::GirlSelectOverlayRef OpenGirlSelect(bool _firstTime, bool _hideCloseButton, bool _callerSetsActive,
                                              bool _callerCloses) {
        girlSelectOpenings.push_back({_firstTime, _hideCloseButton, _callerSetsActive, _callerCloses});
        Machine::StartCharacterSwap();
        if (!girlSelect) girlSelect = world->CreateObject("GirlSelectOverlay");
        girlSelect->SetActive(true);
        picked = Alien::None;
        return {girlSelect, [this] { return picked; }};
    }
    void CloseGirlSelectWithoutPick() {
        Machine::SetCurrentGameState(GameState::Navigation);
        girlSelect->SetActive(false);
    }

    void InstallHooks() {
        using namespace game;
        BattleHooks::inputHud = {
            .Exists = [] { return true; },
            .SwitchToBattleUI = [this](bool) { hudShowsBattle = true; },
            .SwitchToNavUI = [this](bool) { hudShowsBattle = false; },
            .EnableAttackButton = [this] { attackEnabled = true; },
            .DisableAttackButton = [this] { attackEnabled = false; },
            .EnableBlockButton = [this] { blockEnabled = true; },
            .DisableBlockButton = [this] { blockEnabled = false; },
        };
        BattleHooks::navigationParty = {
            .MoveGirlToCenter = [this] { ++movesToCenter; },
            .WaitForPlayGameOverSting = [this] { return CountSting(&stings); },
            .PlayTransitionIntoResults = [this](bool _timerDeath) { results.push_back(_timerDeath); },
            .InTovinAnimTransition = [this] { return transitionPlaying; },
        };
        BattleHooks::girlSelect.SpawnGirlSelect = [this](bool _a, bool _b, bool _c, bool _d) {
            return OpenGirlSelect(_a, _b, _c, _d);
        };
        BattleHooks::confirmOverlay.SpawnConfirm = [this](const std::string& _header, const std::string& _body,
                                                          const std::string& _confirm, std::function<void()> _yes,
                                                          std::function<void()> _no) {
            confirms.push_back({_header, _body, _confirm, std::move(_yes), std::move(_no)});
        };
        BattleHooks::adverts.ShowAd = [this](std::function<void()> _closed, std::function<void()> _rewarded) {
            ads.push_back({std::move(_closed), std::move(_rewarded)});
        };
        BattleHooks::runTimer.TimerRunOut = [this] { return timerRunOut; };
        BattleHooks::tutorial = {
            .IsRunning = [this] { return tutorialRunning; },
            .RoomsSinceLooted = [this] { return roomsSinceLooted; },
            .SetRoomsSinceLooted = [this](int _rooms) { roomsSinceLooted = _rooms; },
            .IncrementBattlesSinceStarted = [this] { ++battlesSinceStarted; },
        };
        BattleHooks::portraitHud.SetTransitioningToBattle = [this](bool _on) { transitioningToBattle = _on; };
        BattleHooks::debugSwitches = {
            .SkipAds = [this] { return skipAds; },
            .ForceReviveOnNextDeath = [this] { return forceRevive; },
            .SetForceReviveOnNextDeath = [this](bool _on) { forceRevive = _on; },
        };
    }

    // The navigation party's part of a heroine change: the old heroine's object goes at once, the
    // new one arrives a little later (it loads asynchronously).
    void ReplaceHeroine() {
        if (!replaceHeroineOnChange) return;
        if (FakeCombatant* old = heroine.Get()) world->Destroy(&old->gameObject());
        game::BCoroutine::WaitAndPerform([this] { heroine = battle_doubles::SpawnCombatant(*world, true, "Next heroine"); },
                                         0.1f);
    }

    engine::Ref<FakeCombatant> heroine, enemy;
    engine::GameObject* girlSelect = nullptr;
    Alien picked = Alien::None;
    std::vector<std::vector<bool>> girlSelectOpenings;
    std::vector<GameState> states;
    std::vector<ConfirmRequest> confirms;
    std::vector<AdRequest> ads;
    std::vector<bool> results;
    int saves = 0, stings = 0, movesToCenter = 0, battlesSinceStarted = 0, roomsSinceLooted = 0;
    bool hudShowsBattle = false, attackEnabled = false, blockEnabled = false, transitioningToBattle = false;
    bool timerRunOut = false, tutorialRunning = false, transitionPlaying = false, skipAds = false, forceRevive = false;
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
        tutorialRunning = c.tutorial;
        FakeCombatant* she = battle_doubles::SpawnCombatant(*world, true, "Heroine");
        FakeCombatant* foe = battle_doubles::SpawnCombatant(*world, false, "Enemy");
        Machine::StartBattle(c.skip);
        EXPECT_EQ(Machine::PlayerPartyLead(), she);
        EXPECT_EQ(Machine::EnemyPartyLead(), foe);
        EXPECT_TRUE(hudShowsBattle);
        EXPECT_EQ(attackEnabled, c.skip && c.controlsEnabled);
        EXPECT_EQ(Machine::CurrentGameState(), c.skip ? GameState::Battle : GameState::PreBattle);
        EXPECT_EQ(transitioningToBattle, !c.skip);
        StepFrames(59);
        EXPECT_EQ(Machine::CurrentGameState(), c.skip ? GameState::Battle : GameState::PreBattle);
        StepFrames(1);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);
        EXPECT_FALSE(transitioningToBattle);
        EXPECT_EQ(attackEnabled, c.controlsEnabled);
        EXPECT_EQ(blockEnabled, c.controlsEnabled);
        EXPECT_EQ(she->battleStarts, c.battleStartVoices);
        world->Destroy(&she->gameObject());
        world->Destroy(&foe->gameObject());
        StepFrames(1);
    }
}

TEST_F(BattleManager, NoBattleStartsOnceTheRunTimeIsUp) {
    timerRunOut = true;
    battle_doubles::SpawnCombatant(*world, true, "Heroine");
    battle_doubles::SpawnCombatant(*world, false, "Enemy");
    Machine::StartBattle(false);
    Machine::StartBattle(true);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::Navigation);
    EXPECT_EQ(Machine::PlayerPartyLead(), nullptr);
    EXPECT_FALSE(hudShowsBattle);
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
    EXPECT_FALSE(attackEnabled);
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
    roomsSinceLooted = 2;
    StartFight();
    std::vector<game::BattleCombatant*> defeated;
    engine::ScopedConnection defeat(Machine::HandleDefeatEnemy, [&](game::BattleCombatant* _enemy) { defeated.push_back(_enemy); });

    enemy->dead = true;
    Machine::OnCurrentEnemyLeadDied();
    EXPECT_EQ(defeated, std::vector<game::BattleCombatant*>{enemy.Get()});
    EXPECT_EQ(heroine->battleEnds, 1);
    EXPECT_EQ(enemy->battleEnds, 1);
    EXPECT_FALSE(hudShowsBattle);
    EXPECT_EQ(game::BGameplayInit::EasyEnemies, 2);
    EXPECT_EQ(roomsSinceLooted, 1);
    EXPECT_EQ(PlayerManager::EnemiesDefeatedInRun, 1);
    EXPECT_EQ(PlayerManager::EnemiesDefeated(), 1);
    EXPECT_EQ(states, std::vector<GameState>{GameState::PostBattle});
    EXPECT_EQ(heroine->battleWins, 1);
    EXPECT_EQ(battlesSinceStarted, 1);

    StepSeconds(0.75);
    EXPECT_EQ(movesToCenter, 0);
    EXPECT_NE(Machine::PlayerPartyLead(), nullptr);
    StepSeconds(0.1);
    EXPECT_EQ(movesToCenter, 1);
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
        forceRevive = c.forceRevive;
        Machine::RoundsSinceLastReviveOpportunity = c.countdown;
        StartFight();

        KillHeroine();
        EXPECT_EQ(heroine->zeroHealthFakes, 1);
        StepFrames(2);
        EXPECT_EQ(Machine::RoundsSinceLastReviveOpportunity, c.countdownAfter);
        EXPECT_EQ(saves, c.saves);
        if (c.revive) {
            EXPECT_EQ(states, std::vector<GameState>{GameState::Limbo});
            EXPECT_FALSE(Machine::IsStateLocked());
            EXPECT_FALSE(forceRevive) << "the debug switch is spent";
            EXPECT_TRUE(confirms.empty()) << "the offer waits 0.8 s";
            StepSeconds(0.8);
            ASSERT_EQ(confirms.size(), 1u);
            EXPECT_EQ(confirms[0].header, "Revive");
            EXPECT_EQ(confirms[0].body, "Watch an ad to keep playing");
            EXPECT_EQ(confirms[0].confirmText, "Watch");
            EXPECT_TRUE(results.empty());
        } else {
            EXPECT_EQ(states, (std::vector<GameState>{GameState::PostBattle, GameState::GameOver}));
            EXPECT_EQ(results, std::vector<bool>{false});
            EXPECT_EQ(stings, 1);
            StepSeconds(0.8);
            EXPECT_TRUE(confirms.empty());
        }
        EXPECT_EQ(battlesSinceStarted, 1);
    }
}

TEST_F(BattleManager, DeclinedReviveEndsTheRunAndTheNextOfferWaitsForTheNextSceneStart) {
    Machine::RoundsSinceLastReviveOpportunity = 1;
    StartFight();
    KillHeroine();
    StepSeconds(1.0);
    ASSERT_EQ(confirms.size(), 1u);
    confirms[0].onCancel();
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Machine::RoundsSinceLastReviveOpportunity, 0);

    // Another defeat in the same scene: no second offer, the countdown is left alone.
    HealthOf(Alien::Cinderjack) = 10.0f;
    world->Destroy(&heroine->gameObject());
    world->Destroy(&enemy->gameObject());
    StepFrames(1);
    StartFight();
    saves = 0;
    KillHeroine();
    StepSeconds(1.0);
    EXPECT_EQ(confirms.size(), 1u);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(saves, 0);

    // The next scene start offers again.
    Machine::StartNavigation();
    HealthOf(Alien::Cinderjack) = 10.0f;
    world->Destroy(&heroine->gameObject());
    world->Destroy(&enemy->gameObject());
    StepFrames(1);
    StartFight();
    KillHeroine();
    StepSeconds(1.0);
    EXPECT_EQ(confirms.size(), 2u);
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
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_EQ(Machine::RoundsSinceLastReviveOpportunity, 1);
        EXPECT_TRUE(girlSelectOpenings.empty());
        EXPECT_TRUE(confirms.empty());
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
            ASSERT_EQ(girlSelectOpenings, (std::vector<std::vector<bool>>{{false, true, true, false}}));
            StepSeconds(0.5);
            picked = c.next;
        } else {
            EXPECT_TRUE(girlSelectOpenings.empty());
        }
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo) << "the overlay's state requests are swallowed";

        StepSeconds(0.15);
        EXPECT_LT(part->color.a, 1.0f) << "the outgoing heroine blinks";
        transitionPlaying = true;
        StepSeconds(1.0);
        EXPECT_EQ(PlayerManager::GetActiveAlien(), c.next);
        ASSERT_NE(heroine.Get(), nullptr);
        EXPECT_NE(heroine->GetInstanceID(), fallenId);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo) << "the battle waits for the transition";

        transitionPlaying = false;
        StepFrames(2);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::PreBattle);
        EXPECT_FALSE(Machine::IsStateLocked());
        EXPECT_EQ(Machine::PlayerPartyLead(), heroine.Get());
        StepSeconds(1.0);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);
        EXPECT_EQ(heroine->battleStarts, 1);
        EXPECT_EQ(battlesSinceStarted, 0) << "a hand-over does not end the battle";
        EXPECT_TRUE(confirms.empty());
        EXPECT_TRUE(results.empty());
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
        EXPECT_EQ(girlSelectOpenings, (std::vector<std::vector<bool>>{{false, false, true, false}}));
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo);
        StepSeconds(0.3);
        if (c.pick == Alien::None) CloseGirlSelectWithoutPick();
        else picked = c.pick;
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
        skipAds = skipAdsSwitch;
        Machine::RoundsSinceLastReviveOpportunity = 1;
        StartFight();
        KillHeroine();
        StepSeconds(1.0);
        ASSERT_EQ(confirms.size(), 1u);
        saves = 0;

        confirms[0].onConfirm();
        EXPECT_EQ(saves, 1);
        EXPECT_TRUE(Machine::RoundsSinceLastReviveOpportunity == 2 || Machine::RoundsSinceLastReviveOpportunity == 3)
            << Machine::RoundsSinceLastReviveOpportunity;
        if (!skipAdsSwitch) {
            ASSERT_EQ(ads.size(), 1u);
            EXPECT_TRUE(game::Utilities::WatchingAd);
            ads[0].onRewarded();
        } else {
            EXPECT_TRUE(ads.empty());
        }
        EXPECT_FALSE(game::Utilities::WatchingAd);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Limbo);
        StepFrames(1);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::PreBattle);
        EXPECT_EQ(Machine::PlayerPartyLead(), heroine.Get());
        EXPECT_EQ(heroine->revives, 1);
        StepSeconds(1.0);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);

        // A service that also reports the close of the same advert must not end the revived run.
        if (!skipAdsSwitch) ads[0].onClosed();
        StepFrames(2);
        EXPECT_EQ(Machine::CurrentGameState(), GameState::Battle);
        EXPECT_TRUE(results.empty());
    }
}

TEST_F(BattleManager, ClosedReviveAdEndsTheRun) {
    Machine::RoundsSinceLastReviveOpportunity = 1;
    StartFight();
    KillHeroine();
    StepSeconds(1.0);
    ASSERT_EQ(confirms.size(), 1u);
    confirms[0].onConfirm();
    ASSERT_EQ(ads.size(), 1u);

    ads[0].onClosed();
    ads[0].onRewarded();
    EXPECT_FALSE(game::Utilities::WatchingAd);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(results, std::vector<bool>{false});
    StepSeconds(1.5);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver);
    EXPECT_EQ(heroine->revives, 0);
}

TEST_F(BattleManager, WithNothingInstalledADefeatStillEndsTheRun) {
    game::BattleHooks::ResetAll();
    Machine::RoundsSinceLastReviveOpportunity = 1;
    StartFight();
    KillHeroine();
    StepSeconds(1.0);
    EXPECT_EQ(Machine::CurrentGameState(), GameState::GameOver) << "no confirm overlay: the offer counts as declined";
}

}  // namespace
