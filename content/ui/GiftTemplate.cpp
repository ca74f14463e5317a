#include "content/ui/GiftTemplate.h"

#include <string>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/ChestRig.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BGiftOverlay.h"
#include "game/ui/BNonDrawingGraphic.h"
#include "game/ui/GiftOdds.h"
#include "game/ui/LocalizedText.h"

namespace content::overlay {

using namespace engine;
using game::BGiftOverlay;
using Item = game::GiftSpawner::GiftItem;

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};
constexpr float HeaderY = 440.0f;
constexpr Vec2 ChestAt{0.0f, 90.0f};
constexpr float RewardY = -250.0f;
constexpr float ContinueY = -470.0f;
constexpr Vec2 ContinueSize{420.0f, 130.0f};
constexpr Vec2 OddsButtonAt{540.0f, ContinueY};
constexpr Vec2 OddsButtonSize{320.0f, 100.0f};
constexpr Vec2 OddsPanelSize{1360.0f, 820.0f};
constexpr float RaysSpin = 12.0f;

GameObject& Group(World& _world, GameObject& _parent, const std::string& _name, Vec2 _position, Vec2 _size) {
    GameObject& group = kit::MakeUiObject(_world, _parent, _name, Centre, _position, _size).gameObject();
    group.SetActive(false);
    return group;
}

struct Rewards {
    GameObject* gold = nullptr;
    UIText* amount = nullptr;
    GameObject* item = nullptr;
    game::LocalizedText* name = nullptr;
    game::LocalizedText* description = nullptr;
    UIImage* picture = nullptr;
};

Rewards MakeRewards(World& _world, GameObject& _container) {
    Rewards rewards;
    GameObject& gold = Group(_world, _container, "Gold Reward", {0.0f, RewardY}, {520.0f, 150.0f});
    MakePanel(_world, gold, "Plate", {}, {520.0f, 150.0f}, Color::Hex(0x0b1a33, 0.75f), 75.0f);
    MakePicture(_world, gold, "Coin", {-150.0f, 0.0f}, {120.0f, 120.0f}, rewardart::CoinIcon());
    UIText& amount = kit::MakeLabel(_world, gold, "0", 96.0f, Centre, {70.0f, 0.0f}, {300.0f, 130.0f}, Cream);
    amount.bold = true;
    amount.wordWrap = false;
    rewards.gold = &gold;
    rewards.amount = &amount;

    GameObject& item = Group(_world, _container, "Item Reward", {0.0f, RewardY}, {1100.0f, 190.0f});
    MakePanel(_world, item, "Plate", {}, {1100.0f, 190.0f}, Color::Hex(0x0b1a33, 0.75f), 60.0f);
    rewards.picture = &MakePicture(_world, item, "Chip", {-440.0f, 0.0f}, {160.0f, 160.0f}, nullptr);
    UIText& name = MakeTermLabel(_world, item, "", 60.0f, {90.0f, 42.0f}, {820.0f, 80.0f}, Cream);
    name.bold = true;
    UIText& description = MakeTermLabel(_world, item, "", 38.0f, {90.0f, -40.0f}, {820.0f, 90.0f}, BodyText);
    rewards.item = &item;
    rewards.name = name.gameObject().GetComponent<game::LocalizedText>();
    rewards.description = description.gameObject().GetComponent<game::LocalizedText>();
    return rewards;
}

// The odds of every gift source, and the button that closes them.
GameObject& MakeOddsPanel(World& _world, GameObject& _root, UIImage*& _shade, Button*& _close) {
    UIImage* shade = MakeStretched(_world, _root, "Odds Background").gameObject().AddComponent<UIImage>();
    shade->color = Color::Black();
    shade->raycastTarget = true;
    shade->gameObject().SetActive(false);
    _shade = shade;

    GameObject& odds = kit::MakeUiObject(_world, _root, "Odds", Centre, {}, OddsPanelSize).gameObject();
    MakeFramedPanel(_world, odds, OddsPanelSize, 8.0f, 48.0f);
    MakePanel(_world, odds, "Header Band", {0.0f, 320.0f}, {OddsPanelSize.x - 32.0f, 130.0f}, HeaderBand, 36.0f);
    MakeTermLabel(_world, odds, "GiftOdds/Header", 60.0f, {0.0f, 320.0f}, {OddsPanelSize.x - 96.0f, 130.0f}, Cream).bold = true;
    const engine::TermParameters percentages = game::GiftOddsParameters();
    float y = 160.0f;
    for (const char* term : {"GiftOdds/FreeGift", "GiftOdds/Advert", "GiftOdds/Station", "GiftOdds/Chips"}) {
        UIText& row = MakeTermLabel(_world, odds, "", 38.0f, {0.0f, y}, {OddsPanelSize.x - 120.0f, 100.0f}, BodyText);
        row.gameObject().GetComponent<game::LocalizedText>()->SetTerm(term, percentages);
        y -= 110.0f;
    }
    _close = &MakeButton(_world, odds, "Close Odds Button", "GiftOdds/Close", {0.0f, -320.0f}, {360.0f, 120.0f}, ConfirmFill);
    odds.SetActive(false);
    return odds;
}

