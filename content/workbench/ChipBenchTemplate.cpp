/*
 * Builds the chip bench screen and leaves it hidden: an inventory column with a buy button on the
 * left, a scrap pad, rating line and scrap button on the right, and a ring for picking a chip
 * kind. The helpers make the objects and hand back pointers, which BuildChipBench puts into the
 * fields of BWorkbenchUI. Only the close button gets its click handler here; the others are passed
 * to the component. Chip kinds are matched by array position, so the order Power, Defense,
 * Utility, Wildcard must hold in both kind lists and in the wiring.
 */
#include "content/workbench/ChipBenchTemplate.h"

#include <string>

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "content/workbench/BenchSounds.h"
#include "content/workbench/BenchArt.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BNonDrawingGraphic.h"
#include "game/ui/LocalizedText.h"
#include "game/workbench/BWorkbenchUI.h"

namespace content::bench {

using namespace engine;
using namespace content::overlay;
using game::ChipType;

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};
// Above the workbench, under its purchase dialog.
constexpr int BenchSortingOrder = 30;
constexpr Vec2 PanelSize{1880.0f, 1060.0f};
constexpr float HeaderY = 440.0f;
// LeftX and PadX are the centres of two columns: the 600 wide inventory plate spans -900 to -300
// and the 1060 wide pad -270 to 790, both within the panel's half width of 940.
constexpr float LeftX = -600.0f;
constexpr float PadX = 260.0f;
constexpr float PadY = 50.0f;
constexpr Vec2 PadSize{1060.0f, 400.0f};
// Sockets stand at -300, 0 and 300 on the pad; being 210 wide, they leave 90 between them.
constexpr float SlotStep = 300.0f;
constexpr Vec2 SlotSize{210.0f, 210.0f};

// Figures are plain text rather than a translated term, and wrapping is off so a long number stays
// on one line.
UIText& Figure(World& _world, GameObject& _parent, const std::string& _text, float _size, Vec2 _position, Vec2 _box) {
    UIText& label = kit::MakeLabel(_world, _parent, _text, _size, Centre, _position, _box, Cream);
    label.bold = true;
    label.wordWrap = false;
    return label;
}

// A button that is a picture: the whole rectangle takes the tap.
Button& PictureButton(World& _world, GameObject& _parent, const std::string& _name, Vec2 _position, Vec2 _size,
                      std::shared_ptr<const Image> _sprite, UIImage** _picture = nullptr) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, _position, _size);
    // The non-drawing graphic covers the button's rectangle and takes the taps, while the visible
    // picture is a child. A caller that passes _picture gets that child back, to change it later.
    rect.gameObject().AddComponent<game::BNonDrawingGraphic>();
    UIImage& face = MakePicture(_world, rect.gameObject(), "Face", {}, _size, std::move(_sprite));
    if (_picture) *_picture = &face;
    Button* button = rect.gameObject().AddComponent<Button>();
    button->targetGraphic = &face;
    return *button;
}

struct Inventory {
    UIImage* images[4] = {};
    UIText* counts[4] = {};
};

// The struct carries the four chip rows; the coin picture and gold figure belong to no chip kind,
// so they come back through the reference parameters.
Inventory MakeInventory(World& _world, GameObject& _container, UIImage*& _coin, UIText*& _gold) {
    Inventory inventory;
    MakePanel(_world, _container, "Inventory Plate", {LeftX, 50.0f}, {600.0f, 640.0f}, Color::Hex(0x0b1a33, 0.8f), 40.0f);
    MakeTermLabel(_world, _container, "Bench/Owned", 44.0f, {LeftX, 320.0f}, {540.0f, 70.0f}, BodyText);
    _coin = &MakePicture(_world, _container, "Gear Image", {LeftX - 120.0f, 240.0f}, {100.0f, 100.0f}, rewardart::CoinIcon());
    _gold = &Figure(_world, _container, "0", 72.0f, {LeftX + 60.0f, 240.0f}, {260.0f, 100.0f});
    const ChipType kinds[] = {ChipType::Power, ChipType::Defense, ChipType::Utility, ChipType::Wildcard};
    for (int i = 0; i < 4; ++i) {
        // Rows run downward 115 apart: 120, 5, -110 and -225.
        const float y = 120.0f - 115.0f * static_cast<float>(i);
        // The name serves both as object name and as the end of the translation key, so changing
        // an entry of ChipTypeNames also changes the term the caption looks up.
        const std::string name(game::ChipTypeNames[static_cast<std::size_t>(kinds[i])]);
        inventory.images[i] = &MakePicture(_world, _container, name + " Chip", {LeftX - 170.0f, y}, {100.0f, 100.0f},
                                       rewardart::ChipSprite(kinds[i]));
        UIText& caption = MakeTermLabel(_world, _container, "Chip/" + name, 34.0f, {LeftX + 10.0f, y}, {300.0f, 90.0f}, BodyText);
        caption.wordWrap = false;
        inventory.counts[i] = &Figure(_world, _container, "x0", 50.0f, {LeftX + 215.0f, y}, {120.0f, 90.0f});
    }
    return inventory;
}

}  // namespace

