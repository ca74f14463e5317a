#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/l10n/TermParameters.h"
#include "game/core/DataAssets.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseUI.h"
#include "game/workbench/SingleModUpgradeData.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class BModRestrictionUI;
class LocalizedText;

// One row of the mod tab: the mod's icon on its chip kind's circle, its name and text, a ring
// with one segment per upgrade level, the buy-or-upgrade button and the equip button. Buying
// costs 200 gold and puts the mod into a free slot; upgrading opens the upgrade dialog; equipping
// picks a slot (the chooser only once the second slot is open after the first promotion).
class BSingleModUpgrade : public BBaseUI {
public:
    static constexpr engine::Color PowerColor = engine::Color::Hex(0xfff100);
    static constexpr engine::Color DefenseColor = engine::Color::Hex(0x800fd9);
    static constexpr engine::Color UtilityColor = engine::Color::Hex(0xff5c35);
    static constexpr engine::Color unpurchasedColor = engine::Color::Hex(0x303030);
    static constexpr float ChooserTime = 0.2f;
    static constexpr float ChooserDimAlpha = 0.8f;

    // The ring colour of a chip kind (colorMapping).
    static engine::Color ColorOf(ChipType _kind);

    std::shared_ptr<const SingleModUpgradeData> data;
    // The slot chooser shared by the rows: a dimming image and a panel with one button per slot.
    engine::Ref<engine::GameObject> equipDialog;
    engine::Ref<engine::UIImage> equipDim;
    engine::Ref<engine::GameObject> equipPanel;
    engine::Ref<engine::Button> chooseSlot1;
    engine::Ref<engine::Button> chooseSlot2;
    // The icons of the equipped-mod displays at the top of the tab.
    engine::Ref<engine::UIImage> slot1Icon;
    engine::Ref<engine::UIImage> slot2Icon;
    engine::Ref<engine::UIImage> backingImage;
    engine::Ref<engine::UIImage> centerImage;
    engine::Ref<engine::UIImage> iconImage;
    engine::Ref<LocalizedText> headerText;
    engine::Ref<engine::UIText> levelText;
    engine::Ref<LocalizedText> bodyText;
    engine::Ref<engine::Button> purchaseUpgradeButton;
    engine::Ref<engine::Button> equipButton;
    std::vector<engine::Ref<engine::UIImage>> radialPercent;
    // The power-level gate over the purchase button (the 3rd, 5th, 7th and 9th mod bought wait).
    engine::Ref<BModRestrictionUI> restriction;
    Clip equipSound;
    Clip unequipSound;
    // Terms of the purchase button's and the equip button's labels. The purchase dialog shows the
    // mod's own name and description.
    std::string buy = "Mods/Buy";
    std::string upgrade = "Mods/Upgrade";
    std::string equip = "Mods/Equip";
    std::string unequip = "Mods/Unequip";

    // Initialises the row once with its mod.
    void SetState(const SOMod& _mod);
    bool Initialized() const { return initialized; }
    ModType Mod() const { return mod; }
    const SOMod& Localisation() const { return localisation; }
    // MOD, DESCRIPTION and PERK (the final perk when the next upgrade is the last) of the row's mod.
    engine::TermParameters Parameters() const;

    // The purchase button's tap: the purchase dialog for a mod not owned, else the upgrade dialog.
    void PurchaseOrUpgrade();
    // The equip button's tap while the mod is off: slot 1 at once, or the chooser with two slots.
    void AttemptEquip();
    void EquipInto(int _slot);
    void Unequip();
    // Refreshes the equip button of the row; every row gets it after an equip or unequip.
    void onUpdateEquipButton();
    bool ChooserOpen() const;

protected:
    void OnEnable() override;

private:
    void setUnlockedState();
    void UpdateFullyUpgraded();
    void ShowInSlots();
    // Every row of the tab (the components under the rows' parent), this one included.
    std::vector<BSingleModUpgrade*> Rows();
    void BroadcastEquipButtons();
    void OpenChooser();
    void CloseChooser();
    void StopChooserTweens();
    void Bought();
    void SetButtonTerm(engine::Button* _button, const std::string& _term);

    bool initialized = false;
    SOMod localisation;
    ModType mod = ModType::Poison;
};

}  // namespace game
