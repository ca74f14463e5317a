/*
 * Builds the prize machine's purchase screen and its confirmation dialog as object trees, together
 * with the skeleton that moves the machine. The Paint functions draw the pieces, BuildMachine
 * hangs them on bones made from PrizeMachineSkeleton and starts the idle clip, and BuildWinAPrize
 * hands that animation to its overlay component. Both builders make their widgets first and then
 * wire pointers to them into the component through AddWired. Bone and part names tie the skeleton,
 * the clips and the art together, so a name has to change in all three at once.
 */
#include "content/ui/PrizeMachineTemplates.h"

#include <string>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/GiftTemplate.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/PortraitPainter.h"
#include "content/ui/RewardArt.h"
#include "engine/anim/BoneObjects.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BConfirmPrizeMachineOverlay.h"
#include "game/ui/BWinAPrizeOverlay.h"
#include "game/ui/LocalizedText.h"

namespace content::overlay {

using namespace engine;

namespace {

// Anchor in the middle of the parent. Positions in the layouts are offsets from there with y
// upward, unlike the painter's pixels, whose y runs down.
constexpr Vec2 Centre{0.5f, 0.5f};
constexpr Vec2 PanelSize{1440.0f, 1000.0f};
// The purchase screen has two columns. The machine, 460 wide around x = -300, spans -530 to -70;
// the widest item around InfoX, the 640-wide refusal line, starts at -20.
constexpr Vec2 MachineAt{-300.0f, -10.0f};
constexpr Vec2 MachineSize{460.0f, 640.0f};
constexpr float InfoX = 300.0f;
constexpr Vec2 BuySize{440.0f, 140.0f};
constexpr Vec2 LeaveSize{320.0f, 110.0f};
constexpr Vec2 ConfirmPanelSize{1000.0f, 600.0f};

constexpr Color Ink = Color::Hex(0x1a1020, 0.9f);
constexpr Color Shell = Color::Hex(0xe5484d);
constexpr Color ShellDark = Color::Hex(0xa82f36);
constexpr Color Glass = Color::Hex(0xbfe8f5, 0.55f);
constexpr Color Shortfall = Color::Hex(0xff8a7a);

// Outlines come from painting a shape in ink and a smaller one on top: 96 - 90 leaves a 6-pixel
// rim around the dome, 24 - 20 leaves 4 around a ball. The ink disc is full, so it also darkens
// the translucent glass laid over it.
std::shared_ptr<const Image> PaintDome() {
    PortraitPainter p(220, 200);
    p.Circle({110, 104}, 96, Ink).Circle({110, 104}, 90, Glass);
    const std::pair<Vec2, Color> balls[] = {{{70, 130}, Color::Hex(0xfff100)}, {{112, 142}, Color::Hex(0x9a3ce6)},
                                            {{150, 128}, Color::Hex(0xff5c35)}, {{92, 96}, Color::Hex(0x4fd1c5)},
                                            {{136, 92}, Color::Hex(0xfff100)},  {{112, 60}, Color::Hex(0xff5c35)}};
    // Balls are painted in array order, so a later one covers its neighbours where they overlap.
    for (const auto& [at, color] : balls) p.Circle(at, 24, Ink).Circle(at, 20, color).Circle(at - Vec2{6, 6}, 6, Color{1, 1, 1, 0.6f});
    // Comes after the balls so that the reflection lies in front of them.
    p.Ellipse({74, 62}, {18, 30}, Color{1, 1, 1, 0.4f});
    return p.Finish();
}

std::shared_ptr<const Image> PaintBody() {
    PortraitPainter p(230, 200);
    // The dark shell ends at y = 8 + 182 = 190 and the light one at 178, which leaves a 12-pixel
    // dark strip along the lower edge.
    p.RoundedRect({6, 4, 218, 192}, 28, Ink).RoundedRect({12, 8, 206, 182}, 24, ShellDark).RoundedRect({12, 8, 206, 170}, 24, Shell);
    // The chute, and a coin slot with its label plate.
    p.RoundedRect({76, 110, 78, 62}, 14, Ink).RoundedRect({82, 116, 66, 50}, 10, Color::Hex(0x2b1020));
    p.RoundedRect({150, 30, 44, 60}, 10, Ink).RoundedRect({155, 35, 34, 50}, 8, Color::Hex(0xffc933)).RoundedRect({168, 42, 8, 36}, 3, Ink);
    p.Ellipse({70, 30}, {44, 10}, Color{1, 1, 1, 0.25f});
    return p.Finish();
}

// The bar is centred on (50, 50) like the disc, so the handle turns about its own middle, and the
// bar is what makes the turn visible.
std::shared_ptr<const Image> PaintHandle() {
    PortraitPainter p(100, 100);
    p.Circle({50, 50}, 44, Ink).Circle({50, 50}, 38, Color::Hex(0xffc933)).RoundedRect({18, 42, 64, 16}, 8, Ink);
    return p.Finish();
}

std::shared_ptr<const Image> PaintCapsule() {
    PortraitPainter p(90, 90);
    p.Circle({45, 45}, 40, Ink).Circle({45, 45}, 35, Color::Hex(0x4fd1c5)).RoundedRect({10, 40, 70, 10}, 4, Ink);
    p.Ellipse({32, 30}, {10, 7}, Color{1, 1, 1, 0.6f});
    return p.Finish();
}

// _size is in layout units and independent of the picture's pixels: the 220 by 200 dome is shown
// at 440 by 400. Keep the proportions of the two alike or the art is stretched.
UIImage& Art(World& _world, GameObject& _bone, const std::string& _name, std::shared_ptr<const Image> _sprite, Vec2 _position,
             Vec2 _size) {
    RectTransform& rect = kit::MakeUiObject(_world, _bone, _name, Centre, _position, _size);
    UIImage* image = rect.gameObject().AddComponent<UIImage>();
    image->sprite = std::move(_sprite);
    image->raycastTarget = false;
    return *image;
}

// The bone objects have to exist before the art, which becomes their children. Each Find must
// succeed, since its result is dereferenced at once, so the names used here must be those in
// PrizeMachineSkeleton.
SkeletalAnimation& BuildMachine(World& _world, GameObject& _parent) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, "Prize Machine Rig", Centre, MachineAt, MachineSize);
    GameObject& root = rect.gameObject();
    const auto skeleton = PrizeMachineSkeleton();
    CreateBoneObjects(root, *skeleton);
    Transform& machine = *root.transform().Find("Machine");
    const auto bone = [&machine](const char* _name) -> GameObject& { return machine.Find(_name)->gameObject(); };
    // Starts inactive to agree with the skeleton, where this part is declared hidden; the event
    // clip shows it at 0.8 s.
    Art(_world, bone("Capsule"), "Capsule Art", PaintCapsule(), {}, {90.0f, 90.0f}).gameObject().SetActive(false);
    Art(_world, bone("Body"), "Body Art", PaintBody(), {}, {460.0f, 400.0f});
    // The body's picture reaches up to -120 + 200 = 80 and the dome's down to 150 - 200 = -50, so
    // the two overlap by 130 units and the dome hides the joint.
    Art(_world, bone("Dome"), "Dome Art", PaintDome(), {}, {440.0f, 400.0f});
    Art(_world, bone("Handle"), "Handle Art", PaintHandle(), {}, {120.0f, 120.0f});
    auto* animation = root.AddComponent<SkeletalAnimation>();
    animation->SetSkeletonData(skeleton);
    animation->unscaledTime = true;
    animation->SetAnimation(0, "Idle", true);
    return *animation;
}

}  // namespace

