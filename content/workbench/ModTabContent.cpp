/*
 * Builds the mod tab of the workbench and the dialog that confirms a mod upgrade. The tab has a
 * bar with the two equipped slots, a scrolling list and one slot chooser; its rows come from a
 * template that RegisterModTabTemplates registers and BModTab is given by path. A row is built
 * knowing only its own parts, so the tab's wireRow callback gives it the slot icons and the
 * chooser, which the rows share. Registration has to come before the tab makes its rows.
 */
#include "content/workbench/ModTabContent.h"

#include <string>

#include "content/scenes/SceneKit.h"
#include "content/ui/ModIcons.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "content/workbench/BenchSounds.h"
#include "content/workbench/BenchArt.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BNonDrawingGraphic.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BBaseRestrictionUI.h"
#include "game/workbench/BModTab.h"
#include "game/workbench/BModUpgradeOverlay.h"
#include "game/workbench/BSingleModUpgrade.h"

namespace content::modtab {

using namespace engine;
using namespace content::overlay;
using game::ModType;

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};
// Across the 1060 wide row the level ring spans -513 to -307, the text -285 to 195 and the buttons
// 225 to 495, so widening one part means moving its neighbours.
constexpr Vec2 RowSize{1060.0f, 240.0f};
constexpr float SlotBarHeight = 190.0f;
// Higher than the chip bench's 30, so the dialog lies above the bench as well.
constexpr int DialogSortingOrder = 45;
constexpr Vec2 DialogSize{1300.0f, 860.0f};

UIText& Label(World& _world, GameObject& _parent, const std::string& _term, float _size, Vec2 _position, Vec2 _box,
              Color _color, HorizontalAlign _align) {
    UIText& label = MakeTermLabel(_world, _parent, _term, _size, _position, _box, _color);
    label.horizontalAlign = _align;
    return label;
}

// Builds each mod's four text keys from its name: an entry X in ModTypeNames gives Mods/X/Name,
// Mods/X/Description, Mods/X/UpgradePerk and Mods/X/FinalPerk. The names are indexed by enum
// value, so ModTypeNames must follow the order of ModType. The tab receives the mods in the order
// listed here.
std::vector<game::SOMod> Descriptors() {
    std::vector<game::SOMod> mods;
    for (const ModType mod : {ModType::Poison, ModType::Sap, ModType::Crit, ModType::Slow, ModType::Heal, ModType::Shield,
                              ModType::ActiveRefresh, ModType::Gear, ModType::Drain, ModType::IdleEarn}) {
        const std::string key = "Mods/" + std::string(game::ModTypeNames[static_cast<std::size_t>(mod)]);
        mods.push_back({mod, key + "/Name", key + "/Description", key + "/UpgradePerk", key + "/FinalPerk"});
    }
    return mods;
}

