#include "content/boot/SplashArt.h"

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"

namespace content::boot {

using namespace engine;

namespace {

void Caption(World& _world, GameObject& _root, const std::string& _name, const std::string& _line, Color _nameColor,
             Color _lineColor) {
    GameObject& canvas = kit::MakeCanvas(_world, _root.name + " Texts", 10).gameObject();
    canvas.transform().SetParent(&_root.transform());
    UIText& name = overlay::MakeTermLabel(_world, canvas, _name, 120.0f, {0.0f, -300.0f}, {1600.0f, 160.0f}, _nameColor);
    name.bold = true;
    overlay::MakeTermLabel(_world, canvas, _line, 56.0f, {0.0f, -420.0f}, {1600.0f, 90.0f}, _lineColor);
}

}  // namespace

GameObject& BuildZOSplash(World& _world) {
    GameObject* root = _world.CreateObject("ZOSplash");
    kit::MakeShapes(_world, root, "Sky", {}, 0).AddRect({-2600, -1000, 5200, 2000}, Fill::Vertical(Color::Hex(0x050b18), Color::Hex(0x1a2f5a)));
    ShapeRenderer& stars = kit::MakeShapes(_world, root, "Stars", {}, 1);
    for (int i = 0; i < 40; ++i) {
        // Scattered by a small integer hash, the same sky every time.
        const unsigned hash = static_cast<unsigned>(i) * 2654435761u;
        const float x = static_cast<float>(hash % 2400u) - 1200.0f;
        const float y = static_cast<float>((hash >> 12) % 1000u) - 420.0f;
        stars.AddCircle({x, y}, 3.0f + static_cast<float>(i % 3), Color::Hex(0xdfe9f5, 0.5f + 0.1f * static_cast<float>(i % 4)));
    }
    ShapeRenderer& planet = kit::MakeShapes(_world, root, "Planet", {0, 120}, 2);
    planet.AddCircle({}, 170, Fill::Vertical(Color::Hex(0x2b5c8a), Color::Hex(0x7fd1e0)))
        .AddEllipse({-40, 40}, {60, 26}, Color::Hex(0xbfe8e8, 0.35f))
        .AddRing({}, 250, 258, Color::Hex(0xbfe8e8, 0.6f));
    GameObject* orbit = _world.CreateObject("Orbit", &planet.transform());
    kit::MakeShapes(_world, orbit, "Moon", {254, 0}, 3).AddCircle({}, 30, Color::Hex(0xfff4d6));
    TweenLocalRotate(orbit->transform(), -360.0f, 6.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Caption(_world, *root, "Boot/StudioOne", "Boot/StudioOneLine", Color::Hex(0xfff4d6), Color::Hex(0xbfe8e8));
    root->SetActive(false);
    return *root;
}

GameObject& BuildULKSplash(World& _world) {
    GameObject* root = _world.CreateObject("ULKSplash");
    kit::MakeShapes(_world, root, "Dawn", {}, 0).AddRect({-2600, -1000, 5200, 2000}, Fill::Vertical(Color::Hex(0xf2a65a), Color::Hex(0x5a2e4f)));
    ShapeRenderer& sun = kit::MakeShapes(_world, root, "Sun", {0, 60}, 1);
    sun.AddCircle({}, 220, Color::Hex(0xffd98a, 0.35f)).AddCircle({}, 160, Color::Hex(0xffe6a8));
    TweenScale(sun.transform(), 1.06f, 1.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    kit::MakeShapes(_world, root, "Mountain", {0, -60}, 2)
        .AddPolygon({{-700, -200}, {-260, 260}, {-60, 80}, {160, 320}, {700, -200}}, Fill::Vertical(Color::Hex(0x1b1230), Color::Hex(0x4a2c5a)))
        .AddPolygon({{-260, 260}, {-200, 200}, {-300, 210}}, Color::Hex(0xfff4d6))
        .AddPolygon({{160, 320}, {230, 240}, {90, 250}}, Color::Hex(0xfff4d6));
    Caption(_world, *root, "Boot/StudioTwo", "Boot/StudioTwoLine", Color::Hex(0xfff4d6), Color::Hex(0xffe6a8));
    root->SetActive(false);
    return *root;
}

GameObject& BuildBroadcasterEmblem(World& _world) {
    GameObject* root = _world.CreateObject("Broadcaster Emblem");
    kit::MakeShapes(_world, root, "Disc", {}, 1).AddCircle({}, 260, Fill::Vertical(Color::Hex(0x2b5c8a), Color::Hex(0x0d3a52)))
        .AddRing({}, 260, 276, Color::Hex(0xbfe8e8));
    const Color bars[] = {Color::Hex(0xf26b3a), Color::Hex(0xffc46b), Color::Hex(0x4f9d69)};
    for (int i = 0; i < 3; ++i) {
        ShapeRenderer& bar = kit::MakeShapes(_world, root, "Bar", {-110.0f + 110.0f * static_cast<float>(i), -120}, 2);
        bar.AddRoundedRect({-40, 0, 80, 120.0f + 60.0f * static_cast<float>(i)}, 20, bars[i]);
        bar.transform().localScale = {1.0f, 0.1f};
        TweenScale(bar.transform(), Vec2{1.0f, 1.0f}, 0.8f).SetDelay(0.3f + 0.25f * static_cast<float>(i)).SetEase(Ease::OutBack);
    }
    root->transform().localScale = {0.2f, 0.2f};
    TweenScale(root->transform(), 1.0f, 0.9f).SetEase(Ease::OutBack);
    return *root;
}

}  // namespace content::boot
