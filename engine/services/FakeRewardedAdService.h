#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/RewardedAdService.h"

namespace engine {

// An advert service for tests, scripted by the test: loads succeed at once unless failLoadsWith is
// set, and a shown advert stays on screen until the test closes or rewards it. It records what the
// caller asked of it. Events are raised synchronously, inside the call that causes them.
class FakeRewardedAdService final : public RewardedAdService {
public:
    struct Load {
        AdRequest request;
        std::string adUnitId;
    };

    // When set, every load fails with this message instead of loading.
    std::optional<std::string> failLoadsWith;

    void Initialize(const std::string& _appId) override { initializedWith.push_back(_appId); }
    void SetPauseAppWhileShowing(bool _pause) override { pauseAppWhileShowing = _pause; }
    void LoadAd(const AdRequest& _request, const std::string& _adUnitId) override;
    bool IsLoaded() const override { return loaded; }
    // Uses up the loaded advert and puts it on screen; with none loaded, raises OnAdClosed.
    void Show() override;

    // The viewer closes the advert on screen early: OnAdClosed.
    void Close();
    // The viewer watched it to the end: OnAdRewarded.
    void Reward();
    // A failed load arrives now, whatever was asked.
    void FailLoad(const std::string& _message);
    void SetLoaded(bool _loaded) { loaded = _loaded; }

    bool IsShowing() const { return showing; }

    std::vector<std::string> initializedWith;
    std::optional<bool> pauseAppWhileShowing;
    std::vector<Load> loads;
    int shows = 0;

private:
    bool loaded = false;
    bool showing = false;
};

}  // namespace engine
