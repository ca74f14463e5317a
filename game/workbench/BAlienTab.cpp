/*
 * Switches between two cross-fading panels as the shown heroine changes and runs the purchase of a
 * locked one. OnNewGirlActive picks the panel, fills the purchase texts and binds the buy button
 * to that heroine; the button leads to Purchase, which opens the dialog. On confirmation the
 * heroine is unlocked and the carousel stepped, so that its broadcast makes the panel choice run
 * again.
 */
#include "game/workbench/BAlienTab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "game/core/PlayerManager.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BCharacterSelect.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/WorkbenchOffers.h"

namespace game {

namespace {

// Input switches at once and only the alpha takes FadeTime, so a panel that is fading out takes no
// more taps.
void FadePanel(engine::CanvasGroup* _group, bool _shown) {
    if (!_group) return;
    _group->interactable = _shown;
    _group->blocksRaycasts = _shown;
    const engine::Ref<engine::CanvasGroup> target(_group);
    // An earlier fade that is still running would write the same alpha against the new one, so it
    // has to go first.
    _group->GetWorld().System<engine::TweenSystem>().Kill(_group);
    _group->GetWorld()
        .System<engine::TweenSystem>()
        .To<float>(
            _group, [target] { return target ? target->alpha : 0.0f; },
            [target](float _alpha) {
                if (engine::CanvasGroup* live = target.Get()) live->alpha = _alpha;
            },
            _shown ? 1.0f : 0.0f, BAlienTab::FadeTime)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

// Gives a pointer into aliens, or null when no entry matches; the caller then leaves the panel's
// texts as they were.
const SOAlien* BAlienTab::DescriptorOf(Alien _alien) const {
    for (const SOAlien& descriptor : aliens)
        if (descriptor.alien == _alien) return &descriptor;
    return nullptr;
}

void BAlienTab::OnNewGirlActive(Alien _alien) {
    if (_alien == Alien::None) return;
    const bool unlocked = PlayerManager::IsGirlUnlocked(_alien);
    FadePanel(purchaseGroup.Get(), !unlocked);
    FadePanel(statGroup.Get(), unlocked);
    offered = unlocked ? Alien::None : _alien;
    if (unlocked) return;
    engine::Button* button = purchaseButton.Get();
    if (button)
        for (engine::UIText* label : button->gameObject().GetComponentsInChildren<engine::UIText>(true))
            label->text = std::to_string(WorkbenchOffers::HeroineCost());
    if (const SOAlien* descriptor = DescriptorOf(_alien)) {
        if (LocalizedText* line = localizationParamsManager.Get())
            line->SetTerm(line->Term(), {{"ALIEN", engine::Localization::Current().Translate(descriptor->localizedName)}});
        if (LocalizedText* text = purchaseBody.Get()) text->SetTerm(descriptor->localizedDescription);
    }
    if (!button) return;
    // Without this, listeners bound for earlier heroines would pile up and one tap would run
    // Purchase for each of them.
    button->onClick.Clear();
    const engine::Ref<BAlienTab> self(this);
    button->onClick.Add([self, _alien] {
        if (BAlienTab* tab = self.Get()) tab->Purchase(_alien);
    });
}

void BAlienTab::Purchase(Alien _alien) {
    const Offer offer = WorkbenchOffers::HeroineOffer(_alien);
    // The offer is read afresh at the tap. TooPoor still opens the dialog; the other states end
    // here without a sound.
    if (offer.state != OfferState::Open && offer.state != OfferState::TooPoor) return;
    PlayButtonForwardSound();
    BUpgradeConfirm::InitBuyOrEquipCanvas(unlock, unlockConfirm, nullptr, offer.price.currency, PurchaseType::Character,
                                          offer.price.amount, [_alien] {
                                              PlayerManager::UnlockGirl(_alien);
                                              // Out and back again: the carousel lands on her, now
                                              // in colour, and makes her the active heroine.
                                              if (BCharacterSelect* carousel = BCharacterSelect::Instance()) {
                                                  // Both steps are forced because the first slide
                                                  // clears allowedToSwitch, which would drop an
                                                  // unforced second step. From index 0 the carousel
                                                  // goes to 1 and back to 0; a step of 0 would not
                                                  // redraw her, since her portrait is already the
                                                  // current one.
                                                  carousel->UpdateZelIndex(1, true);
                                                  carousel->UpdateZelIndex(-1, true);
                                              }
                                          });
}

}  // namespace game
