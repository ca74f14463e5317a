/*
 * Builds the upgrade scene: a framed panel with three tabs, a character carousel, a gold counter
 * and buttons that lead out of it. BuildUpgrade lays out the widgets first, then wires them into
 * one BUpgradeOverlay on the canvas root, and after that adds the click handlers, which need the
 * overlay to exist. The three tab contents lie on the same spot and start hidden, leaving it to
 * the overlay to switch between them. The confirm, mod upgrade, chip bench and flasher pieces are
 * built last, outside the main canvas's container.
 */
#include "content/scenes/UpgradeScene.h"

#include <string>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "content/workbench/BenchArt.h"
#include "content/workbench/ChipBenchTemplate.h"
#include "content/workbench/ModTabContent.h"
#include "content/workbench/WorkbenchArt.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/core/SceneNames.h"
#include "game/ui/BGoldHUD.h"
#include "game/workbench/BUpgradeOverlay.h"
#include "game/workbench/BWorkbenchUI.h"

namespace content {

using namespace engine;
using game::BUpgradeOverlay;
namespace art = workbench::art;

namespace {

// Everything stays inside the middle 4:3 of the reference canvas, which every window shows.
constexpr float TopRowY = 500.0f;
constexpr Vec2 CarouselAt{-568.0f, 130.0f};
constexpr Vec2 TabSize{340.0f, 100.0f};
constexpr float TabsY = 405.0f;
// Tab centres, 370 apart; at 340 wide that leaves gaps of 30. The row runs from -320 to 760 and
// its middle tab sits on the content panel's centre x of 220, so moving ContentAt means moving
// these too.
constexpr float TabsX[3] = {-150.0f, 220.0f, 590.0f};
constexpr Vec2 ContentAt{220.0f, -90.0f};
constexpr Vec2 PlayAt{-568.0f, -420.0f};
constexpr Vec2 PlaySize{340.0f, 130.0f};
// Sits 150 above Play and shares its size; with a height of 130 that leaves 20 between the two
// buttons.
constexpr Vec2 ChipBenchAt{-568.0f, -270.0f};
constexpr Vec2 TitleButtonSize{230.0f, 90.0f};

// Returns the tab without a click handler. BuildUpgrade adds it later, when there is an overlay to
// call.
Button& MakeTab(World& _world, GameObject& _parent, const std::string& _name, const std::string& _term, float _x) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, {0.5f, 0.5f}, {_x, TabsY}, TabSize);
    UIImage* image = rect.gameObject().AddComponent<UIImage>();
    image->sprite = art::Tab();
    overlay::MakeTermLabel(_world, rect.gameObject(), _term, 46.0f, {}, TabSize, Color::White()).bold = true;
    Button* button = rect.gameObject().AddComponent<Button>();
    // The button's target graphic is the tab's own image, not its label.
    button->targetGraphic = image;
    return *button;
}

// A tab's content: the shared panel's area, faded as one by its canvas group, starting hidden.
GameObject& MakeContent(World& _world, GameObject& _parent, const std::string& _name) {
    GameObject& content = kit::MakeUiObject(_world, _parent, _name, {0.5f, 0.5f}, ContentAt, workbench::ContentSize).gameObject();
    // Hidden in two ways, so showing a tab takes both steps: activating the object and raising the
    // group's alpha above 0. The tab builders fill the content while it is still inactive.
    content.AddComponent<CanvasGroup>()->alpha = 0.0f;
    content.SetActive(false);
    return content;
}

// Lays out the counter and hands its text to a BGoldHUD. No amount is set here.
void MakeGoldCounter(World& _world, GameObject& _parent) {
    GameObject& counter = kit::MakeUiObject(_world, _parent, "Gold", {0.5f, 0.5f}, {590.0f, TopRowY}, {330.0f, 96.0f}).gameObject();
    overlay::MakePanel(_world, counter, "Backing", {}, {330.0f, 96.0f}, overlay::HeaderBand, 48.0f);
    UIImage& icon = overlay::MakePanel(_world, counter, "Coin", {-120.0f, 0.0f}, {76.0f, 76.0f}, Color::White(), 0.0f);
    // The coin borrows the panel builder for its placement, then becomes a plain rectangle showing
    // a sprite, with white as the tint so the icon keeps its own colours.
    icon.shape = ImageShape::Rectangle;
    icon.sprite = rewardart::CoinIcon();
    UIText& count = workbench::MakeText(_world, counter, "Count", 54.0f, {40.0f, 0.0f}, {220.0f, 80.0f}, overlay::Cream);
    count.bold = true;
    overlay::AddWired<game::BGoldHUD>(counter, [&](game::BGoldHUD& _hud) { _hud.textCount = &count; });
}

