#include "engine/services/FakeRewardedAdService.h"

namespace engine {

void FakeRewardedAdService::LoadAd(const AdRequest& _request, const std::string& _adUnitId) {
    loads.push_back({_request, _adUnitId});
    if (failLoadsWith) OnAdFailedToLoad.Invoke(*failLoadsWith);
    else loaded = true;
}

void FakeRewardedAdService::Show() {
    ++shows;
    if (!loaded) {
        OnAdClosed.Invoke();
        return;
    }
    loaded = false;
    showing = true;
}

void FakeRewardedAdService::Close() {
    showing = false;
    OnAdClosed.Invoke();
}

void FakeRewardedAdService::Reward() {
    showing = false;
    OnAdRewarded.Invoke();
}

void FakeRewardedAdService::FailLoad(const std::string& _message) { OnAdFailedToLoad.Invoke(_message); }

}  // namespace engine
