#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/BBaseOverlay.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

// The workbench: one resident overlay with three tabs, Progress (shown on entry), Aliens and Mod.
// Each tab is a button and a content object with a canvas group; a switch fades the old content
// out and the new one in (0.2 s each), ignores further tab taps meanwhile, and then tells every
// UpgradeTabReceiver under the overlay which tab is shown. Leaving the scene saves.
class BUpgradeOverlay : public BBaseOverlay {
public:
    using Sprite = std::shared_ptr<const engine::Image>;

    static constexpr float tabGroupFadeTime = 0.2f;
    // The song's volume on music channel 0.
    static constexpr float MusicVolume = 0.4f;

    static BUpgradeOverlay* Instance() { return instance.Get(); }

    engine::Ref<engine::Button> progressTab;
    engine::Ref<engine::Button> alienTab;
    engine::Ref<engine::Button> modTab;
    engine::Ref<engine::GameObject> progressContent;
    engine::Ref<engine::GameObject> alienContent;
    engine::Ref<engine::GameObject> modContent;
    Clip upgradeMusic;
    // The exits: the next run and the title screen.
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> titleButton;

    // The three looks of the upgrade buttons (UpdateButtonAppearance).
    Sprite buttonLockedSprite;
    Sprite buttonLockedPressedSprite;
    Sprite buttonUnlockedSprite;
    Sprite buttonUnlockedPressedSprite;
    Sprite buttonEquippedSprite;
    Sprite buttonEquippedPressedSprite;

    // Bound to the three tab buttons; a tap on the shown tab or during a switch does nothing.
    void SwitchTabs(engine::Button& _selectedTab);
    // The tab shown now (None before the first switch).
    UpgradeTab CurrentTab() const;
    // Whether a tab switch is fading the contents right now.
    bool Switching() const { return !canSwitchTabs; }
    // Bound to the exit buttons: the scene itself plays the hide animation, "Gameplay" and "Title"
    // go there; any other name does nothing.
    void GoToSceneOrClose(std::string_view _scene);

    // Gives an upgrade button its locked, unlocked or equipped look (from the live overlay's
    // sprites). The equipped look also takes the sprite's own size, and _equippedPfx, when given,
    // moves under the button to its centre and is switched on.
    static void UpdateButtonAppearance(bool _unlocked, bool _equipped, engine::Button& _buttonObject,
                                       engine::GameObject* _equippedPfx = nullptr);

    // Something on the screen is moving that a purchase tap must not land in: a tab switch, the
    // heroine carousel, or the purchase dialog.
    static bool PanelsMoving();
    // A workbench dialog is open (it takes the back key itself).
    static bool DialogOpen();

    void onEscape() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::GameObject* ContentOf(const engine::Button& _tab) const;
    UpgradeTab TabOf(const engine::Button* _tab) const;
    void LookSelected(engine::Button& _tab, bool _selected) const;
    void ShowNewContent(engine::GameObject* _content);

    static inline engine::Ref<BUpgradeOverlay> instance;

    bool canPlayTabSwitchSound = false;
    bool canSwitchTabs = true;
    engine::Ref<engine::GameObject> previousContent;
    engine::Ref<engine::Button> currentTab;
};

}  // namespace game
