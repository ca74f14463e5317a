#include <map>
#include <tuple>
#include <utility>
#include <string_view>

#include "content/friends/FriendlyMonsterRig.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace content::friends {

namespace {

using engine::Color;
using engine::Fill;
using engine::ShapeRenderer;
using engine::Vec2;

struct Palette {
    Color skin;
    Color shade;
    Color belly;
};

const Palette& PaletteOf(FriendKind _kind) {
    static const std::map<FriendKind, Palette> palettes{
        {FriendKind::Fighter, {Color::Hex(0xe5533d), Color::Hex(0xa8321f), Color::Hex(0xf6a38f)}},
        {FriendKind::Guard, {Color::Hex(0x4a78b5), Color::Hex(0x2c4e80), Color::Hex(0xa9c4e8)}},
        {FriendKind::Medic, {Color::Hex(0xe9f7ef), Color::Hex(0x8fc4a6), Color::Hex(0xffffff)}},
        {FriendKind::Patron, {Color::Hex(0xf2c14e), Color::Hex(0xb38726), Color::Hex(0xfbe4a5)}},
        {FriendKind::Coach, {Color::Hex(0xf28c28), Color::Hex(0xb35f12), Color::Hex(0xfcc88f)}},
    };
    return palettes.at(_kind);
}

constexpr Color Ink = Color::Hex(0x1b1424);
constexpr Color Eye = Color::Hex(0xfdfcf7);

// Layers, back to front.
enum Layer { BackArm, Feet, Body, Belly, Face, FrontArm, Hat, Prop };

class Painter {
public:
    explicit Painter(engine::GameObject& _rig) : rig(_rig) {}
    ShapeRenderer& On(std::string_view _bone, Layer _layer) {
        engine::Transform* bone = rig.transform().FindInDescendants(_bone);
        SK_ASSERT(bone != nullptr, "a friendly monster's bones are made before its body is drawn");
        auto* shapes = bone->gameObject().AddComponent<ShapeRenderer>();
        shapes->sortingOrder = FirstFriendOrder + _layer;
        return *shapes;
    }

private:
    engine::GameObject& rig;
};

void PaintBody(Painter& _paint, const Palette& _palette) {
    ShapeRenderer& feet = _paint.On("Hips", Feet);
    for (const float x : {-20.0f, 20.0f}) feet.AddEllipse({x, 6}, {17, 9}, _palette.shade);
    ShapeRenderer& body = _paint.On("Torso", Body);
    body.AddEllipse({0, 0}, {48, 44}, _palette.shade);
    body.AddEllipse({0, 3}, {45, 41}, Fill::Vertical(_palette.skin, _palette.belly.WithAlpha(1.0f)));
    ShapeRenderer& belly = _paint.On("Torso", Belly);
    belly.AddEllipse({4, -14}, {26, 20}, _palette.belly.WithAlpha(0.75f));
    belly.AddEllipse({-16, 22}, {10, 6}, Color::Hex(0xffffff, 0.35f));
    // Looking right, toward the enemy.
    ShapeRenderer& eyes = _paint.On("Eyes", Face);
    for (const float x : {-13.0f, 15.0f}) {
        eyes.AddEllipse({x, 0}, {10, 12}, Eye);
        eyes.AddCircle({x + 3, -1}, 5.5f, Ink);
        eyes.AddCircle({x + 5, 2}, 1.8f, Eye);
    }
    ShapeRenderer& mouth = _paint.On("Torso", Face);
    mouth.AddArc({6, -10}, 6, 9, 200, 140, Ink);
    for (const auto& [bone, layer] : {std::pair{"ArmL", BackArm}, std::pair{"ArmR", FrontArm}}) {
        const float side = std::string_view(bone) == "ArmL" ? -1.0f : 1.0f;
        ShapeRenderer& arm = _paint.On(bone, layer);
        arm.AddEllipse({side * 8, -8}, {12, 15}, _palette.shade);
        arm.AddEllipse({side * 8, -6}, {10, 13}, _palette.skin);
    }
}

void PaintFighter(Painter& _paint) {
    // Boxing gloves and two stubby horns; the brows frown.
    for (const auto& [bone, layer, side] : {std::tuple{"ArmL", BackArm, -1.0f}, std::tuple{"ArmR", FrontArm, 1.0f}}) {
        ShapeRenderer& glove = _paint.On(bone, layer);
        glove.AddCircle({side * 12, -14}, 17, Color::Hex(0x8e1b1b));
        glove.AddCircle({side * 12, -12}, 15, Fill::Vertical(Color::Hex(0xc92a2a), Color::Hex(0xff6b6b)));
        glove.AddRoundedRect({side * 12 - 12, -2, 24, 8}, 3, Color::Hex(0xf8f0e3));
    }
    ShapeRenderer& horns = _paint.On("Top", Hat);
    horns.AddPolygon({{-30, -8}, {-14, -4}, {-26, 20}}, Color::Hex(0xf7e7c4));
    horns.AddPolygon({{30, -8}, {14, -4}, {26, 20}}, Color::Hex(0xf7e7c4));
    ShapeRenderer& brows = _paint.On("Eyes", Prop);
    brows.AddPolyline({{-22, 16}, {-5, 11}}, 4, Ink);
    brows.AddPolyline({{6, 11}, {24, 16}}, 4, Ink);
}

void PaintGuard(Painter& _paint) {
    ShapeRenderer& helmet = _paint.On("Top", Hat);
    helmet.AddArc({0, -16}, 0, 40, 0, 180, Color::Hex(0x8c99a8));
    helmet.AddArc({0, -16}, 30, 40, 0, 180, Color::Hex(0xb9c4d0));
    helmet.AddRect({-42, -20, 84, 7}, Color::Hex(0x6c7888));
    helmet.AddRoundedRect({-5, 18, 10, 20}, 4, Color::Hex(0xd94848));
    // The shield on its back arm shows in front of the body.
    ShapeRenderer& shield = _paint.On("ArmL", Prop);
    shield.AddPolygon({{-34, 14}, {4, 14}, {4, -12}, {-15, -34}, {-34, -12}}, Color::Hex(0x6c7888));
    shield.AddPolygon({{-30, 10}, {0, 10}, {0, -10}, {-15, -28}, {-30, -10}}, Fill::Vertical(Color::Hex(0x3d5f8f), Color::Hex(0x7fa5d6)));
    shield.AddCircle({-15, -4}, 5, Color::Hex(0xf2c14e));
}

void PaintMedic(Painter& _paint) {
    ShapeRenderer& cap = _paint.On("Top", Hat);
    cap.AddRoundedRect({-24, -14, 48, 22}, 6, Color::Hex(0xffffff));
    cap.AddRoundedRect({-24, -14, 48, 22}, 6, Color::Hex(0xdde8e2, 0.4f));
    cap.AddRect({-3, -10, 6, 14}, Color::Hex(0xe03131));
    cap.AddRect({-7, -6, 14, 6}, Color::Hex(0xe03131));
    ShapeRenderer& flask = _paint.On("ArmR", Prop);
    flask.AddRoundedRect({12, -30, 16, 24}, 6, Color::Hex(0xbfe9ff, 0.9f));
    flask.AddRoundedRect({13, -30, 14, 13}, 5, Color::Hex(0x40c057));
    flask.AddRect({16, -7, 8, 6}, Color::Hex(0x9c6b3f));
}

void PaintPatron(Painter& _paint) {
    ShapeRenderer& hat = _paint.On("Top", Hat);
    hat.AddRoundedRect({-32, -14, 64, 8}, 3, Color::Hex(0x22172b));
    hat.AddRect({-20, -8, 40, 38}, Color::Hex(0x2e2138));
    hat.AddRect({-20, -4, 40, 7}, Color::Hex(0xd4a017));
    ShapeRenderer& monocle = _paint.On("Eyes", Prop);
    monocle.AddRing({15, 0}, 12, 15, Color::Hex(0xd4a017));
    monocle.AddPolyline({{27, -4}, {32, -26}}, 2, Color::Hex(0xd4a017));
    ShapeRenderer& bag = _paint.On("ArmR", Prop);
    bag.AddCircle({16, -26}, 16, Color::Hex(0x7a4a21));
    bag.AddCircle({16, -24}, 14, Fill::Vertical(Color::Hex(0x9c6b3f), Color::Hex(0xc48a52)));
    bag.AddRect({10, -12, 12, 6}, Color::Hex(0x5c3616));
    bag.AddCircle({16, -26}, 6, Color::Hex(0xffd54a));
}

void PaintCoach(Painter& _paint) {
    ShapeRenderer& cap = _paint.On("Top", Hat);
    cap.AddArc({0, -14}, 0, 34, 0, 180, Color::Hex(0x1864ab));
    cap.AddRoundedRect({4, -18, 44, 8}, 4, Color::Hex(0x0b3d73));
    cap.AddCircle({0, 20}, 4, Color::Hex(0xffffff));
    ShapeRenderer& whistle = _paint.On("Torso", Prop);
    whistle.AddPolyline({{-14, 30}, {-2, -2}, {14, 30}}, 2, Color::Hex(0xffffff));
    whistle.AddRoundedRect({-8, -10, 16, 10}, 4, Color::Hex(0xadb5bd));
    whistle.AddCircle({8, -5}, 3, Color::Hex(0x495057));
}

}  // namespace

void PaintFriend(engine::GameObject& _rig, FriendKind _kind) {
    Painter paint(_rig);
    PaintBody(paint, PaletteOf(_kind));
    switch (_kind) {
        case FriendKind::Fighter: PaintFighter(paint); break;
        case FriendKind::Guard: PaintGuard(paint); break;
        case FriendKind::Medic: PaintMedic(paint); break;
        case FriendKind::Patron: PaintPatron(paint); break;
        case FriendKind::Coach: PaintCoach(paint); break;
    }
}

}  // namespace content::friends
