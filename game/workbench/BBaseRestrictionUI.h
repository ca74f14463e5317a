#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"
#include "game/workbench/WorkbenchBroadcast.h"

namespace engine {
class Button;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class LocalizedText;

// A power-level gate on a workbench control. While the gate is closed on its tab it shows a
// banner with the level needed and locks its buttons (not interactable, greyed); when the gate
// opens, also while the screen is open, the banner fades out and the buttons come back. Kinds
// give the level rule and the tab they apply on.
class BBaseRestrictionUI : public engine::Component, public UpgradeTabReceiver, public NewGirlReceiver {
public:
    static constexpr float FadeTime = 0.3f;

    // The banner text's parameter that receives the level.
    std::string parameter = "REQ_LEVEL";
    engine::Ref<engine::UIImage> banner;
    engine::Ref<engine::UIText> label;
    engine::Ref<LocalizedText> localizationParamsManager;
    std::vector<engine::Ref<engine::Button>> buttons;

    // The level the gated purchase waits for, or -1 when it is open.
    virtual int GetLevelForUnlockSystem() const = 0;
    virtual bool IsOnAppropriateTab() const = 0;

    bool IsSystemUnlocked() const { return GetLevelForUnlockSystem() == -1; }
    // Shows or hides the banner for the gate as it is now (at once, or with the fade).
    void ForceUpdate(bool _immediate);
    bool BannerShown() const { return bannerShown; }

    void OnTabChanged(UpgradeTab _tab) override;
    void OnNewGirlActive(Alien _alien) override;

protected:
    void OnEnable() override;
    void Update() override;
    // Whether the widget may act yet (the mod row waits for its row).
    virtual bool Ready() const { return true; }

private:
    void Evaluate();
    void ShowBanner(int _level, bool _immediate);
    void HideBanner(bool _immediate);
    void LockButtons(bool _locked) const;
    void FadeBanner(float _alpha, bool _immediate) const;

    bool wasUnlocked = true;
    bool onRightTab = false;
    bool bannerShown = false;
};

// The next stat point of the shown (and active) heroine.
class BStatRestrictionUI : public BBaseRestrictionUI {
public:
    int GetLevelForUnlockSystem() const override;
    bool IsOnAppropriateTab() const override;
};

// The shown heroine's next ability.
class BAbilityRestrictionUI : public BBaseRestrictionUI {
public:
    int GetLevelForUnlockSystem() const override;
    bool IsOnAppropriateTab() const override;
};

// The purchase of the shown, still locked heroine.
class BAlienRestrictionUI : public BBaseRestrictionUI {
public:
    int GetLevelForUnlockSystem() const override;
    bool IsOnAppropriateTab() const override;
};

// A mod row's purchase. The row sets `stat` once it knows its mod; the widget goes away for good
// once that mod is bought.
class BModRestrictionUI : public BBaseRestrictionUI {
public:
    bool rowInitialised = false;
    ModType stat = ModType::Poison;

    int GetLevelForUnlockSystem() const override;
    bool IsOnAppropriateTab() const override;

protected:
    void Update() override;
    bool Ready() const override { return rowInitialised; }
};

// The next upgrade of the mod the upgrade dialog shows (set by the dialog).
class BModUpgradeRestrictionUI : public BBaseRestrictionUI {
public:
    ModType Mod = ModType::Poison;

    int GetLevelForUnlockSystem() const override;
    bool IsOnAppropriateTab() const override;
};

}  // namespace game
