#include "content/characters/HeroineBody.h"

#include <string>
#include <vector>

#include "content/characters/HeroinePose.h"
#include "content/characters/HeroineSkeleton.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace content::characters {

using engine::Color;
using engine::Fill;
using engine::Rect;
using engine::ShapeRenderer;
using engine::Vec2;

namespace {

enum Layer { FarArm, FarLeg, HairLayer, NearLeg, TorsoLayer, HeadLayer, NearArm };

Color Shade(Color _color, float _factor) { return {_color.r * _factor, _color.g * _factor, _color.b * _factor, _color.a}; }

// The far limbs sit in shadow.
constexpr float FarShade = 0.7f;

class BodyPainter {
public:
    BodyPainter(engine::GameObject& _root, const HeroineLook& _look)
        : root(_root), b(_look.build), p(_look.palette), look(_look) {}

    void Paint() {
        for (int side = Back; side >= Front; --side) {
            Leg(side);
            Arm(side);
        }
        Torso();
        Head();
        Hair();
    }

private:
    ShapeRenderer& On(std::string_view _bone, int _layer) {
        engine::Transform* bone = root.transform().FindInDescendants(_bone);
        SK_ASSERT(bone != nullptr, "the heroine's bones are made before her body is drawn");
        ShapeRenderer* shapes = bone->gameObject().AddComponent<ShapeRenderer>();
        shapes->sortingOrder = FirstSortingOrder + _layer;
        return *shapes;
    }

    Color Tone(Color _color, int _side) const { return _side == Front ? _color : Shade(_color, FarShade); }

    void Leg(int _side) {
        const int layer = _side == Front ? NearLeg : FarLeg;
        const float w = b.limb * 1.15f;
        On(HeroineBones::LegUpper[_side], layer)
            .AddRoundedRect({-w * 0.5f, -b.thigh - w * 0.3f, w, b.thigh + w * 0.6f}, w * 0.5f, Tone(p.legs, _side));
        const float shinWidth = b.limb * 0.95f, bootWidth = b.limb * 1.12f, bootTop = -b.shin * 0.42f;
        ShapeRenderer& shin = On(HeroineBones::LegLower[_side], layer);
        shin.AddRoundedRect({-shinWidth * 0.5f, -b.shin, shinWidth, b.shin + shinWidth * 0.4f}, shinWidth * 0.5f,
                            Tone(p.legs, _side))
            .AddRoundedRect({-bootWidth * 0.5f, -b.shin - 4.0f, bootWidth, b.shin + bootTop + 4.0f}, bootWidth * 0.3f,
                            Tone(p.boots, _side))
            .AddRect({-bootWidth * 0.55f, bootTop - 5.0f, bootWidth * 1.1f, 6.0f}, Tone(p.trim, _side));
        On(HeroineBones::Foot[_side], layer)
            .AddRoundedRect({-b.heel, -b.ankle, b.heel + b.toe, b.ankle + 8.0f}, b.ankle * 0.65f, Tone(p.boots, _side))
            .AddRoundedRect({-b.heel, -b.ankle, b.heel + b.toe, 5.0f}, 2.5f, Tone(Shade(p.boots, 0.55f), _side))
            .AddCircle({b.toe - b.ankle * 0.55f, -b.ankle + b.ankle * 0.6f}, b.ankle * 0.35f, Tone(p.trim, _side).WithAlpha(0.8f));
    }

    void Arm(int _side) {
        const int layer = _side == Front ? NearArm : FarArm;
        const float w = b.limb;
        ShapeRenderer& upper = On(HeroineBones::ArmUpper[_side], layer);
        upper.AddRoundedRect({-w * 0.5f, -b.upperArm - w * 0.3f, w, b.upperArm + w * 0.8f}, w * 0.5f, Tone(p.outfit, _side));
        if (look.armoured) {
            upper.AddEllipse({0.0f, w * 0.1f}, {w * 0.95f, w * 0.75f}, Tone(Shade(p.trim, 0.7f), _side))
                .AddEllipse({w * 0.1f, w * 0.25f}, {w * 0.7f, w * 0.45f}, Tone(p.trim, _side))
                .AddPolyline({{-w * 0.4f, w * 0.4f}, {-w * 0.05f, w * 0.05f}, {w * 0.2f, w * 0.3f}}, 2.0f,
                             Tone(Shade(p.trim, 0.5f), _side));
        } else {
            upper.AddRect({-w * 0.5f, -b.upperArm * 0.55f, w, 5.0f}, Tone(p.trim, _side));
        }
        const float forearm = w * 0.85f;
        ShapeRenderer& lower = On(HeroineBones::ArmLower[_side], layer);
        lower.AddRoundedRect({-forearm * 0.5f, -b.lowerArm, forearm, b.lowerArm + forearm * 0.4f}, forearm * 0.5f,
                             Tone(p.skin, _side));
        const float cuff = look.armoured ? w * 1.15f : forearm * 1.05f;
        lower.AddRoundedRect({-cuff * 0.5f, -b.lowerArm, cuff, b.lowerArm * 0.5f}, cuff * 0.35f, Tone(p.glove, _side))
            .AddCircle({w * 0.1f, -b.lowerArm - b.hand * 0.4f}, b.hand, Tone(p.glove, _side));
    }