// One row: backing, the centre circle in a ring of five level segments with the icon on it, the
// name, level and text, and the buy-or-upgrade and equip buttons.
GameObject* BuildRow(World& _world) {
    GameObject& row = *_world.CreateObject("Mod Row");
    RectTransform* rect = row.AddComponent<RectTransform>();
    // Anchor and pivot are both at the top centre, so a row's position is measured from the top
    // edge of its parent.
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = RowSize;
    UIImage& backing = MakePicture(_world, row, "Backing", {}, RowSize, nullptr);
    const float circleX = -RowSize.x * 0.5f + 120.0f;
    std::vector<Ref<UIImage>> segments;
    for (int i = 0; i < 5; ++i) {
        UIImage& segment = MakePicture(_world, row, "Level " + std::to_string(i + 1), {circleX, 0.0f}, {206.0f, 206.0f}, nullptr);
        segment.shape = ImageShape::Ring;
        segment.ringThickness = 12.0f;
        segment.fillMethod = FillMethod::Radial360;
        // Each segment fills 0.17 of the circle, about 61 degrees, out of a step of 72, which
        // leaves a gap of about 11 between neighbours. The five start at 87, 15, -57, -129 and
        // -201 degrees.
        segment.fillAmount = 0.17f;
        segment.radialStartDegrees = 90.0f - 72.0f * static_cast<float>(i) - 3.0f;
        segments.emplace_back(&segment);
    }
    // Made after the segments, with the icon after the circle, so that each lies over the one
    // before. The sprites are null here; the row component gets its art through data.
    UIImage& centre = MakePicture(_world, row, "Centre", {circleX, 0.0f}, {176.0f, 176.0f}, nullptr);
    UIImage& icon = MakePicture(_world, row, "Icon", {circleX, 0.0f}, {140.0f, 140.0f}, nullptr);
    UIText& level = kit::MakeLabel(_world, row, "", 38.0f, Centre, {circleX + 92.0f, 92.0f}, {76.0f, 52.0f}, Cream);
    level.bold = true;
    constexpr float TextX = -45.0f;
    // Header and body start without a term, and the row component receives their LocalizedText to
    // fill in. The level above is a plain label instead.
    UIText& header = Label(_world, row, "", 42.0f, {TextX, 62.0f}, {480.0f, 64.0f}, Cream, HorizontalAlign::Start);
    header.bold = true;
    UIText& body = Label(_world, row, "", 26.0f, {TextX, -36.0f}, {480.0f, 120.0f}, BodyText, HorizontalAlign::Start);
    // The two buttons stacked at the row's end, with room for the longer words of other languages.
    Button& purchase = MakeButton(_world, row, "Purchase Button", "Mods/Buy", {360.0f, 52.0f}, {270.0f, 90.0f}, ConfirmFill);
    Button& equip = MakeButton(_world, row, "Equip Button", "Mods/Equip", {360.0f, -56.0f}, {270.0f, 90.0f}, CancelFill);
    benchart::SetLabelSize(purchase, 30.0f);
    benchart::SetLabelSize(equip, 30.0f);
    // The banner has the same place and size as the purchase button and is made after it, so it
    // covers the button when shown. Move or resize the two together.
    const workbench::RestrictionBanner gateBanner = workbench::MakeRestrictionBanner(_world, row, {360.0f, 52.0f}, {270.0f, 90.0f});
    // The gate component sits on the banner's own object, and the purchase button is the one it is
    // wired to restrict.
    game::BModRestrictionUI& gate = AddWired<game::BModRestrictionUI>(
        *gateBanner.object, [&](game::BModRestrictionUI& _gate) { workbench::WireRestriction(_gate, gateBanner, {&purchase}); });

    // The slot icons and chooser fields are not set here, because those objects belong to the tab;
    // wireRow in BuildModTab fills them for each row it is given.
    AddWired<game::BSingleModUpgrade>(row, [&](game::BSingleModUpgrade& _row) {
        _row.data = benchart::ModRowArt();
        _row.backingImage = &backing;
        _row.centerImage = &centre;
        _row.iconImage = &icon;
        _row.headerText = header.gameObject().GetComponent<game::LocalizedText>();
        _row.levelText = &level;
        _row.bodyText = body.gameObject().GetComponent<game::LocalizedText>();
        _row.purchaseUpgradeButton = &purchase;
        _row.equipButton = &equip;
        _row.radialPercent = segments;
        _row.restriction = &gate;
        _row.equipSound = AudioClips::Find(benchsounds::Equip);
        _row.unequipSound = AudioClips::Find(benchsounds::Unequip);
    });
    return &row;
}

// The second slot is kept as a whole object besides its icon, because the tab takes it as
// slot2Display. The first slot is handed on by its icon alone.
struct Slots {
    GameObject* slot2 = nullptr;
    UIImage* icon1 = nullptr;
    UIImage* icon2 = nullptr;
};

Slots MakeSlotBar(World& _world, GameObject& _content, float _width) {
    Slots slots;
    GameObject& bar = kit::MakeUiObject(_world, _content, "Equipped Mods", {0.5f, 1.0f}, {},
                                        {_width, SlotBarHeight})
                          .gameObject();
    MakePanel(_world, bar, "Plate", {}, {_width, SlotBarHeight - 20.0f}, Color::Hex(0x0b1a33, 0.8f), 40.0f);
    // The label is placed from the bar's left edge and ends 440 in, while the sockets are placed
    // from the centre, the first one starting at -95. The two would meet in a bar narrower than
    // 1070.
    Label(_world, bar, "Mods/Equipped", 38.0f, {-_width * 0.5f + 240.0f, 0.0f}, {400.0f, 90.0f}, Cream, HorizontalAlign::Start).bold =
        true;
    for (int i = 0; i < 2; ++i) {
        // The sockets are centred at 55 and 380; at 300 wide they leave 25 between them.
        const float x = 55.0f + 325.0f * static_cast<float>(i);
        GameObject& slot = kit::MakeUiObject(_world, bar, "Slot " + std::to_string(i + 1), Centre, {x, 0.0f}, {300.0f, 150.0f}).gameObject();
        MakePanel(_world, slot, "Socket", {}, {300.0f, 150.0f}, Color::Hex(0x1b2d4c), 30.0f);
        UIImage& icon = MakePicture(_world, slot, "Icon", {-85.0f, 0.0f}, {120.0f, 120.0f}, nullptr);
        // Off at first, since there is no sprite to draw yet.
        icon.SetEnabled(false);
        Label(_world, slot, i == 0 ? "Mods/Slot1" : "Mods/Slot2", 28.0f, {60.0f, 0.0f}, {180.0f, 80.0f}, BodyText,
              HorizontalAlign::Center);
        if (i == 1) slots.slot2 = &slot;
        (i == 0 ? slots.icon1 : slots.icon2) = &icon;
    }
    return slots;
}

