#include "game/app/AdMob.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/RewardedAdService.h"
#include "game/util/BCoroutine.h"

namespace game {

void AdMob::Start() {
    _instance = this;
    const engine::RuntimePlatform running = engine::CurrentRuntimePlatform();
    platform.reset();
    for (const Platform& entry : Platforms)
        if (entry.RuntimePlatform == running) {
            platform = entry;
            break;
        }
    if (!platform) engine::Log::Warning("no advert ids for {}: adverts cannot load", engine::RuntimePlatformName(running));
    appId = platform ? platform->AppId : std::string(UnexpectedPlatform);
    adUnit = platform ? platform->AdUnitId : std::string(UnexpectedPlatform);

    std::shared_ptr<engine::RewardedAdService> service = engine::RewardedAds::Current();
    if (!appId.empty()) {
        service->SetPauseAppWhileShowing(true);
        service->Initialize(appId);
    }
    Subscribe(std::move(service));
    requestedAdUnit = adUnit;
    RequestAd();
}

void AdMob::Update() {
    if (_instance.Get() == this) audioPause.Apply(GetWorld(), isPlaying);
}

void AdMob::OnDestroy() {
    audioPause.Resume();
    if (_instance.Get() == this) _instance = nullptr;
}

void AdMob::Subscribe(std::shared_ptr<engine::RewardedAdService> _service) {
    // One subscription for the process: a wrapper that starts again replaces it, so no event is
    // ever forwarded twice.
    subscription.connections.clear();
    subscription.service = std::move(_service);
    engine::RewardedAdService& service = *subscription.service;
    subscription.connections.emplace_back(service.OnAdFailedToLoad, [](const std::string& _message) { OnAdFailedToLoad(_message); });
    subscription.connections.emplace_back(service.OnAdClosed, [] { OnAdClosed(); });
    subscription.connections.emplace_back(service.OnAdRewarded, [] { OnAdRewarded(); });
}

void AdMob::RequestAd() {
    if (requestedAdUnit.empty() || !subscription.service) return;
    subscription.service->LoadAd(engine::AdRequest{.childDirected = true}, requestedAdUnit);
}

void AdMob::ShowAd(Event _onClosed, Event _onRewarded) {
    _onAdClosed = std::move(_onClosed);
    _onAdRewarded = std::move(_onRewarded);
    if (isReady()) {
        isPlaying = true;
        subscription.service->Show();
    } else if (const Event skipped = _onAdClosed) {
        // A copy: the callback may well call ShowAd again, which replaces the stored one.
        skipped();
    }
}

void AdMob::Reset() {
    _onAdClosed = {};
    _onAdRewarded = {};
    isPlaying = false;
    // The handlers go before the service they are connected to.
    subscription.connections.clear();
    subscription.service.reset();
    requestedAdUnit.clear();
}

bool AdMob::isReady() { return subscription.service && subscription.service->IsLoaded(); }

void AdMob::OnAdFailedToLoad(const std::string& _message) { engine::Log::Info("OnAdFailedToLoad: {}", _message); }

void AdMob::OnAdClosed() {
    engine::Log::Info("OnAdClosed");
    isPlaying = false;
    RequestAd();
    RunNextFrame(_onAdClosed);
}

void AdMob::OnAdRewarded() {
    engine::Log::Info("OnAdRewarded");
    isPlaying = false;
    RequestAd();
    RunNextFrame(_onAdRewarded);
}

void AdMob::RunNextFrame(const Event& _callback) {
    if (_callback) BCoroutine::WaitAndPerform(_callback, -1.0f);
}

}  // namespace game
