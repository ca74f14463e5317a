#include "content/ui/ChestRig.h"

#include "content/battle/BattleHudArt.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "content/ui/PortraitPainter.h"
#include "engine/anim/BoneObjects.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace content::overlay {

using namespace engine;

namespace {

constexpr Vec2 ChestSize{440.0f, 360.0f};
constexpr Vec2 BaseSize{400.0f, 250.0f};
constexpr Vec2 LidSize{420.0f, 150.0f};
// The lid's hinge: the chest's back left corner, where the lid meets the base.
constexpr Vec2 Hinge{-200.0f, 40.0f};

constexpr Color Ink = Color::Hex(0x1a1020, 0.9f);
constexpr Color Wood = Color::Hex(0xa0552c);
constexpr Color WoodDark = Color::Hex(0x6e3519);
constexpr Color Band = Color::Hex(0xffc933);
constexpr Color BandDark = Color::Hex(0xc7871c);

std::shared_ptr<const Image> PaintBase() {
    PortraitPainter p(200, 125);
    p.RoundedRect({2, 2, 196, 121}, 14, Ink).RoundedRect({7, 6, 186, 112}, 10, WoodDark).RoundedRect({7, 6, 186, 104}, 10, Wood);
    for (const float y : {36.0f, 72.0f}) p.Line({12, y}, {188, y}, 3, WoodDark);
    p.RoundedRect({20, 6, 22, 112}, 4, BandDark).RoundedRect({158, 6, 22, 112}, 4, BandDark);
    p.RoundedRect({22, 6, 18, 106}, 4, Band).RoundedRect({160, 6, 18, 106}, 4, Band);
    // The lock plate.
    p.RoundedRect({82, 0, 36, 44}, 8, Ink).RoundedRect({86, 2, 28, 38}, 6, Band).Circle({100, 18}, 6, Ink);
    return p.Finish();
}

std::shared_ptr<const Image> PaintLid() {
    PortraitPainter p(210, 75);
    p.RoundedRect({2, 2, 206, 71}, 30, Ink).RoundedRect({6, 6, 198, 64}, 26, Wood);
    p.Ellipse({105, 24}, {88, 12}, Color::Hex(0xffffff, 0.18f));
    p.RoundedRect({24, 6, 20, 64}, 6, Band).RoundedRect({166, 6, 20, 64}, 6, Band);
    p.Line({8, 66}, {202, 66}, 6, BandDark);
    return p.Finish();
}

UIImage& Art(World& _world, GameObject& _bone, const std::string& _name, std::shared_ptr<const Image> _sprite, Vec2 _position,
             Vec2 _size) {
    RectTransform& rect = kit::MakeUiObject(_world, _bone, _name, {0.5f, 0.5f}, _position, _size);
    UIImage* image = rect.gameObject().AddComponent<UIImage>();
    image->sprite = std::move(_sprite);
    image->raycastTarget = false;
    return *image;
}

}  // namespace