// The data is built on the first call and kept in a static. Later calls return the same object,
// which is why it is handed out as const.
std::shared_ptr<const SkeletonData> PrizeMachineSkeleton() {
    static const auto rig = [] {
        auto data = std::make_shared<SkeletonData>();
        // Drawn in this order: the capsule behind the body, the body, the dome on top, the handle.
        data->Bone("Machine")
            .Bone("Capsule", "Machine", {-40.0f, -150.0f})
            .Bone("Body", "Machine", {0.0f, -120.0f})
            .Bone("Dome", "Machine", {0.0f, 150.0f})
            .Bone("Handle", "Machine", {-120.0f, -90.0f});
        data->Part("Capsule Art", Color::White(), false).Part("Body Art").Part("Dome Art").Part("Handle Art");
        // The first and last keys are equal, so the loop closes without a jump.
        data->Clip(ClipBuilder("Idle", 1.2f)
                       .Scale("Dome", {{0.0f, {1, 1}}, {0.6f, {1.01f, 0.99f}, Curve::SineInOut}, {1.2f, {1, 1}, Curve::SineInOut}})
                       .Build());
        // The steps follow one another: the handle makes one full turn until 0.6 s, the machine
        // shakes and the dome squashes until 0.85 s, and the capsule appears at 0.8 s, falls from
        // 60 to -90 by 1.05 s, bounces to -70 and settles at 1.3 s. Moving one key time means
        // checking the others.
        data->Clip(ClipBuilder("GiftStation_Event", 1.3f)
                       .Rotate("Handle", {{0.0f, 0.0f}, {0.6f, -360.0f, Curve::QuadInOut}})
                       .Translate("Machine", {{0.0f, {0, 0}}, {0.6f, {0, 0}}, {0.65f, {-8, 0}}, {0.7f, {8, 0}}, {0.75f, {-6, 0}},
                                              {0.8f, {4, 0}}, {0.85f, {0, 0}}})
                       .Scale("Dome", {{0.6f, {1, 1}}, {0.7f, {1.04f, 0.96f}}, {0.85f, {1, 1}, Curve::BackOut}})
                       .Translate("Capsule", {{0.0f, {0, 60}}, {0.8f, {0, 60}}, {1.05f, {0, -90}, Curve::QuadIn}, {1.15f, {0, -70}},
                                              {1.3f, {0, -90}, Curve::QuadIn}})
                       .Visible("Capsule Art", {{0.0f, false}, {0.8f, true}})
                       .Build());
        return data;
    }();
    return rig;
}

