/*
 * Keeps level gates, their banners and their buttons in step with the tab, the shown heroine and
 * the level rules. Broadcasts and enabling apply the state at once, while Update polls the gate
 * and fades the banner when it opens or closes, with wasUnlocked as its memory. The derived kinds
 * supply the level rule and the tab test, and -1 from the level rule means open throughout.
 */
#include "game/workbench/BBaseRestrictionUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/DesignValuesCutoffs.h"
#include "game/core/PlayerManager.h"
#include "game/ui/GraphicTweens.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BCharacterSelect.h"
#include "game/workbench/BGreyable.h"

namespace game {

using engine::Color;

namespace {

// Without a carousel the tab is None, which matches none of the tab tests below, so the gates
// count as off their tab.
UpgradeTab ShownTab() {
    const BCharacterSelect* carousel = BCharacterSelect::Instance();
    return carousel ? carousel->CurrentTab : UpgradeTab::None;
}

bool ShownHeroineUnlocked() {
    return BCharacterSelect::CurrentAlien != Alien::None && PlayerManager::IsGirlUnlocked(BCharacterSelect::CurrentAlien);
}

}  // namespace

void BBaseRestrictionUI::OnTabChanged(UpgradeTab) { Evaluate(); }

void BBaseRestrictionUI::OnNewGirlActive(Alien) { Evaluate(); }

// Off its tab the widget changes nothing here; a banner still marked as shown is hidden by Update.
void BBaseRestrictionUI::OnEnable() {
    if (!Ready()) return;
    onRightTab = IsOnAppropriateTab();
    if (onRightTab) ForceUpdate(true);
}

// HideBanner also frees the buttons, so a gate that is off its tab does not keep them locked.
void BBaseRestrictionUI::Evaluate() {
    if (!Ready()) return;
    onRightTab = IsOnAppropriateTab();
    if (onRightTab) ForceUpdate(true);
    else HideBanner(true);
}

void BBaseRestrictionUI::ForceUpdate(bool _immediate) {
    const int level = GetLevelForUnlockSystem();
    // Recorded here so that the next Update sees no change and does not start a fade over the
    // state just applied.
    wasUnlocked = level == -1;
    if (wasUnlocked) HideBanner(_immediate);
    else ShowBanner(level, _immediate);
}

void BBaseRestrictionUI::Update() {
    if (!Ready()) return;
    // The tab can change without this widget hearing it (it was off at the broadcast).
    onRightTab = IsOnAppropriateTab();
    if (!onRightTab) {
        // The test makes this happen once after the tab is left. Calling it on each Update would
        // keep setting the buttons usable over whatever other code had set.
        if (bannerShown) HideBanner(true);
        return;
    }
    const int level = GetLevelForUnlockSystem();
    const bool unlocked = level == -1;
    // Only a change acts: a level of 5 followed by -1 fades the banner out once, and further -1
    // results do nothing.
    if (unlocked && !wasUnlocked) HideBanner(false);
    if (!unlocked && wasUnlocked) ShowBanner(level, false);
    wasUnlocked = unlocked;
}

void BBaseRestrictionUI::ShowBanner(int _level, bool _immediate) {
    bannerShown = true;
    LockButtons(true);
    if (LocalizedText* text = localizationParamsManager.Get()) {
        engine::TermParameters parameters;
        parameters[parameter] = std::to_string(_level);
        text->SetTerm(text->Term(), std::move(parameters));
    }
    if (engine::UIImage* image = banner.Get()) image->gameObject().SetActive(true);
    FadeBanner(1.0f, _immediate);
}

// The buttons come back at once, before the fade ends. The banner's object stays active at alpha 0
// rather than being switched off.
void BBaseRestrictionUI::HideBanner(bool _immediate) {
    bannerShown = false;
    LockButtons(false);
    FadeBanner(0.0f, _immediate);
}

void BBaseRestrictionUI::FadeBanner(float _alpha, bool _immediate) const {
    // The banner with everything drawn on it (its padlock), and the label wherever it sits.
    std::vector<engine::Graphic*> graphics;
    if (engine::UIImage* image = banner.Get()) graphics = image->gameObject().GetComponentsInChildren<engine::Graphic>(true);
    // A label that sits under the banner is already in the list; adding it again would start two
    // tweens on it.
    if (engine::UIText* text = label.Get(); text && std::find(graphics.begin(), graphics.end(), text) == graphics.end())
        graphics.push_back(text);
    for (engine::Graphic* graphic : graphics) {
        // A banner that is not drawn must not take taps meant for the button under it.
        graphic->raycastTarget = _alpha > 0.0f && graphic == banner.Get();
        // A fade left running would go on writing over the alpha set below.
        graphic->GetWorld().System<engine::TweenSystem>().Kill(graphic);
        if (_immediate) graphic->color = graphic->color.WithAlpha(_alpha);
        else TweenGraphicAlpha(*graphic, _alpha, FadeTime);
    }
}

void BBaseRestrictionUI::LockButtons(bool _locked) const {
    for (const auto& ref : buttons) {
        engine::Button* button = ref.Get();
        if (!button) continue;
        button->interactable = !_locked;
        BGreyable::Of(button->gameObject()).SetGreyed(_locked);
    }
}

int BStatRestrictionUI::GetLevelForUnlockSystem() const { return DesignValues::Cutoffs::GetLevelToBuyStat(); }

bool BStatRestrictionUI::IsOnAppropriateTab() const { return ShownTab() == UpgradeTab::Aliens && ShownHeroineUnlocked(); }

// For a locked heroine, or none, this gate reports open without asking for the cutoff.
int BAbilityRestrictionUI::GetLevelForUnlockSystem() const {
    return ShownHeroineUnlocked() ? DesignValues::Cutoffs::GetLevelToBuyAbility() : -1;
}

bool BAbilityRestrictionUI::IsOnAppropriateTab() const { return ShownTab() == UpgradeTab::Aliens && ShownHeroineUnlocked(); }

int BAlienRestrictionUI::GetLevelForUnlockSystem() const { return DesignValues::Cutoffs::GetLevelToBuyAlien(); }

// The opposite heroine test to the stat and ability gates, so this one never applies together with
// them.
bool BAlienRestrictionUI::IsOnAppropriateTab() const { return ShownTab() == UpgradeTab::Aliens && !ShownHeroineUnlocked(); }

int BModRestrictionUI::GetLevelForUnlockSystem() const { return DesignValues::Cutoffs::GetLevelToBuyMod(stat); }

bool BModRestrictionUI::IsOnAppropriateTab() const { return ShownTab() == UpgradeTab::Mod; }

void BModRestrictionUI::Update() {
    // Until the row has set stat, the default Poison would answer for the wrong mod, and the check
    // below could destroy this object because of it.
    if (!rowInitialised) return;
    if (PlayerManager::IsModUnlocked(stat)) {
        // The whole game object goes, not just this component, so the base Update is skipped.
        GetWorld().Destroy(&gameObject());
        return;
    }
    BBaseRestrictionUI::Update();
}

int BModUpgradeRestrictionUI::GetLevelForUnlockSystem() const { return DesignValues::Cutoffs::GetLevelToBuyModStat(Mod); }

bool BModUpgradeRestrictionUI::IsOnAppropriateTab() const { return ShownTab() == UpgradeTab::Mod; }

}  // namespace game