std::vector<game::SOGift> GiftCaptions() {
    return {{Item::Coin50, "Gift/Coin50"},           {Item::Coin100, "Gift/Coin100"},
            {Item::Coin200, "Gift/Coin200"},         {Item::CoinWBFair, "Gift/CoinWBFair"},
            {Item::CoinWBGood, "Gift/CoinWBGood"},   {Item::CoinWBGreat, "Gift/CoinWBGreat"},
            {Item::CoinWBExcellent, "Gift/CoinWBExcellent"}, {Item::CoinWBAmazing, "Gift/CoinWBAmazing"},
            {Item::Chip, "Gift/Chip"}};
}

}  // namespace

GameObject* BuildGiftOverlay(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "GiftOverlay", GiftSortingOrder).gameObject();
    // Darker than the other overlays: the chest stands out from the screen it came from.
    UIImage* dim = &MakeDimmer(_world, root, Dim.WithAlpha(0.9f));
    GameObject& container = MakeStretched(_world, root, "Container").gameObject();

    MakePanel(_world, container, "Header Band", {0.0f, HeaderY}, {1100.0f, 130.0f}, HeaderBand, 65.0f);
    MakeTermLabel(_world, container, "Gift/Header", 62.0f, {0.0f, HeaderY}, {1040.0f, 120.0f}, Cream).bold = true;

    UIImage& rays = MakePicture(_world, container, "Purchase Effect", ChestAt, {900.0f, 900.0f}, rewardart::BurstRays());
    rays.color = Color::Hex(0xffe27a, 0.8f);
    TweenRotate(rays.transform(), 360.0f, RaysSpin).SetEase(Ease::Linear).SetLoops(-1).SetUnscaled();
    rays.gameObject().SetActive(false);

    GameObject& chestArea = kit::MakeUiObject(_world, container, "Chest", Centre, ChestAt, {440.0f, 360.0f}).gameObject();
    SkeletalAnimation& chest = BuildChest(_world, chestArea);
    // The whole chest takes the tap; it can only be tapped once it is shown.
    chest.gameObject().AddComponent<game::BNonDrawingGraphic>();
    Button* open = chest.gameObject().AddComponent<Button>();

    const Rewards rewards = MakeRewards(_world, container);
    Button& next = MakeButton(_world, container, "Continue Button", "Gift/Continue", {0.0f, ContinueY}, ContinueSize, ConfirmFill);
    next.gameObject().SetActive(false);
    Button& equip = MakeButton(_world, container, "Equip Button", "Gift/Equip", {0.0f, ContinueY}, ContinueSize, CancelFill);
    equip.gameObject().SetActive(false);
    Button& oddsButton = MakeButton(_world, container, "Odds Button", "Gift/Odds", OddsButtonAt, OddsButtonSize, CancelFill);

    UIImage* shade = nullptr;
    Button* closeOdds = nullptr;
    GameObject& odds = MakeOddsPanel(_world, root, shade, closeOdds);

    BGiftOverlay& overlay = AddWired<BGiftOverlay>(root, [&](BGiftOverlay& _overlay) {
        _overlay.bg = dim;
        _overlay.container = &container;
        _overlay.chestSpineAnim = &chest;
        _overlay.openChestButton = open;
        _overlay.defaultFocus = open;
        _overlay.goldRewardGroup = rewards.gold;
        _overlay.goldAmountText = rewards.amount;
        _overlay.itemRewardGroup = rewards.item;
        _overlay.itemDisplayName = rewards.name;
        _overlay.itemDescription = rewards.description;
        _overlay.itemImage = rewards.picture;
        _overlay.purchasePfx = &rays.gameObject();
        _overlay.continueButton = &next;
        _overlay.equipButton = &equip.gameObject();
        for (const game::ChipType kind : {game::ChipType::Power, game::ChipType::Defense, game::ChipType::Utility, game::ChipType::Wildcard}) {
            const std::string name(game::ChipTypeNames[static_cast<std::size_t>(kind)]);
            _overlay.chipSprites.push_back({name, rewardart::ChipSprite(kind)});
            _overlay.chipCaptions.push_back({kind, "Chip/" + name});
            _overlay.chipDescriptions.push_back({kind, "Chip/" + name + "/Description"});
        }
        _overlay.giftCaptions = GiftCaptions();
        _overlay.giftDropSound = AudioClips::Find(SoundPaths::GiftDrop);
        _overlay.giftOpenSound = AudioClips::Find(SoundPaths::GiftOpen);
        _overlay.giftOddsContainer = &odds;
        _overlay.giftOddsBackground = shade;
    });
    const Ref<BGiftOverlay> self(&overlay);
    const auto bind = [&self](Button& _button, void (BGiftOverlay::*_action)()) {
        _button.onClick.Add([self, _action] {
            if (BGiftOverlay* live = self.Get()) (live->*_action)();
        });
    };
    bind(*open, &BGiftOverlay::OnGiftOpened);
    bind(next, &BGiftOverlay::OnContinue);
    bind(oddsButton, &BGiftOverlay::OpenGiftOdds);
    bind(*closeOdds, &BGiftOverlay::CloseGiftOdds);
    return &root;
}

}  // namespace content::overlay
