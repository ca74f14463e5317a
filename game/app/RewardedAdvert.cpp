/*
 * Hides the game for the length of an advert. Show wraps both handlers in RestoringFirst, so
 * RestoreGame has already run when either one starts.
 */
#include "game/app/RewardedAdvert.h"

#include "game/debug/BDebugOverlay.h"
#include "game/util/BAudioManager.h"
#include "game/util/Utilities.h"

namespace game {

namespace {

AdMob::Event RestoringFirst(AdMob::Event _handler) {
    return [handler = std::move(_handler)] {
        RewardedAdvert::RestoreGame();
        // An empty handler is allowed; the game is restored all the same.
        if (handler) handler();
    };
}

}  // namespace

void RewardedAdvert::Show(AdMob::Event _onSkipped, AdMob::Event _onWatched) {
    if (BDebugOverlay::SkipAds) {
        if (_onWatched) _onWatched();
        return;
    }
    Utilities::DisableRenderingForAds();
    if (BAudioManager* audio = BAudioManager::Instance()) audio->ForceMuteForAds(true);
    AdMob::ShowAd(RestoringFirst(std::move(_onSkipped)), RestoringFirst(std::move(_onWatched)));
}

void RewardedAdvert::RestoreGame() {
    Utilities::EnableRenderingForAds();
    if (BAudioManager* audio = BAudioManager::Instance()) audio->ForceMuteForAds(false);
}

}  // namespace game
