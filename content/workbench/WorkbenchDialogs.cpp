/*
 * Builds the two overlays that lie above the workbench: the purchase dialog and the white screen
 * flash. Each gets its own canvas, and its controlling component sits on that canvas's root and
 * receives pointers to the finished widgets. The purchase dialog holds two alternative layouts,
 * with and without an item picture, which share one panel, refusal line and pair of buttons. The
 * flash image is shared by the flasher and a guard for reduced flashing.
 */
#include <string>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BReducedFlashGuard.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BUpgradeConfirm.h"
#include "game/workbench/BUpgradeScreenFlasher.h"

namespace content::workbench {

using namespace engine;

namespace {

// Above the promotion dialog's 30 and below the flash.
constexpr int ConfirmSortingOrder = 40;
// The highest of the workbench overlays here, so the flash covers open dialogs too.
constexpr int FlashSortingOrder = 60;
constexpr Vec2 PanelSize{1120.0f, 700.0f};
constexpr Vec2 ConfirmSize{360.0f, 130.0f};
constexpr Vec2 CancelSize{300.0f, 130.0f};
constexpr float ButtonsY = -230.0f;
constexpr Color Refused = Color::Hex(0xff8a7a);

// One of the purchase dialog's two text arrangements. Switching root on or off shows or hides its
// header and body together.
struct Layout {
    GameObject* root = nullptr;
    game::LocalizedText* header = nullptr;
    game::LocalizedText* body = nullptr;
};

// Both layouts use the same header; only the body's centre and width differ, to make room for a
// picture. The labels start without a term, and their LocalizedText components are returned so the
// dialog can fill them.
Layout MakeLayout(World& _world, GameObject& _parent, const std::string& _name, float _bodyX, float _bodyWidth) {
    GameObject& root = overlay::MakeStretched(_world, _parent, _name).gameObject();
    UIText& header = overlay::MakeTermLabel(_world, root, "", 64.0f, {0.0f, 250.0f}, {PanelSize.x - 80.0f, 100.0f}, overlay::Cream);
    header.bold = true;
    UIText& body = overlay::MakeTermLabel(_world, root, "", 42.0f, {_bodyX, 40.0f}, {_bodyWidth, 260.0f}, overlay::BodyText);
    return {&root, header.gameObject().GetComponent<game::LocalizedText>(), body.gameObject().GetComponent<game::LocalizedText>()};
}

}  // namespace

game::BUpgradeConfirm& BuildUpgradeConfirm(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "UpgradeConfirm", ConfirmSortingOrder).gameObject();
    UIImage* dim = &overlay::MakeDimmer(_world, root);
    GameObject& container = overlay::MakeStretched(_world, root, "Container").gameObject();
    overlay::MakeFramedPanel(_world, container, PanelSize, 8.0f, 48.0f);

    // The body is 1120 - 380 = 740 wide around x 140, so it starts at -230. The picture is 220
    // wide around -560 + 170 = -390 and ends at -280, which leaves a gap of 50.
    const Layout withImage = MakeLayout(_world, container, "Image Layout", 140.0f, PanelSize.x - 380.0f);
    UIImage& item = overlay::MakePanel(_world, *withImage.root, "Item", {-PanelSize.x / 2.0f + 170.0f, 40.0f}, {220.0f, 220.0f},
                                       Color::White(), 0.0f);
    // A plain rectangle in white shows the sprite uncropped and in its own colours.
    item.shape = ImageShape::Rectangle;
    const Layout noImage = MakeLayout(_world, container, "No Image Layout", 0.0f, PanelSize.x - 120.0f);

    UIText& refusal = overlay::MakeTermLabel(_world, container, "", 40.0f, {0.0f, -110.0f}, {PanelSize.x - 100.0f, 70.0f}, Refused);
    refusal.bold = true;
    // Hidden from the start, so the dialog does not open with a refusal. The object has to be
    // activated for the message to appear.
    refusal.gameObject().SetActive(false);

