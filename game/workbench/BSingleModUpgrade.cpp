/*
 * Runs one row of the mod list. SetState ties the row to its mod once, and after that its look is
 * redrawn from PlayerManager's record whenever something changes. Buying and upgrading go through
 * a dialog whose callback redraws the row, while equipping and unequipping go straight to
 * ModUpgrades. The slot icons and the chooser are shared between rows, so a change of equipment is
 * passed on to every row under the same parent.
 */
#include "game/workbench/BSingleModUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/DesignValuesCosts.h"
#include "game/core/DesignValuesCutoffs.h"
#include "game/core/PlayerManager.h"
#include "game/mods/ModHelper.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"
#include "game/workbench/BBaseRestrictionUI.h"
#include "game/workbench/BGreyable.h"
#include "game/workbench/BModUpgradeOverlay.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/ModUpgrades.h"

namespace game {

namespace {

void PlayOnce(const BBaseUI::Clip& _clip) {
    if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(_clip, false, 1.0f);
}

void ShowIcon(engine::UIImage* _icon, const SingleModUpgradeData::Sprite& _sprite) {
    if (!_icon) return;
    _icon->sprite = _sprite;
    _icon->SetEnabled(true);
}

}  // namespace

engine::Color BSingleModUpgrade::ColorOf(ChipType _kind) {
    switch (_kind) {
        case ChipType::Power: return PowerColor;
        case ChipType::Defense: return DefenseColor;
        case ChipType::Utility: return UtilityColor;
        // Kinds without a colour of their own look like an unfilled segment.
        case ChipType::None:
        case ChipType::Wildcard: break;
    }
    return unpurchasedColor;
}

void BSingleModUpgrade::SetState(const SOMod& _mod) {
    if (initialized) return;
    localisation = _mod;
    mod = _mod.type;
    if (BModRestrictionUI* gate = restriction.Get()) {
        gate->stat = mod;
        gate->rowInitialised = true;
    }
    if (LocalizedText* body = bodyText.Get()) body->SetTerm(localisation.Description);
    setUnlockedState();
    // The one tap handler of the row's purchase button, for the row's whole life: leaving the
    // tab and coming back never adds a second.
    if (engine::Button* purchase = purchaseUpgradeButton.Get()) purchase->onClick.Add([this] { PurchaseOrUpgrade(); });
    // Has to follow the handler added above: for a mod already at its top level it clears that
    // handler again.
    UpdateFullyUpgraded();
    onUpdateEquipButton();
    // Raised last, so OnEnable and BModTab::RowOf pass over the row until all of it is set up.
    initialized = true;
}

engine::TermParameters BSingleModUpgrade::Parameters() const {
    const engine::Localization& texts = engine::Localization::Current();
    // True when the next upgrade is the last one: if MaxModUpgrade were 5, level 4 would show
    // FinalPerk and levels 0 to 3 UpgradePerk.
    const bool last = PlayerManager::GetModUpgrade(mod) == PlayerManager::MaxModUpgrade - 1;
    return {{"MOD", texts.Translate(localisation.Name)},
            {"DESCRIPTION", texts.Translate(localisation.Description)},
            {"PERK", texts.Translate(last ? localisation.FinalPerk : localisation.UpgradePerk)}};
}

void BSingleModUpgrade::OnEnable() {
    ShowInSlots();
    // The record may have changed while the row was off, so all that is drawn from it is redrawn;
    // before SetState there is no mod to draw.
    if (!initialized) return;
    setUnlockedState();
    UpdateFullyUpgraded();
    onUpdateEquipButton();
}

// Only switches icons on. Code that empties a slot must switch its icon off itself, as EquipInto
// and Unequip do.
void BSingleModUpgrade::ShowInSlots() {
    if (!data) return;
    if (PlayerManager::IsModInSlot1(mod))
        ShowIcon(slot1Icon.Get(), (*data)[mod].Equipped);
    else if (DesignValues::Cutoffs::CanUseSecondModSlot() && PlayerManager::IsModInSlot2(mod))
        ShowIcon(slot2Icon.Get(), (*data)[mod].Equipped);
}

void BSingleModUpgrade::setUnlockedState() {
    const bool purchased = PlayerManager::IsModUnlocked(mod);
    const int level = PlayerManager::GetModUpgrade(mod);
    const ChipType chip = ModHelper::GetChipForMod(mod);
    if (data) {
        if (engine::UIImage* center = centerImage.Get()) center->sprite = data->CircleOf(chip).GetImage(purchased);
        if (engine::UIImage* backing = backingImage.Get())
            backing->sprite = !purchased                         ? data->BackingUnpurchased
                              : PlayerManager::IsModEquipped(mod) ? data->BackingSelected
                                                                  : data->BackingPurchased;
        if (engine::UIImage* icon = iconImage.Get()) icon->sprite = (*data)[mod].GetImage(purchased);
    }
    if (LocalizedText* header = headerText.Get()) header->SetTerm(localisation.Name);
    if (engine::UIText* label = levelText.Get())
        label->text = purchased && level > 0 ? "<color=#ffff00>+" + std::to_string(level) : std::string();
    // Segments fill from index 0: at level 3, segments 0, 1 and 2 take the chip's colour and the
    // rest stay unpurchased. A mod that is not owned lights none.
    for (std::size_t i = 0; i < radialPercent.size(); ++i)
        if (engine::UIImage* segment = radialPercent[i].Get())
            segment->color = purchased && static_cast<int>(i) < level ? ColorOf(chip) : unpurchasedColor;
    // One button serves both uses, and its label follows the same ownership test that
    // PurchaseOrUpgrade branches on.
    SetButtonTerm(purchaseUpgradeButton.Get(), purchased ? upgrade : buy);
    ShowInSlots();
}

void BSingleModUpgrade::SetButtonTerm(engine::Button* _button, const std::string& _term) {
    if (!_button) return;
    // Inactive labels are included, so one that is switched on later already has the right term.
    for (LocalizedText* label : _button->gameObject().GetComponentsInChildren<LocalizedText>(true)) label->SetTerm(_term);
}

void BSingleModUpgrade::UpdateFullyUpgraded() {
    engine::Button* purchase = purchaseUpgradeButton.Get();
    if (!purchase || PlayerManager::GetModUpgrade(mod) < PlayerManager::MaxModUpgrade) return;
    // Lasting for this row: the handler is added in SetState, which does its work only once.
    purchase->onClick.Clear();
    purchase->interactable = false;
    BGreyable::Of(purchase->gameObject()).SetGreyed(true);
}

void BSingleModUpgrade::PurchaseOrUpgrade() {
    PlayButtonForwardSound();
    // The dialogs keep their callbacks for later, when the row may be gone, so they hold a
    // reference and look the row up.
    const engine::Ref<BSingleModUpgrade> self(this);
    if (!PlayerManager::IsModUnlocked(mod)) {
        // A mod waiting for a power level is not offered at all (its gate also locks the button).
        if (ModUpgrades::CheckPurchase(mod) == ModRefusal::LockedByLevel) return;
        // The purchase dialog takes the gold, records the mod and saves, at once.
        BUpgradeConfirm::InitBuyOrEquipCanvas(localisation.Name, localisation.Description, nullptr, CurrencyType::Gold,
                                              PurchaseType::ModPurchase, DesignValues::Costs::ModPurchaseCost, [self] {
                                                  if (BSingleModUpgrade* row = self.Get()) row->Bought();
                                              });
        return;
    }
    BModUpgradeOverlay::InitUpgradeOverlay(mod, Parameters(), [self] {
        if (BSingleModUpgrade* row = self.Get()) {
            // The dialog has already paid and saved by now, so only the level display and the
            // purchase button need redrawing; an upgrade leaves the equipment as it was.
            row->setUnlockedState();
            row->UpdateFullyUpgraded();
        }
    });
}

void BSingleModUpgrade::Bought() {
    ModUpgrades::ApplyPurchase(mod);
    // Runs before the dialog's save; the look follows at once.
    setUnlockedState();
    UpdateFullyUpgraded();
    // The equip button was off while the mod was not owned; this turns it on and gives it its
    // handler.
    BroadcastEquipButtons();
}

// Sets the equip button and the backing from the record. It has to run on each row after a change
// of equipment, since equipping one mod can push another out of its slot.
void BSingleModUpgrade::onUpdateEquipButton() {
    engine::Button* button = equipButton.Get();
    if (!button) return;
    const bool purchased = PlayerManager::IsModUnlocked(mod);
    const bool equipped = PlayerManager::IsModEquipped(mod);
    button->interactable = purchased;
    BGreyable::Of(button->gameObject()).SetGreyed(!purchased);
    SetButtonTerm(button, equipped ? unequip : equip);
    // A tap means equip or unequip depending on the current state, so the handler is replaced each
    // time. Without the clear, handlers would pile up and one tap would run several.
    button->onClick.Clear();
    if (data)
        if (engine::UIImage* backing = backingImage.Get())
            backing->sprite = !purchased ? data->BackingUnpurchased : equipped ? data->BackingSelected : data->BackingPurchased;
    if (!purchased) return;
    if (equipped)
        button->onClick.Add([this] { Unequip(); });
    else
        button->onClick.Add([this] { AttemptEquip(); });
}

std::vector<BSingleModUpgrade*> BSingleModUpgrade::Rows() {
    // Rows are found through their common parent, inactive ones too; a row without a parent stands
    // alone.
    engine::Transform* rows = transform().GetParent();
    if (!rows) return {this};
    return rows->gameObject().GetComponentsInChildren<BSingleModUpgrade>(true);
}

void BSingleModUpgrade::BroadcastEquipButtons() {
    for (BSingleModUpgrade* row : Rows()) row->onUpdateEquipButton();
}

// Asks which slot to use only when there is a choice: with fewer than two usable slots, or a
// chooser button missing, the mod goes into slot 1.
void BSingleModUpgrade::AttemptEquip() {
    if (ModUpgrades::UsableSlots() < 2) {
        EquipInto(ModUpgrades::Slot1);
        return;
    }
    engine::Button* first = chooseSlot1.Get();
    engine::Button* second = chooseSlot2.Get();
    if (!first || !second) {
        EquipInto(ModUpgrades::Slot1);
        return;
    }
    // The chooser buttons are shared. Handlers left by a row whose chooser was opened without a
    // choice would otherwise equip that row's mod as well.
    first->onClick.Clear();
    second->onClick.Clear();
    first->onClick.Add([this] { EquipInto(ModUpgrades::Slot1); });
    second->onClick.Add([this] { EquipInto(ModUpgrades::Slot2); });
    OpenChooser();
}

void BSingleModUpgrade::EquipInto(int _slot) {
    // A refusal leaves everything as it is, including an open chooser.
    if (ModUpgrades::Equip(mod, _slot) != ModRefusal::None) return;
    // The slot that may have held this mod before shows nothing until a row claims it again.
    for (engine::UIImage* icon : {slot1Icon.Get(), slot2Icon.Get()})
        if (icon) icon->SetEnabled(false);
    // Both icons went off above, so every row is asked, not just this one: the mod in the other
    // slot has to bring its icon back.
    for (BSingleModUpgrade* row : Rows()) row->ShowInSlots();
    // Emptied before the chooser fades, so a tap during the fade cannot equip again.
    if (engine::Button* first = chooseSlot1.Get()) first->onClick.Clear();
    if (engine::Button* second = chooseSlot2.Get()) second->onClick.Clear();
    CloseChooser();
    BroadcastEquipButtons();
    PlayOnce(equipSound);
}

void BSingleModUpgrade::Unequip() {
    // Picked before the mod is taken out, because afterwards the record no longer tells which slot
    // it was in.
    engine::UIImage* icon = PlayerManager::IsModInSlot1(mod) ? slot1Icon.Get() : slot2Icon.Get();
    ModUpgrades::Unequip(mod);
    if (icon) icon->SetEnabled(false);
    BroadcastEquipButtons();
    PlayOnce(unequipSound);
}

void BSingleModUpgrade::StopChooserTweens() {
    engine::TweenSystem& tweens = GetWorld().System<engine::TweenSystem>();
    if (engine::UIImage* dim = equipDim.Get()) tweens.Kill(dim);
    if (engine::GameObject* panel = equipPanel.Get()) tweens.Kill(panel);
}

bool BSingleModUpgrade::ChooserOpen() const {
    const engine::GameObject* chooser = equipDialog.Get();
    return chooser && chooser->ActiveSelf();
}

void BSingleModUpgrade::OpenChooser() {
    engine::GameObject* chooser = equipDialog.Get();
    if (!chooser) return;
    // A close still fading out must not switch the chooser off under the player.
    StopChooserTweens();
    chooser->SetActive(true);
    if (engine::UIImage* dim = equipDim.Get()) {
        dim->color = dim->color.WithAlpha(0.0f);
        TweenGraphicAlpha(*dim, ChooserDimAlpha, ChooserTime);
    }
    if (engine::GameObject* panel = equipPanel.Get()) {
        panel->transform().localScale = {0.0f, 0.0f};
        engine::TweenScale(panel->transform(), 1.0f, ChooserTime).SetEase(engine::Ease::OutBack);
    }
}

void BSingleModUpgrade::CloseChooser() {
    engine::GameObject* chooser = equipDialog.Get();
    // EquipInto also comes here when slot 1 was taken without asking, and then there is nothing to
    // close.
    if (!chooser || !chooser->ActiveSelf()) return;
    StopChooserTweens();
    if (engine::GameObject* panel = equipPanel.Get())
        engine::TweenScale(panel->transform(), 0.0f, ChooserTime).SetEase(engine::Ease::InBack);
    // The panel shrinks for one ChooserTime while the dim waits, then the dim fades for another,
    // so the chooser goes off after two. Without a dim there is no fade to hang the switch on, and
    // it goes off at once.
    const engine::Ref<engine::GameObject> shown(chooser);
    if (engine::UIImage* dim = equipDim.Get())
        TweenGraphicAlpha(*dim, 0.0f, ChooserTime).SetDelay(ChooserTime).OnComplete([shown] {
            if (engine::GameObject* live = shown.Get()) live->SetActive(false);
        });
    else
        chooser->SetActive(false);
}

}  // namespace game
