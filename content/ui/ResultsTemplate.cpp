/*
 * Builds the results screen as one object tree and connects it to its BResultsOverlay component.
 * Helpers make the right panel and the offer banners and return small structs of pointers, which
 * BuildResultsOverlay copies into the component. The three buttons along the bottom and the banner
 * clicks are bound afterwards, because their handlers need the component to exist. The root stays
 * inactive during all of this and is switched on last, so that the component wakes with its fields
 * filled in.
 */
#include "content/ui/ResultsTemplate.h"

#include <memory>
#include <string>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/GiftTemplate.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/RewardArt.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BScoreTick.h"
#include "game/ui/BNonDrawingGraphic.h"
#include "game/ui/BResultsOverlay.h"
#include "game/ui/LocalizedText.h"

namespace content::overlay {

using namespace engine;
using game::BResultsOverlay;

namespace {

constexpr Vec2 Centre{0.5f, 0.5f};
constexpr float HeaderY = 470.0f;
// The panel spans x from -20 to 680 and the banners, 600 wide around OffersX, span -690 to -90,
// which leaves a gap of 70 between the columns.
constexpr Vec2 PanelAt{330.0f, 60.0f};
constexpr Vec2 PanelSize{700.0f, 640.0f};
constexpr float BadgeRadius = 95.0f;
constexpr Vec2 BarSize{560.0f, 46.0f};
constexpr Vec2 ScoreSize{620.0f, 190.0f};
constexpr float OffersX = -390.0f;
constexpr Vec2 BannerSize{600.0f, 150.0f};
constexpr float ButtonsY = -410.0f;
constexpr Vec2 SideButtonSize{360.0f, 120.0f};
constexpr Vec2 PlayButtonSize{420.0f, 150.0f};

constexpr Color BadgeFill = Color::Hex(0x2b5c8a);
constexpr Color BarBack = Color::Hex(0x0d1424, 0.9f);
constexpr Color BarFill = Color::Hex(0xffc933);
constexpr Color Plate = Color::Hex(0x0b1a33, 0.75f);
constexpr Color AdvertFill = Color::Hex(0x3a8fd6);
constexpr Color GiftFill = Color::Hex(0x4f9d69);
constexpr Color PrizeFill = Color::Hex(0x9a3ce6);

// Pointers into a finished banner, for wiring only; the struct owns none of the objects.
struct Banner {
    RectTransform* rect = nullptr;
    Button* button = nullptr;
    GameObject* icon = nullptr;
    game::LocalizedText* label = nullptr;
};

// A wide button on a darker lip: an icon at its left end and a left-aligned label beside it.
Banner MakeBanner(World& _world, GameObject& _parent, const std::string& _name, const std::string& _term, float _y,
                  Color _fill, std::shared_ptr<const Image> _icon) {
    // The click target is the banner's root object, while the lip and the face are children. The
    // lip is made first so that the face covers it except for the 10 units it hangs lower. A
    // banner therefore takes 160 units of height, and the spacing of 170 used below leaves 10
    // between two of them.
    Banner banner;
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, {OffersX, _y}, BannerSize);
    GameObject& object = rect.gameObject();
    object.AddComponent<game::BNonDrawingGraphic>();
    // Scaling the three channels by the same factor darkens the fill and keeps its hue; alpha is
    // set to 1 whatever the fill has.
    MakePanel(_world, object, "Lip", {0.0f, -10.0f}, BannerSize, Color{_fill.r * 0.55f, _fill.g * 0.55f, _fill.b * 0.55f, 1.0f}, 40.0f);
    UIImage& face = MakePanel(_world, object, "Face", {}, BannerSize, _fill, 40.0f);
    // 150 - 30 = 120. The icon's centre is then -300 + 20 + 60 = -220, so it covers -280 to -160,
    // and the label, 410 wide around x = 70, starts at -135.
    const float iconSize = BannerSize.y - 30.0f;
    banner.icon = &MakePicture(_world, object, "Icon", {-BannerSize.x / 2.0f + 20.0f + iconSize / 2.0f, 0.0f}, {iconSize, iconSize},
                           std::move(_icon))
                       .gameObject();
    UIText& label = MakeTermLabel(_world, object, _term, 40.0f, {iconSize / 2.0f + 10.0f, 0.0f},
                                  {BannerSize.x - iconSize - 70.0f, BannerSize.y - 20.0f}, Color::White());
    label.bold = true;
    label.horizontalAlign = HorizontalAlign::Left;
    Button* button = object.AddComponent<Button>();
    // Only the face is the button's target graphic, not the lip.
    button->targetGraphic = &face;
    banner.rect = &rect;
    banner.button = button;
    // The LocalizedText is passed on so that the overlay can work with the term and not just the
    // drawn text.
    banner.label = label.gameObject().GetComponent<game::LocalizedText>();
    return banner;
}

// Filled in two places: MakeScoreBlock sets score and ticker, MakeRightPanel the rest.
struct Panel {
    RectTransform* rect = nullptr;
    RectTransform* score = nullptr;
    UIText* level = nullptr;
    UIImage* bar = nullptr;
    game::BScoreTick* ticker = nullptr;
};

// The score block: a plate whose first child is the score line (score and best), whose first child
// is the trophy beside it.
void MakeScoreBlock(World& _world, GameObject& _panel, Panel& _out) {
    RectTransform& block = kit::MakeUiObject(_world, _panel, "Score Block", Centre, {0.0f, -190.0f}, ScoreSize);
    // The image goes on the block itself. A plate added as a child would come before the score
    // line and break the child order described above.
    UIImage* plate = block.gameObject().AddComponent<UIImage>();
    plate->shape = ImageShape::RoundedRectangle;
    plate->cornerRadius = 40.0f;
    plate->color = Plate;
    plate->raycastTarget = false;
    UIText& line = kit::MakeLabel(_world, block.gameObject(), "", 56.0f, Centre, {50.0f, 0.0f}, {ScoreSize.x - 160.0f, ScoreSize.y - 20.0f},
                                  Cream);
    line.gameObject().name = "Score Line";
    line.bold = true;
    // The trophy is a child of the line, so its x counts from the line's middle: -460 / 2 - 50 =
    // -280. With the line at x = 50 that is -230 within the block.
    MakePicture(_world, line.gameObject(), "Trophy", {-(ScoreSize.x - 160.0f) / 2.0f - 50.0f, 0.0f}, {110.0f, 110.0f},
            rewardart::TrophyIcon());
    // The ticker sits on the score line and writes to the text of the same object.
    auto* ticker = line.gameObject().AddComponent<game::BScoreTick>();
    ticker->scoreText = &line;
    ticker->scoreTerm = "Results/Score";
    ticker->delay = 0.5f;
    ticker->newBestSting = AudioClips::Find(SoundPaths::NewBestSting);
    // The results sequence switches it on once the best score is known.
    ticker->SetEnabled(false);
    _out.score = &block;
    _out.ticker = ticker;
}

// Contents are stacked from the top by fixed offsets: the title around 262, the badge from 220 to
// 30, the bar around -10 and the score block from -95 to -285, inside a panel that reaches from
// 320 to -320. A taller item needs the ones below it moved.
Panel MakeRightPanel(World& _world, GameObject& _container) {
    Panel panel;
    RectTransform& rect = kit::MakeUiObject(_world, _container, "Right Panel", Centre, PanelAt, PanelSize);
    GameObject& object = rect.gameObject();
    MakeFramedPanel(_world, object, PanelSize, 8.0f, 48.0f);
    MakeTermLabel(_world, object, "Results/PowerLevel", 48.0f, {0.0f, 262.0f}, {PanelSize.x - 80.0f, 70.0f}, BodyText).bold = true;
    UIImage& badge = MakePanel(_world, object, "Level Badge", {0.0f, 125.0f}, {BadgeRadius * 2.0f, BadgeRadius * 2.0f}, BadgeFill, 0.0f);
    badge.shape = ImageShape::Circle;
    // The ring and the number are children of the badge, so they move and scale with it; the
    // number is added last to lie on top.
    UIImage& ring = MakePanel(_world, badge.gameObject(), "Ring", {}, {BadgeRadius * 2.0f, BadgeRadius * 2.0f}, Cream, 0.0f);
    ring.shape = ImageShape::Ring;
    ring.ringThickness = 10.0f;
    // The "1" is only a starting text; the label is handed to the overlay through powerLevelTexts.
    UIText& level = kit::MakeLabel(_world, badge.gameObject(), "1", 110.0f, Centre, {}, {BadgeRadius * 2.0f, BadgeRadius * 2.0f}, Cream);
    level.bold = true;
    level.wordWrap = false;
    // 12 units larger than the bar both ways, so a margin of 6 shows all round. The radii are half
    // of each height, 29 and 23, which keeps both ends round.
    MakePanel(_world, object, "Bar Back", {0.0f, -10.0f}, BarSize + Vec2{12.0f, 12.0f}, BarBack, (BarSize.y + 12.0f) / 2.0f);
    UIImage& bar = MakePanel(_world, object, "Experience Bar", {0.0f, -10.0f}, BarSize, BarFill, BarSize.y / 2.0f);
    bar.fillMethod = FillMethod::Horizontal;
    // Starts empty; the overlay receives this image as sliderImage.
    bar.fillAmount = 0.0f;
    MakeScoreBlock(_world, object, panel);
    panel.rect = &rect;
    panel.level = &level;
    panel.bar = &bar;
    return panel;
}

// Makes one of the bottom buttons. The method to run is passed as a member pointer, so one handler
// serves all three: it checks that the overlay still exists, plays the button sound and then calls
// the method. _results must already be built.
RectTransform& WayOn(World& _world, GameObject& _container, const std::string& _name, const std::string& _term, float _x, Vec2 _size,
                     Color _fill, BResultsOverlay& _results, void (BResultsOverlay::*_go)()) {
    Button& button = MakeButton(_world, _container, _name, _term, {_x, ButtonsY}, _size, _fill);
    const Ref<BResultsOverlay> results(&_results);
    button.onClick.Add([results, _go] {
        if (BResultsOverlay* live = results.Get()) {
            game::BBaseUI::PlayButtonBigSound();
            (live->*_go)();
        }
    });
    return *button.gameObject().GetComponent<RectTransform>();
}

}  // namespace

