#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/services/AdvertCard.h"
#include "engine/services/RewardedAdService.h"

namespace engine {

struct LocalAdvertSettings {
    // The one ad unit this service fills; a request for any other fails as "no fill".
    std::string adUnitId;
    // "host:port" probed before an advert counts as loaded.
    std::string pingAddress = "1.1.1.1:443";
    // Real seconds a load waits for the probe before it gives up.
    float loadTimeoutSeconds = 3.0f;
    // Loaded without asking the network (for desktop testing with no connection).
    bool forceLoaded = false;
    // How long a shown advert counts down before it earns the reward.
    float advertSeconds = AdvertCard::DefaultSeconds;
};

// The desktop's advert service. An advert loads when the device is online, found out through the
// process's NetworkService (a link, then one probe of the ping address within the load timeout),
// or at once when the settings force it; loads finish on a later frame of the current world.
// Showing puts an AdvertCard over the screen; watched to the end it raises OnAdRewarded only,
// closed early OnAdClosed only. A shown advert is used up: the next one has to be loaded.
class LocalAdvertService final : public RewardedAdService {
public:
    explicit LocalAdvertService(LocalAdvertSettings _settings);
    ~LocalAdvertService() override;
    LocalAdvertService(const LocalAdvertService&) = delete;
    LocalAdvertService& operator=(const LocalAdvertService&) = delete;

    void Initialize(const std::string& _appId) override;
    // A new load replaces one still in flight; with an advert already loaded it does nothing.
    void LoadAd(const AdRequest& _request, const std::string& _adUnitId) override;
    bool IsLoaded() const override { return loaded; }
    // One advert at a time: a Show while one is on screen is ignored (that one still reports).
    void Show() override;

    // The card on screen, or null.
    AdvertCard* ShownCard() const { return card.Get(); }
    const LocalAdvertSettings& Settings() const { return settings; }

private:
    // Stays valid for routines and cards that outlive the service: they find null and stop.
    using Link = std::shared_ptr<LocalAdvertService*>;

    // Settles the load of this generation a frame or more later: with _failure when it is set,
    // else by probing the network when _askNetwork, else as loaded.
    static Routine Load(std::weak_ptr<LocalAdvertService*> _link, std::uint64_t _generation, bool _askNetwork,
                        std::string _failure);
    // The service, while the load of this generation is still in flight; else null.
    static LocalAdvertService* Pending(const std::weak_ptr<LocalAdvertService*>& _link, std::uint64_t _generation);
    void Settle(bool _loaded, const std::string& _failure);
    void Finished(AdvertOutcome _outcome);

    LocalAdvertSettings settings;
    bool initialized = false;
    bool loaded = false;
    std::uint64_t loadGeneration = 0;
    bool loading = false;
    Ref<AdvertCard> card;
    Link link;
};

}  // namespace engine
