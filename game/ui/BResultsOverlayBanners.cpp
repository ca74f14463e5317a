// The results screen's offers: the free gift on its real-time countdown, the advert for a reward,
// the prize machine, and whether the prize machine is still worth showing.
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/app/RewardedAdvert.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PlayerManager.h"
#include "game/debug/BDebugOverlay.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/BScreenFade.h"
#include "game/ui/BWinAPrizeOverlay.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BCoroutine.h"

namespace game {

void BResultsOverlay::Update() {
    BBaseOverlay::Update();
    if (tickFreeGiftTimer) TickFreeGift();
}

void BResultsOverlay::SetSelectablesInteractable(engine::RectTransform* _banner, bool _on) {
    if (!_banner) return;
    for (engine::Selectable* selectable : _banner->gameObject().GetComponentsInChildren<engine::Selectable>(true))
        selectable->interactable = _on;
}

// ---- free gift

void BResultsOverlay::SetUpFreeGift() {
    if (BDebugOverlay::ForceFreeGiftOnNextDeath) EnableFreeGift();
    else if (!GiftSpawner::IsFreeGiftAvailable()) freeGiftRoutine = StartRoutine(DisableFreeGift(false));
}

void BResultsOverlay::EnableFreeGift() {
    tickFreeGiftTimer = false;
    StopRoutine(freeGiftRoutine);
    if (engine::GameObject* icon = freeGiftIcon.Get()) icon->SetActive(true);
    SetSelectablesInteractable(freeGift.Get(), true);
    if (LocalizedText* label = freeGiftText.Get()) label->SetTerm(freeGiftNow);
}

engine::Routine BResultsOverlay::DisableFreeGift(bool _waitForGiftSpawn) {
    tickFreeGiftTimer = true;
    SetSelectablesInteractable(freeGift.Get(), false);
    if (_waitForGiftSpawn) co_await engine::WaitRealtime(FreeGiftSpawnWait);
    else co_await engine::NextFrame{};
    TickFreeGift();
    if (engine::GameObject* icon = freeGiftIcon.Get()) icon->SetActive(false);
}

void BResultsOverlay::TickFreeGift() {
    using namespace std::chrono;
    const GiftSpawner::Duration remaining = GiftSpawner::TimeTillFreeGift();
    if (remaining <= GiftSpawner::Duration::zero()) {
        EnableFreeGift();
        return;
    }
    const auto hours = duration_cast<std::chrono::hours>(remaining);
    const auto minutes = duration_cast<std::chrono::minutes>(remaining - hours);
    const auto seconds = duration_cast<std::chrono::seconds>(remaining - hours - minutes);
    localizationParamsManager["HOURS"] = std::to_string(hours.count());
    localizationParamsManager["MINUTES"] = std::to_string(minutes.count());
    localizationParamsManager["SECONDS"] = std::to_string(seconds.count());
    const std::string& term = hours.count() > 0 ? freeGiftHrsMin : minutes.count() > 0 ? freeGiftMinSec : freeGiftSec;
    if (LocalizedText* label = freeGiftText.Get()) label->SetTerm(term, localizationParamsManager);
}

void BResultsOverlay::PlayFreeGift() {
    // The banner offers one gift; while it counts down it offers none.
    if (tickFreeGiftTimer) return;
    FreezeBackButton = true;
    if (BDebugOverlay::ForceFreeGiftOnNextDeath) BDebugOverlay::ForceFreeGiftOnNextDeath = false;
    else GiftSpawner::ResetTimeSinceLastFreeGift();
    freeGiftRoutine = StartRoutine(DisableFreeGift(true));
    BGiftOverlay::SpawnGift(GiftSpawner::GetItemForFreeGift());
}

// ---- the advert for a reward

void BResultsOverlay::SetUpEarnBanner() {
    earnCoins = true;
    if (engine::GameObject* icon = watchAdCurrencyImage.Get()) icon->SetActive(true);
    const engine::Ref<BResultsOverlay> self(this);
    BCoroutine::PerformInternetCheck(
        [self] {
            if (BResultsOverlay* results = self.Get()) results->OnInternetChecked(true);
        },
        [self] {
            if (BResultsOverlay* results = self.Get()) results->OnInternetChecked(false);
        });
}

void BResultsOverlay::OnInternetChecked(bool _online) {
    // Offline, the countdown to the next offer stands still.
    if (_online && GiftSpawner::DecrementRoundsSinceLastEarnOpportunity() <= 0) {
        earnCoins = engine::Random::Value() <= GiftSpawner::ChanceEarnResultsIsCoins;
        if (engine::GameObject* icon = watchAdCurrencyImage.Get()) icon->SetActive(true);
        return;
    }
    DisableEarnBanner(true);
}

void BResultsOverlay::DisableEarnBanner(bool _removeAfter) {
    engine::RectTransform* banner = watchAd.Get();
    if (!banner) return;
    SetSelectablesInteractable(banner, false);
    const float x = banner->anchoredPosition.x;
    engine::TweenHandle slide = TweenAnchoredX(*banner, x, x + EarnBannerSlide * banner->GetRect().width, tweenTime)
                                    .SetEase(engine::Ease::InBack)
                                    .SetUnscaled();
    if (!_removeAfter) return;
    const engine::Ref<engine::RectTransform> gone(banner);
    slide.OnComplete([gone] {
        if (engine::RectTransform* live = gone.Get()) live->gameObject().SetActive(false);
    });
}

void BResultsOverlay::PlayEarnAd() {
    if (earnAdStarted) return;
    earnAdStarted = true;
    FreezeBackButton = true;
    GiftSpawner::ResetRoundsSinceLastEarnOpportunity();
    DisableEarnBanner(false);
    const engine::Ref<BResultsOverlay> self(this);
    const auto watched = [self] {
        if (BResultsOverlay* results = self.Get()) results->OnAdWatched();
    };
    if (BDebugOverlay::SkipAds) {
        watched();
        return;
    }
    DisableAllButtons();
    // The advert hides the game's rendering and sound, and gives both back before either answer.
    RewardedAdvert::Show(
        [self] {
            if (BResultsOverlay* results = self.Get()) results->OnAdSkipped();
        },
        watched);
}

void BResultsOverlay::OnAdWatched() {
    if (justGaveAdReward) return;
    justGaveAdReward = true;
    FreezeBackButton = false;
    RewardedAdvert::RestoreGame();
    EnableAllButtons();
    BGiftOverlay::SpawnGift(GiftSpawner::GetItemForEarnResults(earnCoins));
}

void BResultsOverlay::OnAdSkipped() {
    FreezeBackButton = false;
    RewardedAdvert::RestoreGame();
    EnableAllButtons();
}

// ---- the prize machine

void BResultsOverlay::PlayWinAPrize() {
    if (openingPrizeMachine || BWinAPrizeOverlay::IsOpen()) return;
    openingPrizeMachine = true;
    const engine::Ref<BResultsOverlay> self(this);
    BScreenFade::StartFadeToBlack(
        PrizeFadeTime, false,
        [self] {
            BWinAPrizeOverlay::SpawnWinAPrize();
            BScreenFade::StartFadeToClear(PrizeFadeTime, false, {}, 1.0f);
            if (BResultsOverlay* results = self.Get()) results->openingPrizeMachine = false;
        },
        1.0f);
}

void BResultsOverlay::checkIfAllThingsUnlocked() {
    engine::RectTransform* prize = winAPrize.Get();
    if (!prize) return;
    const PlayerManager& progress = PlayerManager::Instance();
    bool everything = true;
    for (const Alien girl : {Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag}) {
        const AcquiredStats& stats = progress.GetAcquiredStatForGirl(girl);
        everything = everything && stats.AllAurasUnlocked() && stats[AbiltyType::ChargeAttack] &&
                     stats[AbiltyType::BiggerCombo] && stats[AbiltyType::Counter];
    }
    prize->gameObject().SetActive(!everything);
}

}  // namespace game