    // The confirm button: the coin and the price on its face instead of a word.
    Button& confirm = overlay::MakeButton(_world, container, "Confirm", "", {170.0f, ButtonsY}, ConfirmSize, overlay::ConfirmFill);
    UIImage& coin = overlay::MakePanel(_world, confirm.gameObject(), "Currency", {-110.0f, 0.0f}, {80.0f, 80.0f}, Color::White(), 0.0f);
    coin.shape = ImageShape::Rectangle;
    // The price is a number and not a term, so it uses a plain text label; the dialog receives it
    // through buttonTexts.
    UIText& price = MakeText(_world, confirm.gameObject(), "Price", 56.0f, {40.0f, 0.0f}, {220.0f, 100.0f}, Color::White());
    price.bold = true;
    Button& cancel = overlay::MakeButton(_world, container, "Cancel", "Upgrade/Cancel", {-200.0f, ButtonsY}, CancelSize,
                                         overlay::CancelFill);

    root.SetActive(true);
    // The component goes on the root, while the dimmer and container are passed in separately.
    // That lets the visible parts be hidden without switching off the object that carries the
    // component.
    return overlay::AddWired<game::BUpgradeConfirm>(root, [&](game::BUpgradeConfirm& _dialog) {
        _dialog.bg = dim;
        _dialog.container = &container;
        _dialog.imageLayoutParent = withImage.root;
        _dialog.header = withImage.header;
        _dialog.body = withImage.body;
        _dialog.itemImage = &item;
        _dialog.noImageLayoutParent = noImage.root;
        _dialog.noImageHeader = noImage.header;
        _dialog.noImageBody = noImage.body;
        // The image and text members are lists, so a second coin or price label could be added
        // here without changing the others.
        _dialog.currencyImages = {&coin};
        _dialog.buttonTexts = {&price};
        _dialog.confirm = &confirm;
        _dialog.defaultFocus = &confirm;
        _dialog.cancel = &cancel;
        _dialog.refusalMessage = refusal.gameObject().GetComponent<game::LocalizedText>();
        // Four kinds of purchase share two clips: basic and mod purchases use one, abilities and
        // mod upgrades the other.
        _dialog.basicPurchaseSound = AudioClips::Find(SoundPaths::Purchase);
        _dialog.abilityPurchaseSound = AudioClips::Find(SoundPaths::ButtonBig);
        _dialog.modPurchaseSound = AudioClips::Find(SoundPaths::Purchase);
        _dialog.modUpgradeSound = AudioClips::Find(SoundPaths::ButtonBig);
        // The coin image above was made without a sprite; these two are the choices for it, one
        // for each currency.
        _dialog.goldSprite = rewardart::CoinIcon();
        _dialog.shardSprite = rewardart::HeartShardIcon();
    });
}

game::BUpgradeScreenFlasher& BuildScreenFlasher(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "ScreenFlasher", FlashSortingOrder).gameObject();
    GameObject& flash = overlay::MakeStretched(_world, root, "Flash").gameObject();
    UIImage* white = flash.AddComponent<UIImage>();
    // White but fully transparent, so activating the object alone shows nothing until the alpha is
    // raised.
    white->color = Color::White().WithAlpha(0.0f);
    // The image covers the whole screen, so as a raycast target it would swallow every click
    // during a flash.
    white->raycastTarget = false;
    flash.SetActive(false);
    // The promotion's and the chip bench's white is a full-screen flash: reduced flashing makes it a
    // soft tint and counts it against the flash rate.
    auto* guard = root.AddComponent<game::BReducedFlashGuard>();
    // The guard must refer to the same image the flasher drives, or it would watch a graphic that
    // never flashes. The CanvasGroup sits on the flash object and not on the root.
    guard->sourceGraphic = white;
    guard->group = flash.AddComponent<CanvasGroup>();
    return overlay::AddWired<game::BUpgradeScreenFlasher>(root, [&](game::BUpgradeScreenFlasher& _flasher) { _flasher.flashImage = white; });
}

}  // namespace content::workbench
