// The bot at the workbench: its shopping list and how it buys through the screen.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/PlayerManager.h"
#include "game/debug/AutoPlayer.h"
#include "game/workbench/BAbilityUpgrade.h"
#include "game/workbench/BAlienTab.h"
#include "game/workbench/BCharacterSelect.h"
#include "game/workbench/BModTab.h"
#include "game/workbench/BModUpgradeOverlay.h"
#include "game/workbench/BSingleModUpgrade.h"
#include "game/workbench/BSingleStatUpgrade.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/workbench/ModUpgrades.h"
#include "game/workbench/WorkbenchOffers.h"

namespace game {

// The order is the priority: AnswerWorkbench walks the list from the front and stops at the first
// wish that leads to a tap. Both tabs share it, because BuyWish turns down the mod kinds and
// BuyModWish turns down the rest. A wish is read only through the field its kind uses, so the
// Health in an ability wish and the ChargeAttack in a mod wish merely fill the places before it.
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
        // Then the mods: critical hits first, and each raised as far as chips and gold allow.
        {PurchaseType::ModPurchase, StatType::Health, AbiltyType::ChargeAttack, ModType::Crit},
        {PurchaseType::ModUpgrade, StatType::Health, AbiltyType::ChargeAttack, ModType::Crit},
        {PurchaseType::ModPurchase, StatType::Health, AbiltyType::ChargeAttack, ModType::Heal},
        {PurchaseType::ModUpgrade, StatType::Health, AbiltyType::ChargeAttack, ModType::Heal},
    };
    return wishes;
}

// True means a button took the tap, not that the purchase went through: a confirm dialog that
// opens is answered by a later call of AnswerWorkbench.
bool AutoPlayer::BuyWish(const Wish& _wish) {
    const BUpgradeOverlay* overlay = BUpgradeOverlay::Instance();
    const Alien heroine = BCharacterSelect::CurrentAlien;
    if (!overlay || heroine == Alien::None) return false;
    switch (_wish.kind) {
        case PurchaseType::Stat:
            // The offer is asked before any row is searched, so a wish that can't be bought now
            // returns false and the caller moves on to the next one.
            if (!WorkbenchOffers::StatOffer(heroine, _wish.stat).Buyable()) return false;
            // A row counts only once its chunks are created, and a tap that fails lets the search
            // go on.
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

bool AutoPlayer::BuyModWish(const Wish& _wish) {
    // A wish that isn't about mods ends as false here, which lets the caller pass the whole
    // shopping list through.
    const bool wanted = _wish.kind == PurchaseType::ModPurchase ? ModUpgrades::CheckPurchase(_wish.mod) == ModRefusal::None
                        : _wish.kind == PurchaseType::ModUpgrade ? ModUpgrades::CheckUpgrade(_wish.mod) == ModRefusal::None
                                                                 : false;
    const BModTab* tab = BModTab::Instance();
    BSingleModUpgrade* row = tab ? tab->RowOf(_wish.mod) : nullptr;
    if (!wanted || !row) return false;
    // Scrolled into view first, as a player would.
    if (engine::ScrollRect* list = row->gameObject().GetComponentInParent<engine::ScrollRect>()) {
        // The first row maps to 1 and the last to 0. With five rows, index 1 gives 1 - 1/4 = 0.75.
        // The lower bound of 1 on the divisor keeps a single row from dividing by zero.
        const auto& rows = tab->Rows();
        const auto index = std::find_if(rows.begin(), rows.end(), [row](const auto& _r) { return _r.Get() == row; }) - rows.begin();
        const float last = static_cast<float>(std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(rows.size()) - 1, 1));
        list->SetVerticalNormalizedPosition(1.0f - static_cast<float>(index) / last);
    }
    return TapButton(*this, row->purchaseUpgradeButton.Get());
}

// Takes at most one step per call and returns true as long as the workbench is on screen, even
// when it only waits. What lies on top is dealt with first: the confirm dialog, then the mod
// overlay, then moving panels, and only then the tabs.
bool AutoPlayer::AnswerWorkbench() {
    BUpgradeOverlay* overlay = BUpgradeOverlay::Instance();
    if (!overlay || !overlay->gameObject().ActiveInHierarchy()) {
        // Cleared once the screen is gone, so the next visit shops again instead of going straight
        // to Play.
        leavingWorkbench = false;
        return false;
    }
    // The screen fades in first, as a player would wait for it.
    if (!SettledFor(overlay->gameObject())) return true;
    if (BUpgradeConfirm* dialog = BUpgradeConfirm::Instance(); dialog && dialog->gameObject().ActiveInHierarchy()) {
        if (!dialog->AcceptsConfirm()) return true;
        // Anything refused, or a confirm button that isn't showing, leads to cancel, so the bot
        // doesn't wait on a purchase it can't make.
        const bool buys = dialog->Refusal() == PurchaseRefusal::None && dialog->confirm && dialog->confirm->gameObject().ActiveInHierarchy();
        PadButton(buys ? dialog->confirm.Get() : dialog->cancel.Get());
        return true;
    }
    if (BModUpgradeOverlay* upgrade = BModUpgradeOverlay::Instance(); upgrade && upgrade->IsOpen()) {
        if (!SettledFor(upgrade->gameObject())) return true;
        TapButton(*this, upgrade->Refusal() == ModRefusal::None ? upgrade->confirm.Get() : upgrade->cancel.Get());
        return true;
    }
    if (BUpgradeOverlay::PanelsMoving()) return true;
    // Play is pressed again on each call that gets this far, until the screen closes.
    if (leavingWorkbench) {
        PadButton(overlay->playButton.Get());
        return true;
    }
    // The alien tab is emptied of wishes first. Setting aliensShopped then makes the next call
    // switch to the mod tab.
    const UpgradeTab shopping = aliensShopped ? UpgradeTab::Mod : UpgradeTab::Aliens;
    if (overlay->CurrentTab() != shopping) {
        PadButton(shopping == UpgradeTab::Mod ? overlay->modTab.Get() : overlay->alienTab.Get());
        return true;
    }
    if (!aliensShopped) {
        // Each call starts again from the top, so Health is bought repeatedly until BuyWish fails
        // for it, and only then is Attack tried.
        for (const Wish& wish : ShoppingList())
            if (BuyWish(wish)) return true;
        aliensShopped = true;
        return true;
    }
    // The rows get their mods a frame after the tab first shows.
    if (!BModTab::Instance() || !BModTab::Instance()->RowOf(ModType::Poison)) return true;
    for (const Wish& wish : ShoppingList())
        if (BuyModWish(wish)) return true;
    // Nothing more it can buy: this run's shopping is done, and Play is next.
    aliensShopped = false;
    runsShopped = runs;
    leavingWorkbench = true;
    PadButton(overlay->playButton.Get());
    return true;
}

}  // namespace game
