#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/app/AdvertSettings.h"
#include "game/app/AudioListenerPause.h"
#include "game/app/Platform.h"

namespace engine {
class RewardedAdService;
}

namespace game {

// The game's one wrapper around the rewarded-video advert service: it initialises the service,
// keeps one advert loaded, shows it on request and reports back through two callbacks, one frame
// after the service's event, on the main thread. Its state is static; the component sits on a
// scene object that exists while adverts can be shown.
class AdMob : public engine::Component {
public:
    using Event = std::function<void()>;

    // The app id and ad unit used when no Platforms entry is for the running platform; the service
    // cannot load adverts for it, so every request ends as a skip.
    static constexpr std::string_view UnexpectedPlatform = "unexpected_platform";

    // Set in the scene; the first entry for the running platform is used.
    std::vector<Platform> Platforms = AdvertSettings::DesktopPlatforms();

    // Keeps the pair (replacing the previous one) and shows the loaded advert; with none loaded,
    // calls _onClosed at once, which the caller treats as a skipped advert. Either may be empty.
    // Every close and every reward the service reports afterwards runs the stored callback of its
    // kind one frame later.
    static void ShowAd(Event _onClosed, Event _onRewarded);
    // The service has an advert loaded.
    static bool isReady();
    // An advert is on screen: from ShowAd showing one until the service reports it closed or
    // rewarded. The run timer and the app's background handler read it.
    static inline bool isPlaying = false;

    // Forgets the stored callbacks, the subscription to the service and the playing flag: for a
    // process that starts a new game world (and for tests).
    static void Reset();

    // The live wrapper, or null.
    static AdMob* Instance() { return _instance.Get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The service the wrapper subscribed to, kept alive with its handlers. It outlives a wrapper
    // so that an advert still on screen when its wrapper goes reports to its caller all the same.
    struct Subscription {
        std::shared_ptr<engine::RewardedAdService> service;
        std::vector<engine::ScopedConnection> connections;
    };

    static void Subscribe(std::shared_ptr<engine::RewardedAdService> _service);
    static void RequestAd();
    static void OnAdFailedToLoad(const std::string& _message);
    static void OnAdClosed();
    static void OnAdRewarded();
    // Runs the callback a frame later on the persistent scheduler.
    static void RunNextFrame(const Event& _callback);

    static inline engine::Ref<AdMob> _instance;
    static inline Event _onAdClosed;
    static inline Event _onAdRewarded;
    static inline Subscription subscription;
    // The ad unit of the wrapper that started last: what every new request is for.
    static inline std::string requestedAdUnit;

    std::optional<Platform> platform;
    std::string appId;
    std::string adUnit;
    AudioListenerPause audioPause;
};

}  // namespace game