GameObject* BuildWinAPrize(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "WinAPrizeOverlay", PrizeMachineSortingOrder).gameObject();
    UIImage* dim = &MakeDimmer(_world, root);
    GameObject& container = kit::MakeUiObject(_world, root, "Container", Centre, {}, PanelSize).gameObject();
    MakeFramedPanel(_world, container, PanelSize, 8.0f, 56.0f);
    // 500 - 90 = 410; the 140-high band then spans 340 to 480 and stays 20 below the panel's top
    // edge.
    const float headerY = PanelSize.y / 2.0f - 90.0f;
    MakePanel(_world, container, "Header Band", {0.0f, headerY}, {PanelSize.x - 32.0f, 140.0f}, HeaderBand, 40.0f);
    MakeTermLabel(_world, container, "PrizeMachine/Header", 68.0f, {0.0f, headerY}, {PanelSize.x - 96.0f, 140.0f}, Cream).bold = true;

    SkeletalAnimation& machine = BuildMachine(_world, container);
    MakeTermLabel(_world, container, "PrizeMachine/Body", 44.0f, {InfoX, 180.0f}, {620.0f, 160.0f}, BodyText);
    // The price tag: a coin and the price.
    GameObject& tag = kit::MakeUiObject(_world, container, "Price Tag", Centre, {InfoX, 20.0f}, {320.0f, 110.0f}).gameObject();
    // A corner radius of 55 is half the height of 110, which makes the ends fully round.
    MakePanel(_world, tag, "Plate", {}, {320.0f, 110.0f}, Color::Hex(0x0b1a33, 0.75f), 55.0f);
    UIImage& coin = *kit::MakeUiObject(_world, tag, "Coin", Centre, {-90.0f, 0.0f}, {84.0f, 84.0f}).gameObject().AddComponent<UIImage>();
    coin.sprite = rewardart::CoinIcon();
    coin.raycastTarget = false;
    UIText& price = kit::MakeLabel(_world, tag, "", 70.0f, Centre, {40.0f, 0.0f}, {180.0f, 100.0f}, Cream);
    price.bold = true;
    price.wordWrap = false;

    Button& buy = MakeButton(_world, container, "Purchase Button", "PrizeMachine/Buy", {InfoX, -150.0f}, BuySize, ConfirmFill);
    // Has no term yet. The overlay receives the LocalizedText of this label, not its UIText.
    UIText& refusal = MakeTermLabel(_world, container, "", 40.0f, {InfoX, -270.0f}, {640.0f, 80.0f}, Shortfall);
    Button& leave = MakeButton(_world, container, "Leave Button", "PrizeMachine/Leave", {InfoX, -390.0f}, LeaveSize, CancelFill);

    game::BWinAPrizeOverlay& overlay = AddWired<game::BWinAPrizeOverlay>(root, [&](game::BWinAPrizeOverlay& _machine) {
        _machine.bg = dim;
        _machine.container = &container;
        _machine.spineAnim = &machine;
        _machine.button = &buy;
        _machine.leaveButton = &leave;
        _machine.purchaseSound = AudioClips::Find(SoundPaths::Purchase);
        _machine.stationOpenSound = AudioClips::Find(SoundPaths::StationOpen);
        _machine.priceTexts = {&price};
        _machine.refusalText = refusal.gameObject().GetComponent<game::LocalizedText>();
    });
    // The click handlers can outlast the overlay, so they hold a Ref and do nothing once Get
    // returns null.
    const Ref<game::BWinAPrizeOverlay> self(&overlay);
    buy.onClick.Add([self] {
        if (game::BWinAPrizeOverlay* live = self.Get()) live->PurchaseButton();
    });
    leave.onClick.Add([self] {
        if (game::BWinAPrizeOverlay* live = self.Get()) live->ClosePrizeMachine();
    });
    return &root;
}

