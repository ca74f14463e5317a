#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/GameEnums.h"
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

    // Gives a placed station object the behaviour of its kind, with its dialog's terms and a tap
    // area over what it draws, unless its template already made it a station. A gift station has
    // no advert offer and gets nothing.
    static void MakeStation(engine::GameObject& _station, StationType _type);
    // Sets the dialog's terms from a prefix: "<prefix>/Header", "/Body" and "/Confirm".
    void SetPopupTerms(const std::string& _prefix);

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
