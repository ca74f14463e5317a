/*
 * Runs the mod upgrade dialog around a single quote. Open takes the quote and judges it once, the
 * figures and the confirm button are set from that, and Confirm hands the same quote to
 * ModUpgrades::Upgrade. The answered flag goes down in Open and up in Confirm or Cancel, so each
 * opening takes one answer. InitUpgradeOverlay finds the dialog through instance, so the dialog's
 * Awake must have run first.
 */
#include "game/workbench/BModUpgradeOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/LocalizedText.h"
#include "game/util/BAudioManager.h"
#include "game/workbench/BBaseRestrictionUI.h"
#include "game/workbench/BGreyable.h"

namespace game {

namespace {

// The colour is set on both branches, so red from an earlier opening does not stay on a figure
// that is now covered.
void Paint(const std::vector<engine::Ref<engine::UIText>>& _labels, int _figure, bool _short) {
    for (const engine::Ref<engine::UIText>& label : _labels) {
        engine::UIText* text = label.Get();
        if (!text) continue;
        text->color = _short ? BModUpgradeOverlay::ShortColor : engine::Color::White();
        text->text = std::to_string(_figure);
    }
}

}  // namespace

void BModUpgradeOverlay::InitUpgradeOverlay(ModType _mod, engine::TermParameters _texts, std::function<void()> _onConfirm) {
    BModUpgradeOverlay* dialog = instance.Get();
    if (!dialog) {
        engine::Log::Error("no mod upgrade dialog in the scene: mod {} cannot be upgraded here", static_cast<int>(_mod));
        return;
    }
    dialog->Open(_mod, std::move(_texts), std::move(_onConfirm));
}

void BModUpgradeOverlay::Awake() {
    instance = this;
    BBaseOverlay::Awake();
    if (engine::Button* yes = confirm.Get()) yes->onClick.Add([this] { Confirm(); });
    if (engine::Button* no = cancel.Get()) no->onClick.Add([this] { Cancel(); });
}

void BModUpgradeOverlay::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

bool BModUpgradeOverlay::IsOpen() const { return gameObject().ActiveSelf() && !answered; }

const char* BModUpgradeOverlay::RefusalTerm(ModRefusal _refusal) {
    switch (_refusal) {
        case ModRefusal::LockedByLevel: return "ModUpgrade/NeedLevel";
        case ModRefusal::NotEnoughChips: return "ModUpgrade/NeedChips";
        case ModRefusal::TooPoor: return "ModUpgrade/NeedGold";
        case ModRefusal::MaxLevel: return "ModUpgrade/Maxed";
        case ModRefusal::NotOwned: return "ModUpgrade/NotOwned";
        // These share the empty term with None: the dialog has no wording for them.
        case ModRefusal::None:
        case ModRefusal::AlreadyOwned:
        case ModRefusal::SlotUnavailable:
        case ModRefusal::Stale:
        case ModRefusal::Busy: break;
    }
    return "";
}

void BModUpgradeOverlay::Open(ModType _mod, engine::TermParameters _texts, std::function<void()> _onConfirm) {
    quote = ModUpgrades::Quote(_mod);
    refusal = ModUpgrades::CheckUpgrade(quote);
    onConfirm = std::move(_onConfirm);
    // Besides letting taps through, this tells a closing animation still running from the last
    // answer not to switch the dialog off.
    answered = false;
    gameObject().SetActive(true);
    animateInScale();

    // Power is the fallback: a chip kind other than Defense and Utility gets the power sprite.
    if (engine::UIImage* image = chipRequirementImage.Get())
        image->sprite = quote.chip == ChipType::Defense ? defenseChipSprite
                        : quote.chip == ChipType::Utility ? utilityChipSprite
                                                          : powerChipSprite;
    // Added to the caller's parameters, which keep their own entries such as MOD and PERK.
    _texts["CHIPS"] = std::to_string(quote.ChipsHeld());
    _texts["GEARS"] = std::to_string(quote.gold);
    _texts["REQ_LEVEL"] = std::to_string(quote.requiredLevel);
    if (LocalizedText* header = headerText.Get()) header->SetTerm("ModUpgrade/Header", _texts);
    if (LocalizedText* body = bodyText.Get()) body->SetTerm("ModUpgrade/Body", _texts);
    if (LocalizedText* holdings = holdingsText.Get()) holdings->SetTerm("ModUpgrade/Holdings", _texts);
    if (LocalizedText* why = refusalText.Get()) {
        why->SetTerm(RefusalTerm(refusal), _texts);
        why->gameObject().SetActive(refusal != ModRefusal::None);
    }
    // Holding exactly the cost is enough: with a cost of 5, 4 held shows red and 5 shows white.
    Paint(chipRequirementText, quote.chipCost, quote.ChipsHeld() < quote.chipCost);
    Paint(gearRequirementText, quote.gearCost, quote.gold < static_cast<std::uint32_t>(quote.gearCost));

    // The gate gets its mod before the forced update, so that update already works on the mod on
    // show.
    if (BModUpgradeRestrictionUI* gate = restriction.Get()) {
        gate->Mod = quote.mod;
        gate->SetEnabled(true);
        gate->ForceUpdate(true);
    }
    if (engine::Button* yes = confirm.Get()) {
        yes->interactable = refusal == ModRefusal::None;
        // Set on every opening, so the grey of a refused mod goes away when the next one can be
        // upgraded.
        BGreyable::Of(yes->gameObject()).SetGreyed(!yes->interactable);
    }
}

void BModUpgradeOverlay::Confirm() {
    if (answered || refusal != ModRefusal::None) return;
    // Raised before anything is paid, so a second call during the upgrade or the callback stops at
    // the check above.
    answered = true;
    if (BModUpgradeRestrictionUI* gate = restriction.Get()) gate->SetEnabled(false);
    // Pays and records in one save, or nothing if the record moved on since the dialog opened.
    if (ModUpgrades::Upgrade(quote) != ModRefusal::None) {
        Hide();
        return;
    }
    if (BAudioManager* audio = BAudioManager::Instance()) audio->CreateAndPlayAudio(modUpgradeSound, false, 1.0f);
    // Must come before Hide, which drops the callback.
    if (onConfirm) onConfirm();
    Hide();
}

void BModUpgradeOverlay::Cancel() {
    if (answered) return;
    answered = true;
    PlayButtonBackwardSound();
    Hide();
}

void BModUpgradeOverlay::Hide() {
    onConfirm = nullptr;
    const engine::Ref<BModUpgradeOverlay> self(this);
    animateOutScale().OnComplete([self] {
        // Opened again while closing: it stays.
        if (BModUpgradeOverlay* dialog = self.Get(); dialog && dialog->answered) dialog->gameObject().SetActive(false);
    });
}

void BModUpgradeOverlay::onEscape() {
    // While the dialog is closing IsOpen is already false, so another escape neither cancels again
    // nor repeats the sound.
    if (IsOpen()) {
        Cancel();
        return;
    }
    setCanCallEscapeTrue();
}

}  // namespace game