    void Torso() {
        const float h = b.torso, chest = b.chest, waist = b.waist;
        ShapeRenderer& torso = On(HeroineBones::Torso, TorsoLayer);
        // Neck first, so the collar covers its foot.
        torso.AddRoundedRect({chest * 0.12f - 8.0f, h - 12.0f, 16.0f, 22.0f}, 6.0f, Shade(p.skin, 0.9f));
        const std::vector<Vec2> body{{-waist * 0.5f, -16.0f}, {waist * 0.55f, -16.0f}, {waist * 0.5f, h * 0.35f},
                                     {chest * 0.5f + 4.0f, h * 0.68f}, {chest * 0.36f, h},      {-chest * 0.46f, h},
                                     {-chest * 0.52f, h * 0.7f},       {-waist * 0.52f, h * 0.3f}};
        torso.AddPolygon(body, Fill::Vertical(Shade(p.outfit, 0.8f), p.outfit));
        // Shorts over the tops of the thighs and a belt above them.
        torso.AddRoundedRect({-waist * 0.58f, -22.0f, waist * 1.18f, 30.0f}, 10.0f, p.legs)
            .AddRect({-waist * 0.56f, 4.0f, waist * 1.14f, 9.0f}, Shade(p.trim, 0.85f));
        switch (look.hair) {
        case HairStyle::Flame:
            // An open jacket: a bright lapel down the front edge and a flared collar.
            torso.AddPolygon({{chest * 0.22f, h * 0.2f}, {waist * 0.5f, h * 0.35f}, {chest * 0.5f + 4.0f, h * 0.68f},
                              {chest * 0.36f, h}, {chest * 0.2f, h}},
                             p.trim)
                .AddPolygon({{-chest * 0.5f, h - 4.0f}, {chest * 0.05f, h - 2.0f}, {-chest * 0.2f, h + 14.0f},
                             {-chest * 0.62f, h + 10.0f}},
                            Shade(p.outfit, 0.75f));
            break;
        case HairStyle::Streak:
            torso.AddPolyline({{-chest * 0.45f, h * 0.92f}, {chest * 0.05f, h * 0.62f}, {-chest * 0.12f, h * 0.55f},
                               {waist * 0.45f, h * 0.18f}},
                              6.0f, p.trim)
                .AddPolyline({{-chest * 0.36f, h * 0.97f}, {chest * 0.34f, h * 0.97f}}, 5.0f, p.trim);
            break;
        case HairStyle::Braid:
            // A stone breastplate with cracks across it.
            torso.AddPolygon({{-chest * 0.42f, h * 0.3f}, {waist * 0.45f, h * 0.3f}, {chest * 0.5f, h * 0.66f},
                              {chest * 0.34f, h * 0.94f}, {-chest * 0.4f, h * 0.94f}},
                             Fill::Vertical(Shade(p.trim, 0.75f), p.trim))
                .AddPolyline({{-chest * 0.1f, h * 0.9f}, {chest * 0.02f, h * 0.7f}, {-chest * 0.08f, h * 0.5f}}, 2.5f,
                             Shade(p.trim, 0.5f))
                .AddPolyline({{chest * 0.3f, h * 0.6f}, {chest * 0.12f, h * 0.52f}}, 2.0f, Shade(p.trim, 0.5f))
                .AddRect({-waist * 0.58f, 2.0f, waist * 1.18f, 14.0f}, Shade(p.boots, 1.2f));
            break;
        }
    }

