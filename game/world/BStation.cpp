#include "game/world/BStation.h"

#include "engine/core/GameObject.h"
#include "engine/input/Collider2D.h"
#include "game/app/RewardedAdvert.h"
#include "game/core/BattleHooks.h"
#include "game/core/BattleManager.h"

namespace game {

void BStation::OnCollect() {
    if (BattleManager::CurrentGameState() != GameState::Navigation) {
        // Outside navigation the tap is refused and the station stays usable.
        if (engine::Collider2D* collider = coll.Get()) collider->SetEnabled(true);
        return;
    }
    PlaySound(effectsData.StationActivateSound);
    if (engine::GameObject* lit = onSprite.Get()) lit->SetActive(false);
    asking = true;
    BattleManager::SetCurrentGameState(GameState::ObjectiveEvent);
    StartRoutine(OpenPopupAfterDelay());
}

engine::Routine BStation::OpenPopupAfterDelay() {
    co_await engine::WaitSeconds(PopupDelay);
    const engine::Ref<BStation> self(this);
    BattleHooks::confirmOverlay.SpawnConfirm(
        popupHeaderText, popupBodyText, popupConfirmText,
        [self] {
            if (BStation* live = self.Get()) live->OnConfirm();
        },
        [self] {
            if (BStation* live = self.Get()) live->OnCancel();
        });
}

void BStation::OnConfirm() {
    if (!std::exchange(asking, false)) return;
    PlayAdvert();
    BattleManager::SetCurrentGameState(GameState::Navigation);
}

void BStation::OnCancel() {
    if (!std::exchange(asking, false)) return;
    if (engine::Collider2D* collider = coll.Get()) collider->SetEnabled(true);
    if (engine::GameObject* lit = onSprite.Get()) lit->SetActive(true);
    BattleManager::SetCurrentGameState(GameState::Navigation);
}

void BStation::PlayAdvert() {
    const engine::Ref<BStation> self(this);
    // The advert convention brings rendering and sound back before either answer runs, so each
    // kind of station only adds its reward.
    RewardedAdvert::Show(
        [self] {
            if (BStation* live = self.Get()) live->onSkippedAd();
        },
        [self] {
            if (BStation* live = self.Get()) live->onWatchedAd();
        });
}

}  // namespace game