// The root is switched off before anything is added and this function does not switch it on again,
// so showing the dialog is left to the caller. The buttons get no click handlers here; the
// component receives the buttons themselves.
GameObject* BuildConfirmPrizeMachine(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "ConfirmPrizeMachineOverlay", PrizeConfirmSortingOrder).gameObject();
    root.SetActive(false);
    UIImage* dim = &MakeDimmer(_world, root);
    GameObject& container = kit::MakeUiObject(_world, root, "Container", Centre, {}, ConfirmPanelSize).gameObject();
    MakeFramedPanel(_world, container, ConfirmPanelSize, 8.0f, 48.0f);
    MakeTermLabel(_world, container, "PrizeMachine/ConfirmHeader", 56.0f, {0.0f, 170.0f}, {ConfirmPanelSize.x - 120.0f, 140.0f},
                  Cream)
        .bold = true;
    // "200     ?": the coin sits in the gap.
    UIText& cost = kit::MakeLabel(_world, container, "", 84.0f, Centre, {0.0f, 10.0f}, {600.0f, 120.0f}, Cream);
    cost.bold = true;
    cost.wordWrap = false;
    // The coin has a fixed offset and does not follow the text. A change to the font size, or to
    // the spacing or length of the price text, needs this x checked again.
    UIImage& coin = *kit::MakeUiObject(_world, container, "Coin", Centre, {56.0f, 10.0f}, {86.0f, 86.0f}).gameObject().AddComponent<UIImage>();
    coin.sprite = rewardart::CoinIcon();
    coin.raycastTarget = false;
    const Vec2 buttonSize{380.0f, 130.0f};
    // -300 + 40 + 65 = -195, which keeps the buttons' lower edge 40 above the panel's bottom.
    const float buttonsY = -ConfirmPanelSize.y / 2.0f + 40.0f + buttonSize.y / 2.0f;
    Button& cancel = MakeButton(_world, container, "Cancel Button", "Cancel", {-220.0f, buttonsY}, buttonSize, CancelFill);
    Button& confirm = MakeButton(_world, container, "Confirm Button", "PrizeMachine/Pay", {220.0f, buttonsY}, buttonSize, ConfirmFill);
    AddWired<game::BConfirmPrizeMachineOverlay>(root, [&](game::BConfirmPrizeMachineOverlay& _dialog) {
        _dialog.bg = dim;
        _dialog.container = &container;
        _dialog.confirm = &confirm;
        _dialog.defaultFocus = &confirm;
        _dialog.cancel = &cancel;
        _dialog.costText = &cost;
    });
    return &root;
}

}  // namespace content::overlay