struct Chooser {
    GameObject* root = nullptr;
    UIImage* dim = nullptr;
    GameObject* panel = nullptr;
    Button* first = nullptr;
    Button* second = nullptr;
};

Chooser MakeChooser(World& _world, GameObject& _content) {
    Chooser chooser;
    GameObject& root = MakeStretched(_world, _content, "Slot Chooser").gameObject();
    UIImage* dim = MakeStretched(_world, root, "Dim").gameObject().AddComponent<UIImage>();
    dim->color = Color::Black().WithAlpha(0.0f);
    // The dim starts fully transparent but still takes taps, so while the chooser is open the list
    // beneath gets none. This is also why the root is switched off below: left on, it would block
    // the tab.
    dim->raycastTarget = true;
    GameObject& panel = kit::MakeUiObject(_world, root, "Panel", Centre, {}, {860.0f, 420.0f}).gameObject();
    MakeFramedPanel(_world, panel, {860.0f, 420.0f}, 8.0f, 48.0f);
    MakeTermLabel(_world, panel, "Mods/ChooseSlot", 54.0f, {0.0f, 110.0f}, {820.0f, 100.0f}, Cream).bold = true;
    chooser.first = &MakeButton(_world, panel, "Slot 1 Button", "Mods/Slot1", {-210.0f, -70.0f}, {360.0f, 130.0f}, ConfirmFill);
    chooser.second = &MakeButton(_world, panel, "Slot 2 Button", "Mods/Slot2", {210.0f, -70.0f}, {360.0f, 130.0f}, ConfirmFill);
    benchart::SetLabelSize(*chooser.first, 40.0f);
    benchart::SetLabelSize(*chooser.second, 40.0f);
    root.SetActive(false);
    chooser.root = &root;
    chooser.dim = dim;
    chooser.panel = &panel;
    return chooser;
}

}  // namespace

// BuildModTab hands the same RowTemplatePath to the tab, so the two must keep using one constant.
void RegisterModTabTemplates() { Templates::Register(std::string(RowTemplatePath), BuildRow); }

// The bar is made first, then the list, then the chooser: later objects lie over earlier ones, and
// the chooser has to cover both. The BModTab component is added to _content itself, not to a
// child.
game::BModTab& BuildModTab(World& _world, GameObject& _content, float _width, float _height) {
    const Slots slots = MakeSlotBar(_world, _content, _width);
    // The rows scroll under the slot bar.
    const float listHeight = _height - SlotBarHeight;
    RectTransform& view = kit::MakeUiObject(_world, _content, "Mod List", {0.5f, 1.0f}, {0.0f, -SlotBarHeight},
                                            {_width, listHeight});
    // Gives the view a surface that takes drags in the gaps between rows too, without drawing
    // anything. The mask then clips the rows that scroll past the view's edges.
    view.gameObject().AddComponent<game::BNonDrawingGraphic>();
    view.gameObject().AddComponent<RectMask2D>();
    // The height starts at 0 and the pivot is at the top, so when this area grows it grows
    // downward and its top edge stays in place.
    RectTransform& rows = kit::MakeUiObject(_world, view.gameObject(), "Rows", {0.5f, 1.0f}, {}, {_width, 0.0f});
    rows.pivot = {0.5f, 1.0f};
    ScrollRect* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->content = &rows;
    scroll->horizontal = false;
    const Chooser chooser = MakeChooser(_world, _content);

    return AddWired<game::BModTab>(_content, [&](game::BModTab& _tab) {
        _tab.rowParent = &rows;
        _tab.slot2Display = slots.slot2;
        _tab.rowTemplate = std::string(RowTemplatePath);
        _tab.Mods = Descriptors();
        // Captures slots and chooser by value, unlike the callback around it, because the tab
        // keeps this function after BuildModTab has returned and both structs are locals. The
        // copies hold plain pointers, so the slot bar and the chooser must still exist whenever a
        // row is wired.
        _tab.wireRow = [slots, chooser](game::BSingleModUpgrade& _row) {
            _row.slot1Icon = slots.icon1;
            _row.slot2Icon = slots.icon2;
            _row.equipDialog = chooser.root;
            _row.equipDim = chooser.dim;
            _row.equipPanel = chooser.panel;
            _row.chooseSlot1 = chooser.first;
            _row.chooseSlot2 = chooser.second;
        };
    });
}