GameObject* BuildResultsOverlay(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "ResultsOverlay", ResultsSortingOrder).gameObject();
    // Keeps the component from waking while the tree is still being put together.
    root.SetActive(false);
    UIImage* dim = &MakeDimmer(_world, root);
    GameObject& container = MakeStretched(_world, root, "Container").gameObject();
    MakePanel(_world, container, "Header Band", {0.0f, HeaderY}, {900.0f, 140.0f}, HeaderBand, 70.0f);
    MakeTermLabel(_world, container, "Results/Title", 72.0f, {0.0f, HeaderY}, {840.0f, 130.0f}, Cream).bold = true;

    const Panel panel = MakeRightPanel(_world, container);
    const Banner advert = MakeBanner(_world, container, "Watch Ad", "Results/WatchAd", 230.0f, AdvertFill, rewardart::AdvertIcon());
    // The currency the advert pays, at the banner's right end.
    GameObject& currency = MakePicture(_world, advert.rect->gameObject(), "Currency", {BannerSize.x / 2.0f - 60.0f, 0.0f}, {80.0f, 80.0f},
                                   rewardart::CoinIcon())
                               .gameObject();
    const Banner gift = MakeBanner(_world, container, "Free Gift", "Results/FreeGiftNow", 60.0f, GiftFill, rewardart::GiftIcon());
    const Banner prize = MakeBanner(_world, container, "Win A Prize", "Results/PrizeMachine", -110.0f, PrizeFill, rewardart::GiftIcon());

    // These fields point at objects made above, so the panel and the banners have to come first.
    BResultsOverlay& results = AddWired<BResultsOverlay>(root, [&](BResultsOverlay& _results) {
        _results.bg = dim;
        _results.container = &container;
        _results.rightPanel = panel.rect;
        _results.scoreText = panel.score;
        _results.bestScoreTicker = panel.ticker;
        _results.powerLevelTexts = {panel.level};
        _results.sliderImage = panel.bar;
        _results.watchAd = advert.rect;
        _results.watchAdCurrencyImage = &currency;
        _results.freeGift = gift.rect;
        _results.freeGiftText = gift.label;
        _results.freeGiftIcon = gift.icon;
        _results.winAPrize = prize.rect;
    });
    // Set after AddWired because WayOn needs the finished component. At x = -430, 0 and 430 the
    // widths of 360, 420 and 360 leave gaps of 40 between the buttons.
    results.homeButton = &WayOn(_world, container, "Home Button", "Results/Home", -430.0f, SideButtonSize, CancelFill, results,
                                &BResultsOverlay::GoToTitle);
    results.playButton = &WayOn(_world, container, "Play Button", "Results/PlayAgain", 0.0f, PlayButtonSize, ConfirmFill, results,
                                &BResultsOverlay::GoToGameplay);
    results.upgradeButton = &WayOn(_world, container, "Upgrade Button", "Results/Workbench", 430.0f, SideButtonSize, HeaderBand, results,
                                   &BResultsOverlay::GoToUpgrade);
    // Reads playButton, so it has to follow the assignment above.
    results.defaultFocus = results.playButton->gameObject().GetComponent<Button>();
    const Ref<BResultsOverlay> self(&results);
    // The helper itself uses self by reference, but each handler stores its own copy of the Ref
    // and so stays valid after this function returns. Unlike WayOn, it plays no sound of its own.
    const auto bind = [&self](Button* _button, void (BResultsOverlay::*_action)()) {
        _button->onClick.Add([self, _action] {
            if (BResultsOverlay* live = self.Get()) (live->*_action)();
        });
    };
    bind(advert.button, &BResultsOverlay::PlayEarnAd);
    bind(gift.button, &BResultsOverlay::PlayFreeGift);
    bind(prize.button, &BResultsOverlay::PlayWinAPrize);
    // Awake registers the overlay, which then hides itself until the run is over.
    root.SetActive(true);
    return &root;
}

}  // namespace content::overlay
