#include "engine/services/RewardedAdService.h"

namespace engine {

namespace {

std::shared_ptr<RewardedAdService>& Installed() {
    static std::shared_ptr<RewardedAdService> service = std::make_shared<NoAdvertService>();
    return service;
}

}  // namespace

void NoAdvertService::LoadAd(const AdRequest&, const std::string&) { OnAdFailedToLoad.Invoke("adverts are switched off"); }

void NoAdvertService::Show() { OnAdClosed.Invoke(); }

std::shared_ptr<RewardedAdService> RewardedAds::Current() { return Installed(); }

void RewardedAds::Install(std::shared_ptr<RewardedAdService> _service) {
    Installed() = _service ? std::move(_service) : std::make_shared<NoAdvertService>();
}

}  // namespace engine
