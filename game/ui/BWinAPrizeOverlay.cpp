#include "game/ui/BWinAPrizeOverlay.h"

#include <string>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PlayerManager.h"
#include "game/ui/BConfirmPrizeMachineOverlay.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BScreenFade.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"
#include "game/util/BCoroutine.h"

namespace game {

BWinAPrizeOverlay* BWinAPrizeOverlay::SpawnWinAPrize() {
    engine::GameObject* root = engine::Templates::Instantiate(TemplatePath);
    BWinAPrizeOverlay* machine = root ? root->GetComponentInChildren<BWinAPrizeOverlay>(true) : nullptr;
    if (!machine) {
        engine::Log::Error("the template '{}' gives no prize machine", TemplatePath);
        if (root) engine::World::Current().Destroy(root);
    }
    return machine;
}

bool BWinAPrizeOverlay::IsOpen() {
    return engine::World::HasCurrent() && engine::World::Current().FindObjectOfType<BWinAPrizeOverlay>() != nullptr;
}

void BWinAPrizeOverlay::Start() {
    allowedToClick = true;
    for (const engine::Ref<engine::UIText>& price : priceTexts)
        if (engine::UIText* label = price.Get()) label->text = std::to_string(Price);
    if (LocalizedText* refusal = refusalText.Get()) refusal->gameObject().SetActive(false);
}

void BWinAPrizeOverlay::PurchaseButton() {
    if (!allowedToClick) return;
    allowedToClick = false;
    PlayButtonForwardSound();
    const engine::Ref<BWinAPrizeOverlay> self(this);
    const BConfirmPrizeMachineOverlay* asked = BConfirmPrizeMachineOverlay::SpawnConfirm(
        [self] {
            if (BWinAPrizeOverlay* machine = self.Get()) machine->Purchase();
        },
        [self] {
            PlayButtonBackwardSound();
            if (BWinAPrizeOverlay* machine = self.Get()) machine->allowedToClick = true;
        });
    if (!asked) RefuseForGold();
}

void BWinAPrizeOverlay::RefuseForGold() {
    allowedToClick = true;
    LocalizedText* refusal = refusalText.Get();
    if (!refusal) return;
    refusal->SetTerm("PrizeMachine/NotEnoughGold", {{"COST", std::to_string(Price)}});
    refusal->gameObject().SetActive(true);
    const engine::Ref<LocalizedText> shown(refusal);
    BCoroutine::WaitAndPerformRealtime(
        [shown] {
            if (LocalizedText* live = shown.Get()) live->gameObject().SetActive(false);
        },
        RefusalTime);
}

void BWinAPrizeOverlay::Purchase() {
    if (BAudioManager* audio = BAudioManager::Instance()) {
        audio->CreateAndPlayAudio(purchaseSound, false, 1.0f);
        audio->CreateAndPlayAudio(stationOpenSound, false, 1.0f);
    }
    PlayerManager::DecrementGear(Price);
    if (engine::Button* buy = button.Get())
        engine::TweenScale(buy->transform(), 0.0f, ButtonOutTime).SetEase(engine::Ease::InBack).SetUnscaled();
    if (engine::Button* leave = leaveButton.Get())
        engine::TweenScale(leave->transform(), 0.0f, ButtonOutTime)
            .SetEase(engine::Ease::InBack)
            .SetDelay(LeaveButtonOutDelay)
            .SetUnscaled();
    const engine::Ref<BWinAPrizeOverlay> self(this);
    const auto deliver = [self] {
        if (!self) return;
        if (BGiftOverlay* gift = BGiftOverlay::SpawnGift(GiftSpawner::GetItemForWorkbenchBuy()))
            gift->OnClose = [self] {
                if (BWinAPrizeOverlay* machine = self.Get()) machine->Close();
            };
        else if (BWinAPrizeOverlay* machine = self.Get()) machine->Close();
    };
    engine::SkeletalAnimation* machine = spineAnim.Get();
    const std::shared_ptr<engine::TrackEntry> delivery = machine ? machine->SetAnimation(0, DeliverClip, false) : nullptr;
    if (delivery) delivery->Complete.Add([deliver](engine::TrackEntry&) { deliver(); });
    else deliver();
}

void BWinAPrizeOverlay::ClosePrizeMachine() {
    if (!allowedToClick) return;
    PlayButtonBackwardSound();
    allowedToClick = false;
    Close();
}

void BWinAPrizeOverlay::Close() {
    allowedToClick = false;
    const engine::Ref<engine::GameObject> root(&gameObject());
    BScreenFade::StartFadeToBlack(
        FadeTime, false,
        [root] {
            if (engine::GameObject* object = root.Get()) object->GetWorld().Destroy(object);
            BScreenFade::StartFadeToClear(FadeTime, false, {}, 1.0f);
        },
        1.0f);
}

void BWinAPrizeOverlay::onEscape() {
    // The confirmation or the gift on top answers the press; the machine waits for the next one.
    if (BGiftOverlay::IsGiftOverlayOpen || GetWorld().FindObjectOfType<BConfirmPrizeMachineOverlay>()) {
        setCanCallEscapeTrue();
        return;
    }
    ClosePrizeMachine();
    // Refused (a purchase under way), the back key stays for when the machine can close.
    if (!IsDestroyPending()) setCanCallEscapeTrue();
}

}  // namespace game
