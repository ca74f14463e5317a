#include "content/scenes/PlaceholderScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "content/audio/SoundPaths.h"
#include "content/scenes/SceneKit.h"
#include "engine/anim/BoneObjects.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"
#include "game/core/SceneNames.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/BScreenFade.h"
#include "game/util/BAudioManager.h"

namespace content {

using namespace engine;

namespace {

constexpr Color Night = Color::Hex(0x0b1a33);
constexpr Color Dusk = Color::Hex(0x2b5c8a);
constexpr Color SeaDeep = Color::Hex(0x0d3a52);
constexpr Color SeaTop = Color::Hex(0x1f7a8c);
constexpr Color Foam = Color::Hex(0xbfe8e8, 0.8f);
constexpr Color Rock = Color::Hex(0x34404f);
constexpr Color Moss = Color::Hex(0x4f9d69);
constexpr Color Sand = Color::Hex(0xe3c98f);
constexpr Color Ember = Color::Hex(0xf26b3a);

ShapeRenderer& AddShapes(World& _world, const std::string& _name, Vec2 _position, int _order,
                         Transform* _parent = nullptr) {
    GameObject* object = _world.CreateObject(_name, _parent);
    object->transform().localPosition = _position;
    ShapeRenderer* shapes = object->AddComponent<ShapeRenderer>();
    shapes->sortingOrder = _order;
    return *shapes;
}

void BuildSkyAndSea(World& _world) {
    // Wider than the design width, so wide windows see sky and sea to their edges too.
    AddShapes(_world, "Sky", {0, 0}, 0).AddRect({-2600, -200, 5200, 800}, Fill::Vertical(Dusk, Night));
    ShapeRenderer& sun = AddShapes(_world, "Sun", {560, 300}, 1);
    sun.AddCircle({}, 150, Color::Hex(0xffb347, 0.18f)).AddCircle({}, 110, Color::Hex(0xffc46b, 0.35f)).AddCircle({}, 80, Color::Hex(0xffd98a));
    TweenScale(sun.transform(), 1.12f, 2.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    AddShapes(_world, "Sea", {0, 0}, 2).AddRect({-2600, -700, 5200, 560}, Fill::Vertical(SeaDeep, SeaTop));
    for (int row = 0; row < 3; ++row) {
        std::vector<Vec2> crest;
        for (int x = -2600; x <= 2600; x += 80) crest.push_back({static_cast<float>(x), (x / 80) % 2 == 0 ? 0.0f : 10.0f});
        ShapeRenderer& wave = AddShapes(_world, "Wave", {0, -190.0f - row * 110.0f}, 3);
        wave.AddPolyline(crest, 6.0f - row, Foam.WithAlpha(0.7f - row * 0.2f));
        TweenLocalMoveX(wave.transform(), row % 2 == 0 ? 80.0f : -80.0f, 2.0f + row * 0.5f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 4; ++i) {
        ShapeRenderer& cloud = AddShapes(_world, "Cloud", {-1400.0f + i * 700.0f, 380.0f - (i % 2) * 90.0f}, 1);
        const Color puff = Color::Hex(0xdfe9f5, 0.55f);
        cloud.AddEllipse({0, 0}, {150, 46}, puff).AddEllipse({-80, 22}, {80, 40}, puff).AddEllipse({70, 30}, {90, 46}, puff);
        TweenLocalMoveX(cloud.transform(), cloud.transform().localPosition.x + 500.0f, 14.0f + i * 3.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

ShapeRenderer& BuildIsland(World& _world, Vec2 _position, float _width, float _bobSeconds) {
    ShapeRenderer& island = AddShapes(_world, "Island", _position, 4);
    const float w = _width;
    island.AddPolygon({{-w * 0.5f, 0}, {w * 0.5f, 0}, {w * 0.36f, -w * 0.22f}, {0, -w * 0.34f}, {-w * 0.38f, -w * 0.2f}}, Rock)
        .AddEllipse({0, 0}, {w * 0.5f, w * 0.07f}, Sand)
        .AddEllipse({-w * 0.08f, w * 0.03f}, {w * 0.36f, w * 0.06f}, Moss);
    TweenLocalMoveY(island.transform(), _position.y + 18.0f, _bobSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    return island;
}

// A small heroine on a bone rig: body, head and two arms, breathing and waving on a loop.
std::shared_ptr<const SkeletonData> HeroineRig() {
    static const std::shared_ptr<const SkeletonData> rig = [] {
        auto data = std::make_shared<SkeletonData>();
        data->Bone("Body", "", {0, 70})
            .Bone("Head", "Body", {0, 78})
            .Bone("ArmL", "Body", {-34, 44}, 200.0f)
            .Bone("ArmR", "Body", {34, 44}, -20.0f)
            .Clip(ClipBuilder("Idle", 2.4f)
                      .Translate("Body", {{0.0f, {0, 0}}, {1.2f, {0, 6}, Curve::SineInOut}, {2.4f, {0, 0}, Curve::SineInOut}})
                      .Rotate("Head", {{0.0f, 0.0f}, {1.2f, 6.0f, Curve::SineInOut}, {2.4f, 0.0f, Curve::SineInOut}})
                      .Rotate("ArmR", {{0.0f, 0.0f}, {0.4f, 110.0f, Curve::QuadOut}, {0.7f, 80.0f}, {1.0f, 110.0f},
                                       {1.4f, 0.0f, Curve::QuadInOut}, {2.4f, 0.0f}})
                      .Rotate("ArmL", {{0.0f, 0.0f}, {1.2f, -8.0f, Curve::SineInOut}, {2.4f, 0.0f, Curve::SineInOut}})
                      .Build());
        return data;
    }();
    return rig;
}

void BuildHeroine(World& _world, Transform& _island) {
    GameObject* root = _world.CreateObject("Heroine", &_island);
    root->transform().localPosition = {-40, 10};
    const auto rig = HeroineRig();
    CreateBoneObjects(*root, *rig);
    const auto part = [&](const char* _bone) -> ShapeRenderer& {
        Transform* bone = root->transform().Find(std::string("Body/") + _bone);
        if (!bone) bone = root->transform().Find(_bone);
        ShapeRenderer* shapes = bone->gameObject().AddComponent<ShapeRenderer>();
        shapes->sortingOrder = 6;
        return *shapes;
    };
    part("Body").AddRoundedRect({-34, -70, 68, 120}, 24, Fill::Vertical(Color::Hex(0xb8432a), Ember));
    part("Head").AddCircle({0, 20}, 34, Color::Hex(0xf3d2b3)).AddEllipse({0, 40}, {40, 20}, Color::Hex(0x5a2e1f));
    part("ArmL").AddRoundedRect({0, -9, 56, 18}, 9, Color::Hex(0xf3d2b3));
    part("ArmR").AddRoundedRect({0, -9, 56, 18}, 9, Color::Hex(0xf3d2b3));
    SkeletalAnimation* animation = root->AddComponent<SkeletalAnimation>();
    animation->SetSkeletonData(rig);
    animation->SetAnimation(0, "Idle", true);
}

void BuildTitle(World& _world) {
    GameObject& camera = kit::MakeCamera(_world, Night);
    camera.AddComponent<AudioListener>();
    BuildSkyAndSea(_world);
    ShapeRenderer& home = BuildIsland(_world, {0, -170}, 520, 3.0f);
    BuildIsland(_world, {-720, -120}, 260, 2.3f);
    BuildIsland(_world, {760, -150}, 320, 2.7f);
    BuildHeroine(_world, home.transform());

    const Localization& texts = Localization::Current();
    Canvas& canvas = kit::MakeCanvas(_world, "Title Canvas");
    GameObject& ui = canvas.gameObject();
    kit::MakeLabel(_world, ui, "<b>" + texts.Translate("GameTitle") + "</b>", 190, {0.5f, 1.0f}, {6, -176}, {1400, 240},
                   Color::Black().WithAlpha(0.35f));
    kit::MakeLabel(_world, ui, "<b>" + texts.Translate("GameTitle") + "</b>", 190, {0.5f, 1.0f}, {0, -170}, {1400, 240},
                   Color::Hex(0xfff4d6));
    kit::MakeLabel(_world, ui, texts.Translate("Tagline"), 52, {0.5f, 1.0f}, {0, -370}, {1600, 80}, Color::Hex(0xbfe8e8));
    Button& play = kit::MakeButton(_world, ui, texts.Translate("Play"), {0.5f, 0.0f}, {0, 150}, {420, 130}, Ember);
    play.onClick.Add([] { game::BEmptySceneDebug::GoToScene(game::SceneNames::Gameplay, true); });

    game::BAudioManager::Instance()->PlayMusic(AudioClips::Load(SoundPaths::MenuMusic), nullptr, 0.0f, 0.5f);
    // Out of black, the loading label going first; taps come through a quarter of the way in.
    game::BScreenFade::StartFadeToClear(0.2f, true, {}, 0.25f);
}

}  // namespace

void RegisterPlaceholderScenes() {
    SceneManager::Register(std::string(game::SceneNames::Title), BuildTitle);
}

}  // namespace content
