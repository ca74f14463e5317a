#include "game/ui/BattleHookWiring.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/app/AdMob.h"
#include "game/app/RewardedAdvert.h"
#include "game/core/BattleHooks.h"
#include "game/ui/BGenericConfirmOverlay.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BScreenFade.h"

namespace game {

namespace {

// Each opening states all of its caller's promises, so a promise left over from an earlier
// opening closed without a pick (the mid-battle switch) cannot leak into the next one.
GirlSelectOverlayRef OpenGirlSelect(bool _firstTime, bool _hideCloseButton, bool _callerWillCallSetActiveGirl,
                                    bool _callerWillCloseOverlay) {
    BGirlSelectOverlay* overlay = BGirlSelectOverlay::SpawnGirlSelect(_firstTime, _hideCloseButton);
    if (!overlay) return {};
    overlay->CallerWillCallSetActiveGirl = _callerWillCallSetActiveGirl;
    overlay->CallerWillCloseOverlay = _callerWillCloseOverlay;
    const engine::Ref<BGirlSelectOverlay> picker(overlay);
    GirlSelectOverlayRef opening;
    opening.Object = &overlay->gameObject();
    opening.Selected = [picker] {
        const BGirlSelectOverlay* live = picker.Get();
        return live ? live->Selected : Alien::None;
    };
    return opening;
}

}  // namespace

void BattleHookWiring::Install() {
    BattleHooks::girlSelect.SpawnGirlSelect = OpenGirlSelect;
    BattleHooks::confirmOverlay.SpawnConfirm = [](const std::string& _header, const std::string& _body,
                                                  const std::string& _confirmText, std::function<void()> _onConfirm,
                                                  std::function<void()> _onCancel) {
        BGenericConfirmOverlay::SpawnConfirm(_header, _body, _confirmText, std::move(_onConfirm), std::move(_onCancel));
    };
    // The state machine hides the game and mutes it around the advert itself.
    BattleHooks::adverts.ShowAd = [](std::function<void()> _onAdClosed, std::function<void()> _onAdRewarded) {
        AdMob::ShowAd(std::move(_onAdClosed), std::move(_onAdRewarded));
    };
    BattleHooks::debugSwitches.SkipAds = [] { return RewardedAdvert::SkipAds; };
    BattleHooks::screenFade.StartFadeToClear = [](float _seconds, bool _showText) {
        BScreenFade::StartFadeToClear(_seconds, _showText, {}, 1.0f);
    };
}

}  // namespace game
