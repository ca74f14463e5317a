#include "content/mods/ModHuds.h"

#include <string>

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/mods/BARTimerHUD.h"
#include "game/mods/BIdleEarnMod.h"

namespace content {

namespace {

using namespace engine;

constexpr Vec2 Centre{0.5f, 0.5f};

// The ring sits on the floor between the heroine's helpers and the block button, clear of both
// fighters.
constexpr Vec2 RingPosition{-860.0f, 210.0f};
constexpr float RingSize = 230.0f;
constexpr float RingThickness = 26.0f;
constexpr Color RingBack = Color::Hex(0x0d1424, 0.92f);
constexpr Color RingFill = Color::Hex(0xb8f6ff);
constexpr Color ArcFill = Color::Hex(0x4fd16a);
constexpr Color BurstFill = Color::Hex(0xfff4d6);

constexpr Vec2 BannerPosition{0.0f, -410.0f};
constexpr Vec2 BannerSize{600.0f, 170.0f};
constexpr Color BannerFill = Color::Hex(0x13233f, 0.94f);
constexpr Color Gold = Color::Hex(0xffd54a);

UIImage& Ring(World& _world, GameObject& _parent, const std::string& _name, float _size, Color _color) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, Centre, {}, {_size, _size});
    UIImage* ring = rect.gameObject().AddComponent<UIImage>();
    ring->shape = ImageShape::Ring;
    ring->ringThickness = RingThickness;
    ring->color = _color;
    ring->raycastTarget = false;
    return *ring;
}

GameObject* MakeActiveRefreshHud(World& _world) {
    GameObject* root = _world.CreateObject("ActiveRefreshHUD");
    root->SetActive(false);
    root->AddComponent<Canvas>()->sortingOrder = ActiveRefreshHudSortingOrder;
    auto* group = root->AddComponent<CanvasGroup>();

    RectTransform& dial = kit::MakeUiObject(_world, *root, "Dial", {1.0f, 0.0f}, RingPosition, {RingSize, RingSize});
    dial.pivot = Centre;
    // The disc under the ring takes the tap.
    UIImage* disc = dial.gameObject().AddComponent<UIImage>();
    disc->shape = ImageShape::Circle;
    disc->color = RingBack;
    auto* button = dial.gameObject().AddComponent<Button>();
    button->targetGraphic = disc;

    Ring(_world, dial.gameObject(), "Track", RingSize, Color::Hex(0x3d6e9e, 0.6f));
    UIImage& success = Ring(_world, dial.gameObject(), "Success Arc", RingSize, ArcFill);
    success.fillMethod = FillMethod::Radial360;
    UIImage& progress = Ring(_world, dial.gameObject(), "Progress", RingSize - RingThickness * 0.8f, RingFill);
    progress.ringThickness = RingThickness * 0.45f;
    progress.fillMethod = FillMethod::Radial360;
    progress.fillAmount = 0.0f;

    RectTransform& burst = kit::MakeUiObject(_world, dial.gameObject(), "Success Burst", Centre, {}, {RingSize, RingSize});
    burst.pivot = Centre;
    Ring(_world, burst.gameObject(), "Burst Ring", RingSize, BurstFill).ringThickness = 10.0f;

    UIText& tap = kit::MakeLabel(_world, dial.gameObject(), "", 64.0f, Centre, {}, {RingSize, 90.0f}, overlay::Cream);
    tap.bold = true;
    tap.wordWrap = false;

    overlay::AddWired<game::BARTimerHUD>(*root, [&](game::BARTimerHUD& _hud) {
        _hud.canvasGroup = group;
        _hud.progressButton = button;
        _hud.radialImage = &progress;
        _hud.successImage = &success;
        _hud.pfx = &burst.gameObject();
        _hud.tapText = &tap;
    });
    root->SetActive(true);
    return root;
}

GameObject* MakeIdleEarnBanner(World& _world) {
    GameObject* root = _world.CreateObject("IdleEarnBanner");
    root->SetActive(false);
    root->AddComponent<Canvas>()->sortingOrder = IdleEarnBannerSortingOrder;

    RectTransform& banner = kit::MakeUiObject(_world, *root, "Banner", {0.0f, 1.0f}, BannerPosition, BannerSize);
    banner.pivot = {0.0f, 0.5f};
    UIImage* back = banner.gameObject().AddComponent<UIImage>();
    back->shape = ImageShape::RoundedRectangle;
    back->cornerRadius = 36.0f;
    back->color = BannerFill;
    back->raycastTarget = false;

    UIText& title = overlay::MakeTermLabel(_world, banner.gameObject(), std::string(ModTerms::IdleEarnTitle), 30.0f,
                                           {-60.0f, 50.0f}, {420.0f, 44.0f}, overlay::BodyText);
    title.wordWrap = false;
    RectTransform& coin = kit::MakeUiObject(_world, banner.gameObject(), "Coin", {0.0f, 0.5f}, {70.0f, -18.0f}, {80.0f, 80.0f});
    coin.pivot = Centre;
    UIImage* coinImage = coin.gameObject().AddComponent<UIImage>();
    coinImage->shape = ImageShape::Circle;
    coinImage->color = Gold;
    coinImage->raycastTarget = false;
    RectTransform& rim = kit::MakeUiObject(_world, coin.gameObject(), "Rim", Centre, {}, {80.0f, 80.0f});
    rim.pivot = Centre;
    UIImage* rimImage = rim.gameObject().AddComponent<UIImage>();
    rimImage->shape = ImageShape::Ring;
    rimImage->ringThickness = 8.0f;
    rimImage->color = Color::Hex(0xc47a12);
    rimImage->raycastTarget = false;

    UIText& count = kit::MakeLabel(_world, banner.gameObject(), "0", 64.0f, {0.0f, 0.5f}, {130.0f, -18.0f}, {200.0f, 80.0f}, Gold);
    count.rectTransform()->pivot = {0.0f, 0.5f};
    count.horizontalAlign = HorizontalAlign::Start;
    count.bold = true;
    count.wordWrap = false;

    Button& collect = overlay::MakeButton(_world, banner.gameObject(), "Collect", std::string(ModTerms::IdleEarnCollect),
                                          {160.0f, -18.0f}, {230.0f, 90.0f}, overlay::ConfirmFill);

    auto& mod = overlay::AddWired<game::BIdleEarnMod>(*root, [&](game::BIdleEarnMod& _mod) {
        _mod.parentContainer = &banner;
        _mod.countText = &count;
        _mod.ShowBannerOnStart = true;
    });
    const Ref<game::BIdleEarnMod> target(&mod);
    collect.onClick.Add([target] {
        if (game::BIdleEarnMod* live = target.Get()) live->CollectCachedGold();
    });
    root->SetActive(true);
    return root;
}

}  // namespace

void RegisterModHuds() {
    Templates::Register(std::string(ActiveRefreshHudPath), MakeActiveRefreshHud);
    Templates::Register(std::string(IdleEarnBannerPath), MakeIdleEarnBanner);
}

}  // namespace content