void BuildUpgrade(World& _world) {
    kit::MakeCamera(_world, overlay::FadeBlack);
    GameObject& root = kit::MakeCanvas(_world, "Upgrade Canvas").gameObject();
    // The backdrop hangs on the root beside the container, not inside it, so the overlay can treat
    // the background and the widgets separately.
    UIImage* backdrop = overlay::MakeStretched(_world, root, "Background").gameObject().AddComponent<UIImage>();
    backdrop->color = overlay::PanelFill;
    GameObject& container = overlay::MakeStretched(_world, root, "Container").gameObject();

    // The frame: title, exits, gold.
    overlay::MakeTermLabel(_world, container, "Upgrade/Title", 64.0f, {-150.0f, TopRowY}, {600.0f, 96.0f}, overlay::Cream).bold = true;
    Button& title = overlay::MakeButton(_world, container, "Title Button", "Upgrade/BackToTitle", {-653.0f, TopRowY},
                                        TitleButtonSize, overlay::CancelFill);
    Button& play = overlay::MakeButton(_world, container, "Play Button", "Play", PlayAt, PlaySize, overlay::ConfirmFill);
    MakeGoldCounter(_world, container);
    Button& chipBench = overlay::MakeButton(_world, container, "Chip Bench Button", "Bench/Launch", ChipBenchAt, PlaySize,
                                            overlay::CancelFill);
    benchart::SetLabelSize(chipBench, 38.0f);

    // The tabs and the panel their contents share.
    overlay::MakeFramedPanel(_world, kit::MakeUiObject(_world, container, "Content Panel", {0.5f, 0.5f}, ContentAt, {}).gameObject(),
                             workbench::ContentSize, 8.0f, 40.0f);
    Button& progressTab = MakeTab(_world, container, "Progress Tab", "Upgrade/Tab/Progress", TabsX[0]);
    Button& alienTab = MakeTab(_world, container, "Aliens Tab", "Upgrade/Tab/Aliens", TabsX[1]);
    Button& modTab = MakeTab(_world, container, "Mod Tab", "Upgrade/Tab/Mod", TabsX[2]);
    // The three contents share one position and size, over the single framed panel made above.
    // Showing two at once would draw them on top of each other.
    GameObject& progressContent = MakeContent(_world, container, "Progress Content");
    GameObject& alienContent = MakeContent(_world, container, "Aliens Content");
    GameObject& modContent = MakeContent(_world, container, "Mod Content");
    workbench::BuildProgressTab(_world, progressContent);
    workbench::BuildAlienTab(_world, alienContent);
    workbench::BuildModTab(_world, modContent);
    workbench::BuildCharacterSelect(_world, container, CarouselAt, container);

    // The component lives on the canvas root, while most of what it is wired to sits in the
    // container below.
    BUpgradeOverlay& overlay = overlay::AddWired<BUpgradeOverlay>(root, [&](BUpgradeOverlay& _overlay) {
        _overlay.bg = backdrop;
        _overlay.container = &container;
        _overlay.progressTab = &progressTab;
        _overlay.alienTab = &alienTab;
        _overlay.modTab = &modTab;
        _overlay.progressContent = &progressContent;
        _overlay.alienContent = &alienContent;
        _overlay.modContent = &modContent;
        _overlay.playButton = &play;
        _overlay.defaultFocus = &play;
        _overlay.titleButton = &title;
        _overlay.upgradeMusic = AudioClips::Find(SoundPaths::MenuMusic);
        // Three looks, each with a normal and a pressed sprite; the second argument picks the
        // pressed one.
        _overlay.buttonLockedSprite = art::UpgradeButton(art::ButtonLook::Locked, false);
        _overlay.buttonLockedPressedSprite = art::UpgradeButton(art::ButtonLook::Locked, true);
        _overlay.buttonUnlockedSprite = art::UpgradeButton(art::ButtonLook::Unlocked, false);
        _overlay.buttonUnlockedPressedSprite = art::UpgradeButton(art::ButtonLook::Unlocked, true);
        _overlay.buttonEquippedSprite = art::UpgradeButton(art::ButtonLook::Equipped, false);
        _overlay.buttonEquippedPressedSprite = art::UpgradeButton(art::ButtonLook::Equipped, true);
    });
    const Ref<BUpgradeOverlay> workbench(&overlay);
    // One handler serves the three tabs: SwitchTabs learns which was clicked from the button it is
    // given. Both Refs are captured by value and tested, so a click does nothing once the overlay
    // or the tab is gone.
    for (Button* tab : {&progressTab, &alienTab, &modTab}) {
        const Ref<Button> self(tab);
        tab->onClick.Add([workbench, self] {
            if (BUpgradeOverlay* live = workbench.Get())
                if (Button* button = self.Get()) live->SwitchTabs(*button);
        });
    }
    title.onClick.Add([workbench] {
        if (BUpgradeOverlay* live = workbench.Get()) live->GoToSceneOrClose(game::SceneNames::Title);
    });
    play.onClick.Add([workbench] {
        if (BUpgradeOverlay* live = workbench.Get()) live->GoToSceneOrClose(game::SceneNames::Gameplay);
    });

    workbench::BuildUpgradeConfirm(_world);
    modtab::BuildModUpgradeOverlay(_world);
    // The Chip Bench button was created with the frame, but its handler has to wait until here
    // because it launches this bench.
    game::BWorkbenchUI& bench = bench::BuildChipBench(_world);
    const Ref<game::BWorkbenchUI> benchRef(&bench);
    chipBench.onClick.Add([benchRef] {
        if (game::BWorkbenchUI* live = benchRef.Get()) live->Launch();
    });
    workbench::BuildScreenFlasher(_world);
}

}  // namespace

void RegisterUpgradeScene() { SceneManager::Register(std::string(game::SceneNames::Upgrade), BuildUpgrade); }

}  // namespace content
