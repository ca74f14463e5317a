// The bot at the workbench: its shopping list and how it buys through the screen.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/PlayerManager.h"
#include "game/debug/AutoPlayer.h"
#include "game/workbench/BAbilityUpgrade.h"
#include "game/workbench/BAlienTab.h"
#include "game/workbench/BCharacterSelect.h"
#include "game/workbench/BSingleStatUpgrade.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/workbench/WorkbenchOffers.h"

namespace game {

const std::vector<AutoPlayer::Wish>& AutoPlayer::ShoppingList() {
    // Staying alive first, then hitting harder, then the abilities, then the rest.
    static const std::vector<Wish> wishes{
        {PurchaseType::Stat, StatType::Health},
        {PurchaseType::Stat, StatType::Attack},
        {PurchaseType::Ability, StatType::Health, AbiltyType::Counter},
        {PurchaseType::Stat, StatType::Block},
        {PurchaseType::Stat, StatType::Stamina},
        {PurchaseType::Ability, StatType::Health, AbiltyType::BiggerCombo},
        {PurchaseType::Ability, StatType::Health, AbiltyType::ChargeAttack},
    };
    return wishes;
}

bool AutoPlayer::BuyWish(const Wish& _wish) {
    const BUpgradeOverlay* overlay = BUpgradeOverlay::Instance();
    const Alien heroine = BCharacterSelect::CurrentAlien;
    if (!overlay || heroine == Alien::None) return false;
    switch (_wish.kind) {
        case PurchaseType::Stat:
            if (!WorkbenchOffers::StatOffer(heroine, _wish.stat).Buyable()) return false;
            for (const BSingleStatUpgrade* row : overlay->gameObject().GetComponentsInChildren<BSingleStatUpgrade>())
                if (row->stat == _wish.stat && row->ChunksCreated() && TapButton(*this, row->addButton.Get())) return true;
            return false;
        case PurchaseType::Ability:
            if (!WorkbenchOffers::AbilityOffer(heroine, _wish.ability).Buyable()) return false;
            for (const BAbilityUpgrade* button : overlay->gameObject().GetComponentsInChildren<BAbilityUpgrade>())
                if (button->ability == _wish.ability && TapButton(*this, button->gameObject().GetComponent<engine::Button>()))
                    return true;
            return false;
        case PurchaseType::Character:
        case PurchaseType::ModPurchase:
        case PurchaseType::ModUpgrade: return false;
    }
    return false;
}

bool AutoPlayer::AnswerWorkbench() {
    BUpgradeOverlay* overlay = BUpgradeOverlay::Instance();
    if (!overlay || !overlay->gameObject().ActiveInHierarchy()) return false;
    // The screen fades in first, as a player would wait for it.
    if (!SettledFor(overlay->gameObject())) return true;
    if (BUpgradeConfirm* dialog = BUpgradeConfirm::Instance(); dialog && dialog->gameObject().ActiveInHierarchy()) {
        if (!dialog->AcceptsConfirm()) return true;
        const bool buys = dialog->Refusal() == PurchaseRefusal::None && dialog->confirm && dialog->confirm->gameObject().ActiveInHierarchy();
        TapButton(*this, buys ? dialog->confirm.Get() : dialog->cancel.Get());
        return true;
    }
    if (BUpgradeOverlay::PanelsMoving()) return true;
    if (overlay->CurrentTab() != UpgradeTab::Aliens) {
        TapButton(*this, overlay->alienTab.Get());
        return true;
    }
    for (const Wish& wish : ShoppingList())
        if (BuyWish(wish)) return true;
    // Nothing more it can buy: this run's shopping is done.
    runsShopped = runs;
    TapButton(*this, overlay->playButton.Get());
    return true;
}

}  // namespace game
