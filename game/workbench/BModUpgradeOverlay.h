#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/l10n/TermParameters.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseOverlay.h"
#include "game/workbench/ModUpgrades.h"

namespace engine {
class Button;
class Image;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class BModUpgradeRestrictionUI;
class LocalizedText;

// The mod upgrade dialog of the workbench: what the next level of a mod asks (gold, and chips of
// the mod's kind or wildcards) against what the player holds, the short figure in red, and why
// the upgrade cannot be had now when it cannot. Confirm raises the mod a level, takes the gold and
// the chips (own kind first) and saves, all at once.
class BModUpgradeOverlay : public BBaseOverlay {
public:
    using Sprite = std::shared_ptr<const engine::Image>;
    static constexpr engine::Color ShortColor = engine::Color::Hex(0xEA0A2A);

    static BModUpgradeOverlay* Instance() { return instance.Get(); }
    // Opens the dialog of the scene for _mod; _onConfirm runs after a confirmed upgrade.
    static void InitUpgradeOverlay(ModType _mod, engine::TermParameters _texts, std::function<void()> _onConfirm);

    engine::Ref<LocalizedText> headerText;
    engine::Ref<LocalizedText> bodyText;
    // The player's holdings (CHIPS and GEARS).
    engine::Ref<LocalizedText> holdingsText;
    // Why the confirm is off (a power level to reach, chips or gold short, fully upgraded).
    engine::Ref<LocalizedText> refusalText;
    engine::Ref<engine::UIImage> chipRequirementImage;
    std::vector<engine::Ref<engine::UIText>> chipRequirementText;
    std::vector<engine::Ref<engine::UIText>> gearRequirementText;
    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> cancel;
    // The power-level gate over the confirm button, set to the mod on show.
    engine::Ref<BModUpgradeRestrictionUI> restriction;
    Clip modUpgradeSound;
    Sprite powerChipSprite;
    Sprite defenseChipSprite;
    Sprite utilityChipSprite;

    bool IsOpen() const;
    const ModUpgradeQuote& Quote() const { return quote; }
    ModRefusal Refusal() const { return refusal; }
    // The term that explains a refusal; empty for None.
    static const char* RefusalTerm(ModRefusal _refusal);

    void Confirm();
    void Cancel();
    void onEscape() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(ModType _mod, engine::TermParameters _texts, std::function<void()> _onConfirm);
    void Hide();

    static inline engine::Ref<BModUpgradeOverlay> instance;

    ModUpgradeQuote quote;
    ModRefusal refusal = ModRefusal::None;
    std::function<void()> onConfirm;
    // Between a confirm or cancel and the next opening: further taps do nothing.
    bool answered = true;
};

}  // namespace game