game::BWorkbenchUI& BuildChipBench(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "Chip Bench", BenchSortingOrder).gameObject();
    UIImage* dim = &MakeDimmer(_world, root, Dim.WithAlpha(0.92f));
    GameObject& container = MakeStretched(_world, root, "Container").gameObject();
    MakeFramedPanel(_world, container, PanelSize, 8.0f, 56.0f);
    MakePanel(_world, container, "Header Band", {0.0f, HeaderY}, {PanelSize.x - 40.0f, 130.0f}, HeaderBand, 44.0f);
    MakePicture(_world, container, "Bench Badge", {-800.0f, HeaderY}, {120.0f, 120.0f}, benchart::BenchBadge());
    MakeTermLabel(_world, container, "Bench/Title", 66.0f, {0.0f, HeaderY}, {1200.0f, 120.0f}, Cream).bold = true;
    Button& close = MakeButton(_world, container, "Close Button", "Bench/Close", {760.0f, HeaderY}, {300.0f, 100.0f}, CancelFill);
    benchart::SetLabelSize(close, 30.0f);

    UIImage* coin = nullptr;
    UIText* gold = nullptr;
    const Inventory inventory = MakeInventory(_world, container, coin, gold);
    Button& buy = MakeButton(_world, container, "Buy Button", "Bench/Buy", {LeftX, -425.0f}, {480.0f, 120.0f}, ConfirmFill);
    benchart::SetLabelSize(buy, 40.0f);
    MakeTermLabel(_world, container, "Bench/BuyPrice", 34.0f, {LeftX, -320.0f}, {600.0f, 60.0f}, BodyText);

    // The scrap pad with its three sockets; each socket shows the chip placed on it.
    MakeTermLabel(_world, container, "Bench/ScrapHint", 36.0f, {PadX, 305.0f}, {1100.0f, 100.0f}, BodyText);
    GameObject& pad = kit::MakeUiObject(_world, container, "Landing", Centre, {PadX, PadY}, PadSize).gameObject();
    MakePicture(_world, pad, "Plate", {}, PadSize, benchart::ScrapPad());
    Button* slots[3] = {};
    UIImage* slotChips[3] = {};
    for (int i = 0; i < 3; ++i) {
        Button& slot = PictureButton(_world, pad, "Slot " + std::to_string(i + 1), {SlotStep * static_cast<float>(i - 1), 10.0f},
                                     SlotSize, benchart::EmptySocket());
        UIImage& chip = MakePicture(_world, slot.gameObject(), "Chip", {}, {170.0f, 170.0f}, nullptr);
        // No chip is placed yet, so the picture has neither a sprite nor any alpha. It lies over
        // the empty socket, which stays in place behind it.
        chip.color = Color::White().WithAlpha(0.0f);
        slots[i] = &slot;
        slotChips[i] = &chip;
    }
    MakePanel(_world, container, "Rating Plate", {PadX, -200.0f}, {760.0f, 110.0f}, Color::Hex(0x0b1a33, 0.8f), 50.0f);
    // Starts on the same term that is wired as defaultEfficiency below, so the two have to be
    // changed together.
    UIText& rating = MakeTermLabel(_world, container, "Bench/PickChips", 52.0f, {PadX, -200.0f}, {720.0f, 100.0f}, Cream);
    rating.bold = true;
    Button& scrap = MakeButton(_world, container, "Scrap Button", "Bench/Scrap", {PadX, -400.0f}, {480.0f, 130.0f}, ConfirmFill);
    benchart::SetLabelSize(scrap, 40.0f);

    // Tapping beside the ring closes it; the ring lists the four kinds.
    Button& dismiss = *MakeStretched(_world, container, "Dismiss Ring").gameObject().AddComponent<Button>();
    // Gives the dismiss button a tap area without drawing anything. It is made before the ring, so
    // the ring and its choices lie above it and get their own taps.
    dismiss.gameObject().AddComponent<game::BNonDrawingGraphic>();
    GameObject& ring = kit::MakeUiObject(_world, container, "Ring", Centre, {PadX, PadY}, {560.0f, 170.0f}).gameObject();
    MakePanel(_world, ring, "Ring Plate", {}, {560.0f, 170.0f}, Color::Hex(0x0b1a33, 0.95f), 60.0f);
    Button* choices[4] = {};
    // Same order as in MakeInventory; the choices are wired to the ring fields by position.
    const ChipType kinds[] = {ChipType::Power, ChipType::Defense, ChipType::Utility, ChipType::Wildcard};
    // Choices sit at -195, -65, 65 and 195; at 120 wide they leave gaps of 10 and stay 25 from the
    // plate's ends.
    for (int i = 0; i < 4; ++i)
        choices[i] = &PictureButton(_world, ring, std::string(game::ChipTypeNames[static_cast<std::size_t>(kinds[i])]) + " Choice",
                                    {-195.0f + 130.0f * static_cast<float>(i), 0.0f}, {120.0f, 120.0f}, rewardart::ChipSprite(kinds[i]));
    // The dismiss area covers the whole container, so left active it would catch the taps meant
    // for the bench's buttons beneath it.
    dismiss.gameObject().SetActive(false);

    // The callback captures locals by reference, so it may only run during this call.
    game::BWorkbenchUI& benchUi = AddWired<game::BWorkbenchUI>(root, [&](game::BWorkbenchUI& _bench) {
        _bench.bg = dim;
        _bench.container = &container;
        _bench.gearImage = coin;
        _bench.gearText = gold;
        _bench.powerChipImage = inventory.images[0];
        _bench.defenseChipImage = inventory.images[1];
        _bench.utilityChipImage = inventory.images[2];
        _bench.wildcardChipImage = inventory.images[3];
        _bench.powerChipText = inventory.counts[0];
        _bench.defenseChipText = inventory.counts[1];
        _bench.utilityChipText = inventory.counts[2];
        _bench.wildcardChipText = inventory.counts[3];
        _bench.buyButton = &buy;
        _bench.buyHeader = "Bench/BuyHeader";
        _bench.buyDescription = "Bench/BuyDescription";
        // A socket's button and its chip picture share an index, so slot i shows its chip in
        // slotImages[i].
        for (int i = 0; i < 3; ++i) {
            _bench.chipSelectedButton[static_cast<std::size_t>(i)] = slots[i];
            _bench.slotImages[static_cast<std::size_t>(i)] = slotChips[i];
        }
        _bench.scrapButton = &scrap;
        _bench.scrapSound = AudioClips::Find(benchsounds::Scrap);
        _bench.ring = &ring;
        _bench.ringPower = choices[0];
        _bench.ringDefense = choices[1];
        _bench.ringUtility = choices[2];
        _bench.ringWildcard = choices[3];
        _bench.dismissRingButton = &dismiss;
        // The component is there to fetch because the rating was made with MakeTermLabel, not as a
        // plain label.
        _bench.ratings.emplace_back(rating.gameObject().GetComponent<game::LocalizedText>());
        _bench.efficiencies = {{game::ScrapEfficiency::Fair, "Bench/Fair"},
                               {game::ScrapEfficiency::Good, "Bench/Good"},
                               {game::ScrapEfficiency::Great, "Bench/Great"},
                               {game::ScrapEfficiency::Excellent, "Bench/Excellent"},
                               {game::ScrapEfficiency::Amazing, "Bench/Amazing"}};
        _bench.defaultEfficiency = "Bench/PickChips";
        _bench.landing = &pad;
        _bench.humLoop = AudioClips::Find(benchsounds::Hum);
    });
    // Resident and awake from the start, shown only when launched.
    root.SetActive(false);
    // Close goes through a Ref, so a click after the component is gone does nothing.
    const Ref<game::BWorkbenchUI> self(&benchUi);
    close.onClick.Add([self] {
        if (game::BWorkbenchUI* live = self.Get()) live->Close();
    });
    return benchUi;
}

}  // namespace content::bench
