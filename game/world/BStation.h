#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/world/BPickup.h"

namespace engine {
class GameObject;
}

namespace game {

// An advert station: tapped in Navigation it goes unlit and asks, in a confirm dialog, whether to
// watch an advert. Yes plays the advert and spends the station; no lights it again. How the
// advert ended reaches onWatchedAd or onSkippedAd, after the game's rendering and sound are back.
class BStation : public BPickup {
public:
    // Seconds between the tap and the dialog.
    static constexpr float PopupDelay = 0.25f;

    // The lit look, hidden while the dialog is open and once the station is spent.
    engine::Ref<engine::GameObject> onSprite;
    // Localisation terms of the dialog.
    std::string popupHeaderText;
    std::string popupBodyText;
    std::string popupConfirmText;

    // The dialog is open (or about to open) and neither answer has come yet.
    bool IsAsking() const { return asking; }

protected:
    void OnCollect() override;
    virtual void onWatchedAd() {}
    virtual void onSkippedAd() {}

private:
    engine::Routine OpenPopupAfterDelay();
    void OnConfirm();
    void OnCancel();
    void PlayAdvert();

    bool asking = false;
};

}  // namespace game
