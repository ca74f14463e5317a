/*
 * Draws one ability button from the carousel's static heroine state and turns a tap into a
 * purchase dialog. A heroine change and a completed purchase both end in UpdateLook, which reads
 * CurrentAlien and CurrentAcquiredStat, so the carousel has to set those before it tells its
 * receivers.
 */
#include "game/workbench/BAbilityUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/core/AcquiredStats.h"
#include "game/core/PlayerManager.h"
#include "game/workbench/BCharacterSelect.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/workbench/WorkbenchOffers.h"

namespace game {

void BAbilityUpgrade::OnNewGirlActive(Alien) { UpdateLook(); }

void BAbilityUpgrade::UpdateLook() {
    const Alien heroine = BCharacterSelect::CurrentAlien;
    if (heroine == Alien::None || !BCharacterSelect::CurrentAcquiredStat) return;
    const bool unlocked = (*BCharacterSelect::CurrentAcquiredStat)[ability];
    if (engine::Button* button = gameObject().GetComponent<engine::Button>())
        BUpgradeOverlay::UpdateButtonAppearance(unlocked, false, *button);
    // Only direct children with a UIImage get the sprite; the button's own picture and deeper
    // levels keep theirs.
    for (engine::Transform* child : transform().Children())
        if (auto* icon = child->gameObject().GetComponent<engine::UIImage>()) icon->sprite = unlocked ? unlockedSprite : lockedSprite;
}

void BAbilityUpgrade::UnlockAbility() {
    const Alien heroine = BCharacterSelect::CurrentAlien;
    if (heroine == Alien::None) return;
    const Offer offer = WorkbenchOffers::AbilityOffer(heroine, ability);
    // An offer in another state, AlreadyOwned among them, still goes on to the dialog.
    if (offer.state == OfferState::LockedByLevel || offer.state == OfferState::Unavailable) return;
    PlayButtonForwardSound();
    // The callback runs later, so it keeps a Ref and copies: the ability is recorded for the
    // heroine shown at the tap, even if the button is gone by then.
    const engine::Ref<BAbilityUpgrade> self(this);
    const AbiltyType type = ability;
    BUpgradeConfirm::InitBuyOrEquipCanvas(header, body, nullptr, offer.price.currency, PurchaseType::Ability, offer.price.amount,
                                          [self, heroine, type] {
                                              WorkbenchOffers::RecordAbility(heroine, type);
                                              if (BAbilityUpgrade* button = self.Get()) button->UpdateLook();
                                          },
                                          offer.state == OfferState::AlreadyOwned);
}

}  // namespace game
