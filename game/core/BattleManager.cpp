#include "game/core/BattleManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/RendererTweens.h"
#include "game/app/AdMob.h"
#include "game/battle/BPlayerInput.h"
#include "game/core/AttackPacket.h"
#include "game/core/BDifficultyManager.h"
#include "game/core/BGameplayInit.h"
#include "game/core/BTimerHUD.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BGirlPortraitHUD.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/util/BAudioManager.h"
#include "game/util/BCoroutine.h"
#include "game/util/Utilities.h"
#include "game/world/BPlayerNavParty.h"
#include "game/world/BWorldMapDragger.h"

namespace game {

namespace {

constexpr float PreBattleSeconds = 1.0f;
// How long a fallen or victorious heroine holds the stage before the next step.
constexpr float BattleEndPause = 0.8f;
constexpr float BlinkHalfPeriod = 0.1f;
constexpr float MusicVolumeAfterAd = 0.7f;
constexpr float MusicFadeAfterAd = 0.3f;

// The first fighter of that side present in the scene.
BattleCombatant* FindCombatant(bool _heroine) {
    for (BattleCombatant* agent : engine::World::Current().FindObjectsOfType<BattleCombatant>())
        if (agent->IsHeroine() == _heroine) return agent;
    return nullptr;
}

void SetPortraitTransitioningToBattle(bool _transitioning) {
    if (BGirlPortraitHUD* portrait = BGirlPortraitHUD::Instance()) portrait->TransitioningToBattle = _transitioning;
}

void UnmuteAfterAd() { BAudioManager::Instance()->ForceMuteForAds(false); }

void RaiseMusicAfterAd() { BAudioManager::Instance()->AdjustMusicVolume(MusicVolumeAfterAd, MusicFadeAfterAd); }

}  // namespace

void BattleManager::SetCurrentGameState(GameState _state) {
    if (lockState) return;
    currentState = _state;
    HandleStateSwitch.Invoke(_state);
}

void BattleManager::ResetState() {
    currentState = GameState::CharacterSwap;
    lockState = false;
    hasSeenReviveThisRound = false;
    reviveAdPending = false;
    playerPartyLead = nullptr;
    enemyPartyLead = nullptr;
}

void BattleManager::StartNavigation() {
    lockState = false;
    SetCurrentGameState(GameState::Navigation);
    hasSeenReviveThisRound = false;
}

void BattleManager::StartCharacterSwap() { SetCurrentGameState(GameState::CharacterSwap); }

void BattleManager::StartBattle(bool _skipPreBattle) {
    if (BTimerHUD::TimerRunOut) return;
    playerPartyLead = FindCombatant(true);
    enemyPartyLead = FindCombatant(false);

    if (BPlayerInput* input = BPlayerInput::Instance()) {
        input->SwitchToBattleUI(false);
        input->DisableAttackButton();
        input->DisableBlockButton();
    }
    lockState = false;

    if (_skipPreBattle) {
        // A swap or a hand-over resumes the fight at once: the heroine who comes in must be able
        // to fight, so her controls come back with the battle (not only their look).
        SetCurrentGameState(GameState::Battle);
        EnableBattleControls();
        return;
    }
    SetCurrentGameState(GameState::PreBattle);
    SetPortraitTransitioningToBattle(true);
    BCoroutine::WaitAndPerform(EnterBattle, PreBattleSeconds);
}

void BattleManager::EnableBattleControls() {
    BPlayerInput* input = BPlayerInput::Instance();
    if (!input || BTutorialManager::IsRunning()) return;
    input->EnableAttackButton();
    input->EnableBlockButton();
}

// The end of the pre-battle second.
void BattleManager::EnterBattle() {
    SetPortraitTransitioningToBattle(false);
    // The run may have ended meanwhile (the timer runs out in PreBattle and the results are on the
    // way): a battle must not come back to life behind them.
    if (currentState != GameState::PreBattle) return;
    SetCurrentGameState(GameState::Battle);
    EnableBattleControls();
    if (BattleCombatant* heroine = playerPartyLead.Get()) heroine->OnBattleStart();
}

void BattleManager::OnCurrentEnemyLeadDied() {
    if (BattleCombatant* enemy = enemyPartyLead.Get()) {
        if (BWorldMapDragger* dragger = BWorldMapDragger::Instance()) dragger->RemoveEnemyFromCurrentRoom(*enemy);
        HandleDefeatEnemy.Invoke(enemy);
    }
    if (BDifficultyManager* difficulty = BDifficultyManager::Instance()) difficulty->IncrementDifficulty();
    EndBattle(false);
}

void BattleManager::OnCurrentPlayerLeadDied() { EndBattle(false); }

void BattleManager::OnTimerExpired() {
    if (InBattle()) EndBattle(true);
    else launchResults(true);
}

void BattleManager::EndBattle(bool _timerExpired) {
    BattleCombatant* heroine = playerPartyLead.Get();
    BattleCombatant* enemy = enemyPartyLead.Get();
    if (heroine) heroine->OnBattleEnd();
    if (enemy) enemy->OnBattleEnd();
    if (BPlayerInput* input = BPlayerInput::Instance()) input->SwitchToNavUI(false);

    const bool heroineDead = heroine && heroine->IsDead();
    if (enemy && enemy->IsDead()) {
        BGameplayInit::EasyEnemies -= 1;
        if (BTutorialManager* tutorial = BTutorialManager::Instance(); tutorial && tutorial->RoomsSinceLooted > 0)
            --tutorial->RoomsSinceLooted;
        PlayerManager::IncrementEnemiesDefeated();
        PlayerManager::EnemiesDefeatedInRun += 1;
        SetCurrentGameState(GameState::PostBattle);
        if (heroine) heroine->OnBattleWon();
        BCoroutine::WaitAndPerform(
            [] {
                if (BPlayerNavParty* party = BPlayerNavParty::Instance()) party->MoveGirlToCenter();
            },
            BattleEndPause);
    } else if (_timerExpired || heroineDead) {
        if (heroineDead) heroine->FakeZeroHealth();
        if (!_timerExpired && !PlayerManager::AreAllGirlsDead()) {
            SetCurrentGameState(GameState::Limbo);
            lockState = true;
            BCoroutine::WaitAndPerformRealtime(
                [] {
                    BCoroutine::Instance()->StartRoutine(
                        waitForSpawnOverlayToClose(PlayerManager::SwitchToNextZelInBattle(), false));
                },
                BattleEndPause);
            return;
        }
        if (BDebugOverlay::ForceReviveOnNextDeath && !_timerExpired) {
            OfferRevive(_timerExpired);
        } else {
            BCoroutine::PerformInternetCheck(
                [_timerExpired] {
                    const bool offer = !_timerExpired && !hasSeenReviveThisRound &&
                                       DecrementRoundsSinceLastReviveOpportunity() == 0;
                    if (offer) OfferRevive(_timerExpired);
                    else EndRunAfterDefeat(_timerExpired);
                },
                [_timerExpired] { EndRunAfterDefeat(_timerExpired); });
        }
    }

    BCoroutine::WaitAndPerform(
        [] {
            playerPartyLead = nullptr;
            enemyPartyLead = nullptr;
        },
        BattleEndPause);
    ++BTutorialManager::BattlesSinceStarted;
}

void BattleManager::OfferRevive(bool _timerExpired) {
    SetCurrentGameState(GameState::Limbo);
    BDebugOverlay::ForceReviveOnNextDeath = false;
    hasSeenReviveThisRound = true;
    BCoroutine::WaitAndPerform(
        [_timerExpired] {
            BGenericConfirmOverlay::SpawnConfirm("Revive", "Watch an ad to keep playing", "Watch", PlayReviveAd,
                                                 [_timerExpired] { launchResults(_timerExpired); });
        },
        BattleEndPause);
}

void BattleManager::EndRunAfterDefeat(bool _timerExpired) {
    SetCurrentGameState(GameState::PostBattle);
    launchResults(_timerExpired);
}

engine::Routine BattleManager::waitForSpawnOverlayToClose(HeroinePick _data, bool _skipPreBattle) {
    // The waits below are plain frame loops: awaitables that carry captured handles across a
    // suspension are not reliably destroyed by every compiler's coroutine support.
    Alien selection = Alien::None;
    if (const Alien* chosen = std::get_if<Alien>(&_data)) {
        selection = *chosen;
    } else {
        const engine::Ref<BGirlSelectOverlay> overlay = std::get<engine::Ref<BGirlSelectOverlay>>(_data);
        for (;;) {
            // The picker opens during this frame or the next; look from the next frame on.
            co_await engine::NextFrame{};
            const BGirlSelectOverlay* live = overlay.Get();
            selection = live ? live->Selected : Alien::None;
            if (selection != Alien::None || !live || !live->gameObject().ActiveInHierarchy()) break;
        }
    }
    const engine::Ref<BattleCombatant> outgoing = playerPartyLead;
    std::vector<engine::Ref<engine::Renderer>> parts;
    std::vector<engine::TweenHandle> blinks;
    if (selection != Alien::None) {
        if (BattleCombatant* heroine = outgoing.Get()) {
            for (engine::Renderer* part : heroine->gameObject().GetComponentsInChildren<engine::Renderer>()) {
                parts.emplace_back(part);
                blinks.push_back(engine::TweenFade(*part, 0.0f, BlinkHalfPeriod)
                                     .SetEase(engine::Ease::Linear)
                                     .SetLoops(-1, engine::LoopType::Yoyo));
            }
        }
        co_await engine::WaitSeconds(BattleEndPause);
        for (engine::TweenHandle& blink : blinks) blink.Kill();
        for (const engine::Ref<engine::Renderer>& part : parts)
            if (engine::Renderer* live = part.Get()) live->color.a = 0.0f;
        PlayerManager::SetActiveGirl(selection);
        // The navigation party swaps the heroine's object: wait for the old one to go and the new
        // one to arrive.
        do co_await engine::NextFrame{};
        while (outgoing.Get() != nullptr);
        while (FindCombatant(true) == nullptr) co_await engine::NextFrame{};
    }
    while (BPlayerNavParty::InTovinAnimTransition) co_await engine::NextFrame{};
    StartBattle(_skipPreBattle);
    engine::SceneManager::UnloadUnusedAssets();
    engine::SceneManager::CollectGarbage();
}

void BattleManager::SwitchPlayerMidBattle() {
    SetCurrentGameState(GameState::Limbo);
    lockState = true;
    const engine::Ref<BGirlSelectOverlay> overlay(BGirlSelectOverlay::SpawnGirlSelect(false, false, true, false));
    BCoroutine::Instance()->StartRoutine(waitForSpawnOverlayToClose(overlay, true));
}

BattleCombatant* BattleManager::GetOpponent(const BattleCombatant* _agent) {
    return _agent && _agent == playerPartyLead.Get() ? enemyPartyLead.Get() : playerPartyLead.Get();
}

void BattleManager::AttackOpponent(std::shared_ptr<AttackPacket> _packet) {
    if (!InBattle() || !_packet) return;
    if (BattleCombatant* opponent = GetOpponent(_packet->Source.Get())) opponent->SetTakeDamagePacket(std::move(_packet));
}

float BattleManager::CalculateHealth(float _baseHealthStat, float _aquiredHealthStat) {
    return (_baseHealthStat + _aquiredHealthStat) * 5.0f + 20.0f;
}

int BattleManager::DecrementRoundsSinceLastReviveOpportunity() {
    RoundsSinceLastReviveOpportunity = std::max(RoundsSinceLastReviveOpportunity - 1, 0);
    SaveLoadManager::Save();
    return RoundsSinceLastReviveOpportunity;
}

void BattleManager::ResetRoundsSinceLastReviveOpportunity() {
    RoundsSinceLastReviveOpportunity = engine::Random::Range(2, 4);
    SaveLoadManager::Save();
}

void BattleManager::PlayReviveAd() {
    ResetRoundsSinceLastReviveOpportunity();
    reviveAdPending = true;
    if (BDebugOverlay::SkipAds) {
        OnReviveAdWatched();
        return;
    }
    Utilities::DisableRenderingForAds();
    BAudioManager::Instance()->ForceMuteForAds(true);
    AdMob::ShowAd(OnReviveAdSkipped, OnReviveAdWatched);
}

void BattleManager::OnReviveAdWatched() {
    // An advert service may report both a reward and a close for one advert: the first answer
    // decides, so a revived run is never also ended.
    if (!std::exchange(reviveAdPending, false)) return;
    Utilities::EnableRenderingForAds();
    BCoroutine::WaitAndPerform(
        [] {
            UnmuteAfterAd();
            StartBattle(false);
            if (BattleCombatant* heroine = playerPartyLead.Get()) heroine->Revive();
            RaiseMusicAfterAd();
        },
        -1.0f);
}

void BattleManager::OnReviveAdSkipped() {
    if (!std::exchange(reviveAdPending, false)) return;
    Utilities::EnableRenderingForAds();
    launchResults(false);
    UnmuteAfterAd();
    RaiseMusicAfterAd();
}

void BattleManager::launchResults(bool _timerDeath) {
    BCoroutine::Instance()->StartRoutine(BPlayerNavParty::WaitForPlayGameOverSting());
    SetCurrentGameState(GameState::GameOver);
    BPlayerNavParty::PlayTransitionIntoResults(_timerDeath);
}

}  // namespace game
