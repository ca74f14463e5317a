#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// What an advert request asks of the service.
struct AdRequest {
    // Tagged for child-directed treatment: no personalised adverts.
    bool childDirected = false;
};

// A rewarded-video advert service: initialise it with the app's id, load an advert for an ad
// unit, ask whether one is ready, show it. How a shown advert ended comes back through the events:
// a viewer who watched to the end earns the reward, one who closed it early gets the close. The
// services here raise every event on the main thread inside the frame loop; a platform service
// whose SDK calls back from another thread must hand the call over to the main thread first.
class RewardedAdService {
public:
    virtual ~RewardedAdService() = default;

    virtual void Initialize(const std::string& _appId) = 0;
    // Whether the whole app should pause while an advert shows; only meaningful where the advert
    // runs outside the game's own loop (iOS), so it does nothing by default.
    virtual void SetPauseAppWhileShowing(bool _pause) {}
    // Starts loading one advert for the ad unit; success shows in IsLoaded, failure raises
    // OnAdFailedToLoad.
    virtual void LoadAd(const AdRequest& _request, const std::string& _adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded advert. It reports its end through exactly one of OnAdClosed and
    // OnAdRewarded; with no advert loaded there is nothing to show and OnAdClosed is raised.
    virtual void Show() = 0;

    // The service's message.
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdClosed;
    Event<> OnAdRewarded;
};

// Answers every load with a failure: no advert ever shows (adverts switched off, and the default
// until the host installs a service).
class NoAdvertService final : public RewardedAdService {
public:
    void Initialize(const std::string& _appId) override {}
    void LoadAd(const AdRequest& _request, const std::string& _adUnitId) override;
    bool IsLoaded() const override { return false; }
    void Show() override;
};

// The process-wide advert service. Shared, so a subscriber can keep the service it subscribed to
// alive after another one is installed.
class RewardedAds {
public:
    static std::shared_ptr<RewardedAdService> Current();
    // Null puts back a NoAdvertService.
    static void Install(std::shared_ptr<RewardedAdService> _service);
};

}  // namespace engine
