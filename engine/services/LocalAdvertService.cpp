#include "engine/services/LocalAdvertService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Network.h"
#include "engine/time/Time.h"

namespace engine {

LocalAdvertService::LocalAdvertService(LocalAdvertSettings _settings)
    : settings(std::move(_settings)), link(std::make_shared<LocalAdvertService*>(this)) {}

LocalAdvertService::~LocalAdvertService() { *link = nullptr; }

void LocalAdvertService::Initialize(const std::string& _appId) { initialized = !_appId.empty(); }

void LocalAdvertService::LoadAd(const AdRequest&, const std::string& _adUnitId) {
    if (loaded) return;
    loading = true;
    const std::uint64_t generation = ++loadGeneration;
    std::string failure;
    bool askNetwork = false;
    if (!initialized) failure = "the advert service was not initialised with an app id";
    else if (_adUnitId.empty() || _adUnitId != settings.adUnitId) failure = fmt::format("no fill for ad unit '{}'", _adUnitId);
    else if (!settings.forceLoaded) askNetwork = true;
    World::Current().StartRoutine(Load(link, generation, askNetwork, std::move(failure)));
}

LocalAdvertService* LocalAdvertService::Pending(const std::weak_ptr<LocalAdvertService*>& _link, std::uint64_t _generation) {
    const Link strong = _link.lock();
    LocalAdvertService* service = strong ? *strong : nullptr;
    return service && service->loading && service->loadGeneration == _generation ? service : nullptr;
}

Routine LocalAdvertService::Load(std::weak_ptr<LocalAdvertService*> _link, std::uint64_t _generation, bool _askNetwork,
                                 std::string _failure) {
    co_await NextFrame{};
    LocalAdvertService* service = Pending(_link, _generation);
    if (!service) co_return;
    if (!_failure.empty() || !_askNetwork) {
        service->Settle(_failure.empty(), _failure);
        co_return;
    }
    if (Network::Current().Reachability() == NetworkReachability::NotReachable) {
        service->Settle(false, "no network connection");
        co_return;
    }
    const std::shared_ptr<Ping> ping = Network::Current().StartPing(service->settings.pingAddress);
    const double startedAt = Time::RealtimeSinceStartup();
    const double timeout = service->settings.loadTimeoutSeconds;
    for (;;) {
        if (ping->IsDone()) {
            if (LocalAdvertService* waiting = Pending(_link, _generation))
                waiting->Settle(ping->Time() >= 0, "the advert network could not be reached");
            co_return;
        }
        if (Time::RealtimeSinceStartup() - startedAt >= timeout) {
            if (LocalAdvertService* waiting = Pending(_link, _generation))
                waiting->Settle(false, "the advert network did not answer in time");
            co_return;
        }
        co_await NextFrame{};
        if (!Pending(_link, _generation)) co_return;
    }
}

void LocalAdvertService::Settle(bool _loaded, const std::string& _failure) {
    loading = false;
    loaded = _loaded;
    if (!_loaded) OnAdFailedToLoad.Invoke(_failure);
}

void LocalAdvertService::Show() {
    if (card) {
        Log::Warning("advert not shown: another one is on screen");
        return;
    }
    if (!loaded) {
        Log::Warning("advert not shown: none is loaded");
        OnAdClosed.Invoke();
        return;
    }
    loaded = false;
    const std::weak_ptr<LocalAdvertService*> weak = link;
    card = AdvertCard::Show(World::Current(), settings.advertSeconds, [weak](AdvertOutcome _outcome) {
        if (const Link strong = weak.lock(); strong && *strong) (*strong)->Finished(_outcome);
    });
}

void LocalAdvertService::Finished(AdvertOutcome _outcome) {
    card = nullptr;
    if (_outcome == AdvertOutcome::Rewarded) OnAdRewarded.Invoke();
    else OnAdClosed.Invoke();
}

}  // namespace engine