std::shared_ptr<const SkeletonData> ChestSkeleton() {
    static const auto rig = [] {
        auto data = std::make_shared<SkeletonData>();
        // Drawn in this order: the light behind, the body, the lid over it.
        data->Bone("Chest").Bone("Glow", "Chest", {0.0f, 60.0f}).Bone("Body", "Chest").Bone("Lid", "Chest", Hinge);
        data->Part("Base").Part("Hint").Part("Light", Color::White(), false).Part("Lid Art");
        data->Clip(ClipBuilder("Drop", 0.45f)
                       .Translate("Chest", {{0.0f, {0, 700}}, {0.3f, {0, 0}, Curve::QuadIn}, {0.45f, {0, 0}}})
                       .Scale("Chest", {{0.0f, {0.9f, 1.1f}}, {0.3f, {0.9f, 1.1f}}, {0.36f, {1.18f, 0.8f}, Curve::QuadOut},
                                        {0.45f, {1, 1}, Curve::BackOut}})
                       .Build());
        data->Clip(ClipBuilder("ClosedIdle", 1.6f)
                       .Rotate("Chest", {{0.0f, 0.0f}, {0.1f, 3.0f}, {0.2f, -3.0f}, {0.3f, 2.0f}, {0.4f, 0.0f}, {1.6f, 0.0f}})
                       .Rotate("Lid", {{0.0f, 0.0f}, {0.15f, -4.0f, Curve::QuadOut}, {0.3f, 0.0f, Curve::QuadIn}, {1.6f, 0.0f}})
                       .Scale("Chest", {{0.0f, {1, 1}}, {0.8f, {1.0f, 1.03f}, Curve::SineInOut}, {1.6f, {1, 1}, Curve::SineInOut}})
                       .Build());
        data->Clip(ClipBuilder("Click", 0.6f)
                       .Scale("Chest", {{0.0f, {1, 1}}, {0.12f, {1.12f, 0.86f}, Curve::QuadOut}, {0.3f, {0.94f, 1.1f}, Curve::QuadOut},
                                        {0.6f, {1, 1}, Curve::BackOut}})
                       .Rotate("Lid", {{0.0f, 0.0f}, {0.12f, 0.0f}, {0.35f, 28.0f, Curve::BackOut}, {0.6f, 24.0f}})
                       .Translate("Lid", {{0.0f, {0, 0}}, {0.12f, {0, 0}}, {0.35f, {10, 70}, Curve::QuadOut}, {0.6f, {6, 56}}})
                       .Scale("Lid", {{0.0f, {1, 1}}, {0.12f, {1, 1}}, {0.35f, {1.0f, 0.7f}, Curve::QuadOut}})
                       .Scale("Glow", {{0.0f, {0.2f, 0.2f}}, {0.2f, {0.2f, 0.2f}}, {0.5f, {1.2f, 1.2f}, Curve::BackOut}, {0.6f, {1, 1}}})
                       .Visible("Light", {{0.0f, false}, {0.18f, true}})
                       .Visible("Hint", {{0.0f, false}})
                       .Build());
        data->Clip(ClipBuilder("OpenIdle", 1.4f)
                       .Rotate("Lid", {{0.0f, 24.0f}, {0.7f, 20.0f, Curve::SineInOut}, {1.4f, 24.0f, Curve::SineInOut}})
                       .Translate("Lid", {{0.0f, {6, 56}}})
                       .Scale("Lid", {{0.0f, {1.0f, 0.7f}}})
                       .Scale("Glow", {{0.0f, {1, 1}}, {0.7f, {1.12f, 1.12f}, Curve::SineInOut}, {1.4f, {1, 1}, Curve::SineInOut}})
                       .Visible("Light", {{0.0f, true}})
                       .Visible("Hint", {{0.0f, false}})
                       .Build());
        return data;
    }();
    return rig;
}

SkeletalAnimation& BuildChest(World& _world, GameObject& _parent) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, "Chest Rig", {0.5f, 0.5f}, {}, ChestSize);
    GameObject& root = rect.gameObject();
    const auto skeleton = ChestSkeleton();
    CreateBoneObjects(root, *skeleton);
    GameObject& chest = root.transform().Find("Chest")->gameObject();
    GameObject& glow = chest.transform().Find("Glow")->gameObject();
    GameObject& body = chest.transform().Find("Body")->gameObject();
    GameObject& lid = chest.transform().Find("Lid")->gameObject();
    UIImage& light = Art(_world, glow, "Light", battlehud::SoftGlow(), {}, {520.0f, 520.0f});
    light.color = Color::Hex(0xffe27a, 0.9f);
    light.gameObject().SetActive(false);
    Art(_world, body, "Base", PaintBase(), {0.0f, -80.0f}, BaseSize);
    Art(_world, lid, "Lid Art", PaintLid(), Vec2{0.0f, 20.0f} - Vec2{Hinge.x, 0.0f}, LidSize);
    UIText& hint = MakeTermLabel(_world, chest, "Gift/TapToOpen", 44.0f, {0.0f, -250.0f}, {700.0f, 70.0f}, Cream);
    hint.gameObject().name = "Hint";
    hint.bold = true;
    auto* animation = root.AddComponent<SkeletalAnimation>();
    animation->SetSkeletonData(skeleton);
    animation->unscaledTime = true;
    root.SetActive(false);
    return *animation;
}

}  // namespace content::overlay
