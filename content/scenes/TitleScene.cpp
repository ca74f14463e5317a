/*
 * Builds the title scene out of code: sky and sea, three bobbing islands, the posed cast and the
 * canvas on top. BuildTitle runs the steps in order, because later ones take what earlier ones
 * made. BuildCast returns pointers to the rigs, and BuildTitleCanvas wires them, with the buttons,
 * into one BTitleOverlay. Before that, each rig in the Cast has its clips copied under title
 * names. Clicks then reach the overlay through a Ref that is checked at click time.
 */
#include "content/scenes/TitleScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/audio/SoundPaths.h"
#include "content/battle/EnemyBodies.h"
#include "content/characters/HeroineLook.h"
#include "content/characters/HeroineTemplate.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/LanguageOverlayTemplate.h"
#include "content/ui/OptionsOverlayTemplate.h"
#include "content/ui/OverlayKit.h"
#include "engine/anim/ClipData.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/core/SceneNames.h"
#include "game/ui/BNonDrawingGraphic.h"
#include "game/ui/BTitleOverlay.h"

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

// Draw orders stack the backdrop: sky 0, sun and clouds 1, sea 2, waves 3, with the islands above
// at 4. The sky rectangle reaches down to y = -200 while the sea's top edge is at -700 + 560 =
// -140, so they overlap by 60 and no gap shows at the horizon.
void BuildSkyAndSea(World& _world) {
    // Wider than the design width, so wide windows see sky and sea to their edges too.
    kit::MakeShapes(_world, nullptr, "Sky", {0, 0}, 0).AddRect({-2600, -200, 5200, 800}, Fill::Vertical(Dusk, Night));
    ShapeRenderer& sun = kit::MakeShapes(_world, nullptr, "Sun", {560, 300}, 1);
    sun.AddCircle({}, 150, Color::Hex(0xffb347, 0.18f)).AddCircle({}, 110, Color::Hex(0xffc46b, 0.35f)).AddCircle({}, 80, Color::Hex(0xffd98a));
    // The scale tween acts on the whole object, so the three discs swell together round their
    // shared centre: at 1.12 the outer halo's radius of 150 becomes 168.
    TweenScale(sun.transform(), 1.12f, 2.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // Down past the design's bottom edge for the taller view a 4:3 screen gets.
    kit::MakeShapes(_world, nullptr, "Sea", {0, 0}, 2)
        .AddRect({-2600, -700, 5200, 560}, Fill::Vertical(SeaDeep, SeaTop))
        .AddRect({-2600, -900, 5200, 200}, SeaDeep);
    // Nearer rows are lower, thinner and fainter: y is -190, -300, -410, the line width 6, 5, 4
    // and the alpha argument 0.7, 0.5, 0.3. A fourth row would push that last value down to 0.1.
    for (int row = 0; row < 3; ++row) {
        std::vector<Vec2> crest;
        // The remainder is compared with 0 and not 1 because x starts negative: -2520 / 80 gives
        // -31, and -31 % 2 is -1 in C++, which still has to count as odd and get the raised 10.
        for (int x = -2600; x <= 2600; x += 80) crest.push_back({static_cast<float>(x), (x / 80) % 2 == 0 ? 0.0f : 10.0f});
        ShapeRenderer& wave = kit::MakeShapes(_world, nullptr, "Wave", {0, -190.0f - row * 110.0f}, 3);
        wave.AddPolyline(crest, 6.0f - row, Foam.WithAlpha(0.7f - row * 0.2f));
        // Neighbouring rows slide in opposite directions and take 2.0, 2.5 and 3.0 seconds, so
        // they drift out of step. The waves start at x = 0, which makes the target of 80 or -80
        // the distance travelled as well.
        TweenLocalMoveX(wave.transform(), row % 2 == 0 ? 80.0f : -80.0f, 2.0f + row * 0.5f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    // Four clouds start at x = -1400, -700, 0 and 700, at heights alternating between 380 and 290.
    for (int i = 0; i < 4; ++i) {
        ShapeRenderer& cloud = kit::MakeShapes(_world, nullptr, "Cloud", {-1400.0f + i * 700.0f, 380.0f - (i % 2) * 90.0f}, 1);
        const Color puff = Color::Hex(0xdfe9f5, 0.55f);
        cloud.AddEllipse({0, 0}, {150, 46}, puff).AddEllipse({-80, 22}, {80, 40}, puff).AddEllipse({70, 30}, {90, 46}, puff);
        // The tween takes a target position, not a distance, so the start is added in: the first
        // cloud goes from -1400 to -900 in 14 seconds, the last from 700 to 1200 in 23.
        TweenLocalMoveX(cloud.transform(), cloud.transform().localPosition.x + 500.0f, 14.0f + i * 3.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// The island's local origin is the middle of its top surface, and its outline is given in
// fractions of _width, so one number resizes it in proportion. At 620 the rock runs from -310 to
// 310 and its tip hangs 0.34 * 620 = 210.8 below the surface.
ShapeRenderer& BuildIsland(World& _world, Vec2 _position, float _width, float _bobSeconds) {
    ShapeRenderer& island = kit::MakeShapes(_world, nullptr, "Island", _position, 4);
    const float w = _width;
    island.AddPolygon({{-w * 0.5f, 0}, {w * 0.5f, 0}, {w * 0.36f, -w * 0.22f}, {0, -w * 0.34f}, {-w * 0.38f, -w * 0.2f}}, Rock)
        .AddEllipse({0, 0}, {w * 0.5f, w * 0.07f}, Sand)
        .AddEllipse({-w * 0.08f, w * 0.03f}, {w * 0.36f, w * 0.06f}, Moss);
    // The bob goes from _position.y to 18 above it and back, never lower: the home island at -170
    // peaks at -152. The cast isn't parented to the islands, so this motion doesn't carry them.
    // Different _bobSeconds keep the islands from rising in unison.
    TweenLocalMoveY(island.transform(), _position.y + 18.0f, _bobSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    return island;
}


// The rig's own clips again under the names the title plays: the cast keeps the look and the
// moves it has in the game.
void PlayTitleClips(SkeletalAnimation& _rig, std::initializer_list<std::pair<std::string_view, std::string_view>> _aliases) {
    // Works on a copy, so the aliases are added to this rig's own data and not to the object it
    // held until now.
    auto data = std::make_shared<SkeletonData>(*_rig.Data());
    for (const auto& [name, source] : _aliases) {
        const ClipData* clip = data->FindClip(source);
        // A rig without the wanted clip falls back to its Idle, and one without that either gets
        // no alias for this name. TovinEnter, for instance, is RunStop if the rig has it and
        // otherwise Idle.
        if (!clip) clip = data->FindClip("Idle");
        if (clip)
            data->Clip(ClipData(std::string(name), clip->Duration(), clip->Events(), clip->BoneTimelines(), clip->PartTimelines()));
    }
    // The rig switches to the new data once the aliases are in, so it never holds a half-filled
    // set.
    _rig.SetSkeletonData(std::move(data));
}

// Takes a positive _scale. Enemy bodies face left as built, so facing right is a mirror through a
// negative x scale: 0.65 becomes {-0.65, 0.65}. The battle's health canvas and shadow are switched
// off, as the title has no use for them.
SkeletalAnimation& PlaceEnemy(World& _world, battle::EnemyLook _look, Vec2 _position, float _scale, bool _faceRight) {
    const battle::EnemyBody body = battle::BuildEnemyBody(_world, _look);
    body.root->transform().localPosition = _position;
    body.root->transform().localScale = {_faceRight ? -_scale : _scale, _scale};
    body.healthCanvas->SetActive(false);
    body.shadow->SetActive(false);
    return *body.skeleton;
}

// Under a _parent, position and scale count in the parent's space, so they add to its own.
// BuildHeroine has to put the SkeletalAnimation on the root object itself, since the result is
// dereferenced without a check.
SkeletalAnimation& PlaceHeroine(World& _world, const characters::HeroineLook& _look, Vec2 _position, float _scale,
                                Transform* _parent = nullptr) {
    GameObject* root = characters::BuildHeroine(_world, _look);
    if (_parent) root->transform().SetParent(_parent, false);
    root->transform().localPosition = _position;
    root->transform().localScale = {_scale, _scale};
    return *root->GetComponent<SkeletalAnimation>();
}

// Borrowed pointers to the rigs, used to carry them from BuildCast to the overlay's wiring.
// Nothing here owns or frees them.
struct Cast {
    SkeletalAnimation *viduri, *tovin, *aliens, *squid1, *squid2, *botLeft, *botRight;
};

// The Viduri hovers over the far island, the leading heroine stands on the home island with the
// other two beside her, the squids float above and the scuba bots guard the shore.
Cast BuildCast(World& _world) {
    using battle::EnemyLook;
    // Value-initialised, so a member that a later edit forgets to fill is null and not garbage.
    Cast cast{};
    cast.viduri = &PlaceEnemy(_world, EnemyLook::Viduri, {-800, -70}, 0.65f, true);
    PlayTitleClips(*cast.viduri, {{"ViduriEnter", "Idle"}, {"ViduriIdle", "Idle"}});
    cast.tovin = &PlaceHeroine(_world, characters::CinderjackLook(), {-60, -150}, 0.9f);
    PlayTitleClips(*cast.tovin, {{"TovinEnter", "RunStop"}, {"TovinIdle", "Idle"}});
    cast.aliens = &PlaceHeroine(_world, characters::ZipstreakLook(), {150, -150}, 0.9f);
    // The rider is a child of the aliens rig and moves with it, so it has no entry in Cast. Its
    // offset shrinks with the parent's scale: 210 * 0.9 puts it 189 to the right, at x = 339,
    // drawn at 0.9 overall.
    PlaceHeroine(_world, characters::VoltcragLook(), {210, 0}, 1.0f, &cast.aliens->transform());
    PlayTitleClips(*cast.aliens, {{"AliensIdle", "Idle"}});
    cast.squid1 = &PlaceEnemy(_world, EnemyLook::Squid, {620, 250}, 0.55f, false);
    PlayTitleClips(*cast.squid1, {{"Squid1Idle", "Idle"}});
    cast.squid2 = &PlaceEnemy(_world, EnemyLook::Squid, {880, 120}, 0.45f, false);
    PlayTitleClips(*cast.squid2, {{"Squid2Idle", "Idle"}});
    cast.botLeft = &PlaceEnemy(_world, EnemyLook::Scuba, {-820, -330}, 0.7f, true);
    PlayTitleClips(*cast.botLeft, {{"ScubaLIdle", "Idle"}});
    cast.botRight = &PlaceEnemy(_world, EnemyLook::Scuba, {820, -330}, 0.7f, false);
    PlayTitleClips(*cast.botRight, {{"ScubaRIdle", "Idle"}});
    return cast;
}

// A text link with no panel behind its label. The click handler is left to the caller, which binds
// it once the overlay exists.
Button& MakeLinkButton(World& _world, GameObject& _parent, const std::string& _name, const std::string& _term, Vec2 _anchor,
                       Vec2 _position) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, _anchor, _position, {360, 70});
    rect.gameObject().AddComponent<game::BNonDrawingGraphic>();
    overlay::MakeTermLabel(_world, rect.gameObject(), _term, 36, {}, {360, 70}, Color::Hex(0xbfe8e8));
    Button* button = rect.gameObject().AddComponent<Button>();
    return *button;
}

void BuildTitleCanvas(World& _world, const Cast& _cast) {
    Canvas& canvas = kit::MakeCanvas(_world, "Title Canvas");
    // Scaled with the cast (whose camera keeps the design width), so a 4:3 screen shows the same
    // picture, smaller, with more sky and sea.
    canvas.narrowestAspect = Camera2D::DesignWidth / Camera2D::DesignHeight;
    GameObject& ui = canvas.gameObject();
    // The title and tagline hang from the middle, not the top, so they stay where the cast leaves
    // them room whatever the screen's shape.
    const auto hang = [](UIText& _label, Vec2 _belowTheMiddle) {
        // Replaces the placement MakeTermLabel gave. With the pivot on the top edge, y is that
        // edge's height above the middle: the title's 240-high box runs from 406 down to 166, the
        // tagline's 80-high one from 191 down to 111.
        RectTransform& rect = *_label.rectTransform();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        rect.pivot = {0.5f, 1.0f};
        rect.anchoredPosition = _belowTheMiddle;
    };
    // The shadow repeats the title's term, font size and box, set 6 to the right and 6 lower. A
    // change to one has to be made to the other or they stop lining up.
    UIText& shadow = overlay::MakeTermLabel(_world, ui, "GameTitle", 190, {0, 0}, {1400, 240}, Color::Black().WithAlpha(0.35f));
    shadow.bold = true;
    hang(shadow, {6, 400});
    UIText& title = overlay::MakeTermLabel(_world, ui, "GameTitle", 190, {0, 0}, {1400, 240}, overlay::Cream);
    title.bold = true;
    hang(title, {0, 406});
    UIText& tagline = overlay::MakeTermLabel(_world, ui, "Tagline", 46, {0, 0}, {1600, 80}, Color::Hex(0xbfe8e8));
    hang(tagline, {0, 191});

    Button& play = overlay::MakeButton(_world, ui, "Play Button", "Play", {0, 0}, {420, 130}, overlay::ConfirmFill);
    RectTransform& playRect = *play.gameObject().GetComponent<RectTransform>();
    // Anchored to the bottom middle after creation, so 215 counts from the canvas's bottom edge.
    playRect.anchorMin = playRect.anchorMax = {0.5f, 0.0f};
    playRect.anchoredPosition = {0, 215};
    Button& options = overlay::MakeButton(_world, ui, "Options Button", "Title/Options", {0, 0}, {360, 110}, overlay::HeaderBand);
    RectTransform& optionsRect = *options.gameObject().GetComponent<RectTransform>();
    // Moving the pivot to the corner along with the anchors makes {60, 60} the gap between the two
    // corners, whatever the button's size. More Games mirrors this, hence its negative x.
    optionsRect.anchorMin = optionsRect.anchorMax = optionsRect.pivot = {0.0f, 0.0f};
    optionsRect.anchoredPosition = {60, 60};
    Button& more = overlay::MakeButton(_world, ui, "More Games Button", "Title/MoreGames", {0, 0}, {360, 110}, overlay::HeaderBand);
    RectTransform& moreRect = *more.gameObject().GetComponent<RectTransform>();
    moreRect.anchorMin = moreRect.anchorMax = moreRect.pivot = {1.0f, 0.0f};
    moreRect.anchoredPosition = {-60, 60};
    // Beside Play rather than between the corner buttons: on a 4:3 screen the corners come close
    // enough to touch the longer translations of the links.
    Button& privacy = MakeLinkButton(_world, ui, "Privacy Button", "Options/Privacy", {0.5f, 0.0f}, {-460, 180});
    Button& terms = MakeLinkButton(_world, ui, "Terms Button", "Options/Terms", {0.5f, 0.0f}, {460, 180});

    auto& overlay = overlay::AddWired<game::BTitleOverlay>(ui, [&](game::BTitleOverlay& _title) {
        _title.defaultFocus = &play;
        _title.titleMusic = AudioClips::Load(SoundPaths::MenuMusic);
        _title.titleIntroSound = AudioClips::Load(SoundPaths::VictorySting);
        _title.viduri = _cast.viduri;
        _title.tovin = _cast.tovin;
        _title.aliens = _cast.aliens;
        _title.squid1 = _cast.squid1;
        _title.squid2 = _cast.squid2;
        _title.botLeft = _cast.botLeft;
        _title.botRight = _cast.botRight;
        _title.playButton = &play.gameObject();
        _title.settingsButton = &optionsRect;
        _title.moreGamesButton = &moreRect;
    });
    // The handlers outlive this function, so they copy the Ref and not the local reference. If the
    // overlay is gone by the time of a click, neither the sound nor the action happens.
    const Ref<game::BTitleOverlay> self(&overlay);
    const auto bind = [self](Button& _button, void (game::BTitleOverlay::*_action)(), bool _big = false) {
        _button.onClick.Add([self, _action, _big] {
            if (game::BTitleOverlay* title = self.Get()) {
                if (_big) game::BBaseUI::PlayButtonBigSound();
                else game::BBaseUI::PlayButtonForwardSound();
                (title->*_action)();
            }
        });
    };
    bind(play, &game::BTitleOverlay::Play, true);
    bind(options, &game::BTitleOverlay::Options);
    bind(more, &game::BTitleOverlay::MoreGames);
    bind(privacy, &game::BTitleOverlay::OpenPrivacyPolicy);
    bind(terms, &game::BTitleOverlay::OpenTermsOfUse);
}

void BuildTitle(World& _world) {
    // Night is also the sky gradient's upper colour, so a view reaching above the sky rectangle's
    // top edge at 600 carries on without a seam.
    GameObject& camera = kit::MakeCamera(_world, Night);
    // The cast stands out to the design's edges: a 4:3 screen sees all of it, smaller.
    camera.GetComponent<Camera2D>()->keepDesignWidth = true;
    camera.AddComponent<AudioListener>();
    BuildSkyAndSea(_world);
    BuildIsland(_world, {0, -170}, 620, 3.0f);
    BuildIsland(_world, {-720, -120}, 260, 2.3f);
    BuildIsland(_world, {760, -150}, 320, 2.7f);
    const Cast cast = BuildCast(_world);
    BuildTitleCanvas(_world, cast);
    // Built first because the options overlay is handed the language overlay's object.
    GameObject& language = overlay::BuildLanguageOverlay(_world);
    overlay::BuildOptionsOverlay(_world, language);
}

}  // namespace

void RegisterTitleScene() { SceneManager::Register(std::string(game::SceneNames::Title), BuildTitle); }

}  // namespace content