    void Head() {
        const float r = b.headRadius;
        ShapeRenderer& head = On(HeroineBones::Head, HeadLayer);
        head.AddCircle({0.0f, r}, r, p.skin)
            .AddPolygon({{r * 0.85f, r * 0.95f}, {r * 1.12f, r * 0.72f}, {r * 0.9f, r * 0.62f}}, p.skin)
            .AddEllipse({-r * 0.12f, r * 0.88f}, {r * 0.16f, r * 0.22f}, Shade(p.skin, 0.85f))
            .AddEllipse({r * 0.58f, r * 1.02f}, {r * 0.1f, r * 0.16f}, p.eye)
            .AddPolyline({{r * 0.44f, r * 1.3f}, {r * 0.76f, r * 1.34f}}, 3.0f, Shade(p.hair, 0.6f))
            .AddPolyline({{r * 0.62f, r * 0.48f}, {r * 0.82f, r * 0.5f}}, 2.5f, Shade(p.skin, 0.6f));
        const Fill hair = Fill::Vertical(p.hair, Color::Lerp(p.hair, p.hairTip, 0.35f));
        // The cap covers the back and the top; the fringe falls over the forehead.
        head.AddPolygon({{-r * 0.05f, r * 0.2f},
                         {-r * 0.8f, r * 0.35f},
                         {-r * 1.05f, r * 1.0f},
                         {-r * 0.75f, r * 1.75f},
                         {0.0f, r * 2.08f},
                         {r * 0.7f, r * 1.82f},
                         {r * 1.02f, r * 1.3f},
                         {r * 0.55f, r * 1.45f},
                         {r * 0.2f, r * 1.2f},
                         {0.05f, r * 0.8f}},
                        hair);
        if (look.hair == HairStyle::Streak) {
            head.AddRoundedRect({r * 0.25f, r * 0.88f, r * 0.95f, r * 0.34f}, r * 0.17f, p.eye.WithAlpha(0.9f))
                .AddPolyline({{r * 0.35f, r * 1.12f}, {r * 1.1f, r * 1.12f}}, 2.0f, Color::White().WithAlpha(0.8f));
        }
    }

    void Hair() {
        const float r = b.headRadius;
        ShapeRenderer& hair = On(HeroineBones::Hair, HairLayer);
        switch (look.hair) {
        case HairStyle::Flame:
            // Tongues of flame licking up and back, darkest at the roots.
            hair.AddPolygon({{r * 0.6f, r * 0.2f},
                             {r * 0.1f, r * 1.25f},
                             {-r * 0.15f, r * 0.5f},
                             {-r * 0.85f, r * 1.05f},
                             {-r * 0.5f, r * 0.1f},
                             {-r * 1.45f, r * 0.35f},
                             {-r * 0.65f, -r * 0.45f},
                             {-r * 1.2f, -r * 0.75f},
                             {-r * 0.2f, -r * 0.8f},
                             {r * 0.4f, -r * 0.4f}},
                            Fill::Horizontal(p.hairTip, p.hair))
                .AddPolygon({{r * 0.3f, r * 0.1f}, {-r * 0.1f, r * 0.75f}, {-r * 0.45f, r * 0.05f}, {-r * 0.9f, -r * 0.3f},
                             {-r * 0.1f, -r * 0.45f}},
                            Color::Lerp(p.hair, p.hairTip, 0.6f));
            break;
        case HairStyle::Streak:
            // A long tail streaming behind, with a spark running along it.
            hair.AddPolygon({{r * 0.3f, r * 0.35f},
                             {-r * 1.2f, r * 0.3f},
                             {-r * 2.6f, -r * 0.05f},
                             {-r * 4.2f, -r * 0.55f},
                             {-r * 3.0f, -r * 0.65f},
                             {-r * 1.6f, -r * 0.6f},
                             {r * 0.2f, -r * 0.4f}},
                            Fill::Horizontal(p.hairTip, p.hair))
                .AddPolyline({{-r * 0.3f, 0.0f}, {-r * 1.4f, -r * 0.1f}, {-r * 1.9f, r * 0.05f}, {-r * 2.8f, -r * 0.3f},
                              {-r * 3.6f, -r * 0.45f}},
                             3.0f, Color::White().WithAlpha(0.85f))
                .AddCircle({0.0f, 0.0f}, r * 0.28f, p.trim);
            break;
        case HairStyle::Braid:
            // A heavy bun and a braid hanging down the back, each plait a little smaller.
            hair.AddCircle({-r * 0.05f, -r * 0.1f}, r * 0.5f, p.hair);
            for (int i = 0; i < 5; ++i) {
                const float y = -r * 0.6f - static_cast<float>(i) * r * 0.48f;
                const float x = -r * 0.2f + (i % 2 == 0 ? -r * 0.08f : r * 0.08f);
                hair.AddEllipse({x, y}, {r * (0.3f - 0.03f * i), r * 0.3f}, i % 2 == 0 ? p.hair : Color::Lerp(p.hair, p.hairTip, 0.4f));
            }
            hair.AddCircle({-r * 0.2f, -r * 2.95f}, r * 0.16f, Shade(p.trim, 0.8f));
            break;
        }
    }

    engine::GameObject& root;
    const HeroineBuild& b;
    const HeroinePalette& p;
    const HeroineLook& look;
};

}  // namespace

void DrawHeroineBody(engine::GameObject& _root, const HeroineLook& _look) { BodyPainter(_root, _look).Paint(); }

}  // namespace content::characters