// The dialog is built empty: header, body, holdings and refusal have no term, the two counts read
// 0 and the chip picture has no sprite. BModUpgradeOverlay gets references to all of them to fill
// in.
game::BModUpgradeOverlay& BuildModUpgradeOverlay(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "Mod Upgrade Overlay", DialogSortingOrder).gameObject();
    UIImage* dim = &MakeDimmer(_world, root);
    GameObject& container = MakeStretched(_world, root, "Container").gameObject();
    MakeFramedPanel(_world, container, DialogSize, 8.0f, 56.0f);
    MakePanel(_world, container, "Header Band", {0.0f, 330.0f}, {DialogSize.x - 40.0f, 130.0f}, HeaderBand, 44.0f);
    UIText& header = MakeTermLabel(_world, container, "", 58.0f, {0.0f, 330.0f}, {DialogSize.x - 100.0f, 120.0f}, Cream);
    header.bold = true;
    UIText& body = MakeTermLabel(_world, container, "", 40.0f, {0.0f, 170.0f}, {DialogSize.x - 140.0f, 160.0f}, BodyText);

    // What the next level asks: chips beside a chip, gold beside a coin.
    UIImage& chip = MakePicture(_world, container, "Chip Requirement", {-330.0f, 10.0f}, {130.0f, 130.0f}, nullptr);
    UIText& chips = kit::MakeLabel(_world, container, "0", 72.0f, Centre, {-180.0f, 10.0f}, {160.0f, 110.0f}, Color::White());
    chips.bold = true;
    // This picture is fixed and is not passed to the dialog, whereas the chip picture is, since
    // the chip kind varies.
    MakePicture(_world, container, "Gear Requirement", {90.0f, 10.0f}, {120.0f, 120.0f}, rewardart::CoinIcon());
    UIText& gears = kit::MakeLabel(_world, container, "0", 72.0f, Centre, {260.0f, 10.0f}, {200.0f, 110.0f}, Color::White());
    gears.bold = true;
    UIText& holdings = MakeTermLabel(_world, container, "", 36.0f, {0.0f, -90.0f}, {DialogSize.x - 140.0f, 70.0f}, BodyText);
    UIText& refusal = MakeTermLabel(_world, container, "", 38.0f, {0.0f, -170.0f}, {DialogSize.x - 140.0f, 80.0f},
                                    Color::Hex(0xff8a7a));
    refusal.bold = true;
    Button& cancel = MakeButton(_world, container, "Cancel Button", "ModUpgrade/Cancel", {-250.0f, -320.0f}, {400.0f, 130.0f}, CancelFill);
    Button& confirm = MakeButton(_world, container, "Confirm Button", "ModUpgrade/Confirm", {250.0f, -320.0f}, {400.0f, 130.0f}, ConfirmFill);
    // Same centre and size as the confirm button and made after it, so the banner covers it
    // exactly; move the two together.
    const workbench::RestrictionBanner gateBanner = workbench::MakeRestrictionBanner(_world, container, {250.0f, -320.0f}, {400.0f, 130.0f});
    game::BModUpgradeRestrictionUI& gate = AddWired<game::BModUpgradeRestrictionUI>(
        *gateBanner.object, [&](game::BModUpgradeRestrictionUI& _gate) { workbench::WireRestriction(_gate, gateBanner, {&confirm}); });
    benchart::SetLabelSize(cancel, 44.0f);
    benchart::SetLabelSize(confirm, 44.0f);

    game::BModUpgradeOverlay& dialog = AddWired<game::BModUpgradeOverlay>(root, [&](game::BModUpgradeOverlay& _dialog) {
        _dialog.bg = dim;
        _dialog.container = &container;
        _dialog.headerText = header.gameObject().GetComponent<game::LocalizedText>();
        _dialog.bodyText = body.gameObject().GetComponent<game::LocalizedText>();
        _dialog.holdingsText = holdings.gameObject().GetComponent<game::LocalizedText>();
        _dialog.refusalText = refusal.gameObject().GetComponent<game::LocalizedText>();
        _dialog.chipRequirementImage = &chip;
        _dialog.chipRequirementText = {Ref<UIText>(&chips)};
        _dialog.gearRequirementText = {Ref<UIText>(&gears)};
        _dialog.confirm = &confirm;
        _dialog.cancel = &cancel;
        _dialog.restriction = &gate;
        _dialog.modUpgradeSound = AudioClips::Find(benchsounds::ModUpgrade);
        // One sprite for each of three chip kinds, for the chip picture that was made without one.
        _dialog.powerChipSprite = rewardart::ChipSprite(game::ChipType::Power);
        _dialog.defenseChipSprite = rewardart::ChipSprite(game::ChipType::Defense);
        _dialog.utilityChipSprite = rewardart::ChipSprite(game::ChipType::Utility);
    });
    root.SetActive(false);
    return dialog;
}

}  // namespace content::modtab

namespace content::workbench {

// Carries the call from the workbench namespace over to modtab and fills in the content size. The
// returned tab is not needed here.
void BuildModTab(engine::World& _world, engine::GameObject& _content) {
    modtab::BuildModTab(_world, _content, ContentSize.x, ContentSize.y);
}

}  // namespace content::workbench
