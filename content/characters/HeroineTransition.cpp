#include "content/characters/HeroineTransition.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/characters/HeroineLook.h"
#include "engine/anim/BoneObjects.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BReducedFlashGuard.h"

namespace content::characters {

using engine::ClipBuilder;
using engine::Color;
using engine::Curve;
using engine::GameObject;
using engine::Vec2;

namespace {

// Parts (each a canvas the rig fades and shows) and the bones that slide inside them.
constexpr const char* Streaks = "Streaks";
constexpr const char* Cover = "Cover";
constexpr const char* Glare = "Glare";
// The glare's brightest alpha.
constexpr float GlarePeak = 0.85f;
constexpr const char* Name = "Name";
constexpr const char* StreakSlide = "StreakSlide";
constexpr const char* Band = "Band";
constexpr const char* NameSlide = "NameSlide";
constexpr const char* HeroineNameLabel = "HeroineName";

// Far enough to clear the widest screens (the canvases keep the design height).
constexpr float OffScreen = 3600.0f;
constexpr float Slant = -12.0f;

struct FlashStyle {
    std::string clip;
    // The label shown: the generic one or the heroine's own.
    std::string label;
    Color band, accent;
};

std::string LabelOf(const HeroineLook& _look) { return "Name" + std::string(_look.name); }

std::vector<FlashStyle> FlashStyles() {
    return {
        {std::string(TransitionClips::Flash), HeroineNameLabel, Color::Hex(0x2b5c8a), Color::Hex(0xfff4d6)},
        {"FlashCinderjack", LabelOf(CinderjackLook()), Color::Hex(0xd9381e), Color::Hex(0xffc93c)},
        {"FlashZipstreak", LabelOf(ZipstreakLook()), Color::Hex(0x4b2a8c), Color::Hex(0x39d7ff)},
        {"FlashVoltcrag", LabelOf(VoltcragLook()), Color::Hex(0x6f6a60), Color::Hex(0xc08a2e)},
    };
}

std::vector<std::string> AllLabels() {
    std::vector<std::string> labels;
    for (const FlashStyle& style : FlashStyles()) labels.push_back(style.label);
    return labels;
}

// Every part and label hidden except the ones listed, from the clip's start.
void ShowOnly(ClipBuilder& _clip, const std::vector<std::string>& _shown) {
    std::vector<std::string> all{Streaks, Cover, Glare, Name};
    for (const std::string& label : AllLabels()) all.push_back(label);
    for (const std::string& part : all) {
        const bool shown = std::find(_shown.begin(), _shown.end(), part) != _shown.end();
        _clip.Visible(part, {{0.0f, shown}});
    }
}

// The band and its leading streaks sweep in from the right by _in and off to the left from _out.
void Sweep(ClipBuilder& _clip, float _in, float _out, float _end, bool _leave) {
    const Vec2 right{OffScreen, 0.0f}, left{-OffScreen, 0.0f}, centre{};
    // Speeding up on the way in and stopping hard, so the screen is only covered near the end of it.
    std::vector<engine::Keyframe<Vec2>> band{{0.0f, right, Curve::QuadIn}, {_in, centre}, {_out, centre, Curve::CubicIn}};
    std::vector<engine::Keyframe<Vec2>> streaks{{0.0f, right * 1.5f, Curve::QuadIn}, {_in * 0.85f, centre},
                                                {_out * 0.97f, centre, Curve::CubicIn}};
    if (_leave) {
        band.push_back({_end, left});
        streaks.push_back({_end * 0.95f, left * 1.1f});
    }
    _clip.Translate(Band, band).Translate(StreakSlide, streaks);
}

void Glint(ClipBuilder& _clip, float _at) {
    _clip.Alpha(Glare, {{0.0f, 0.0f}, {_at - 0.04f, 0.0f, Curve::QuadOut}, {_at + 0.03f, GlarePeak, Curve::QuadOut}, {_at + 0.15f, 0.0f}});
}

engine::ClipData FlashClip(const FlashStyle& _style) {
    constexpr float Length = 1.2f, In = 0.4f, Out = 0.8f;
    ClipBuilder clip(_style.clip, Length);
    ShowOnly(clip, {Streaks, Cover, Glare, Name, _style.label});
    Sweep(clip, In, Out, Length, true);
    Glint(clip, In);
    clip.Tint(Cover, {{0.0f, _style.band}}).Tint(Streaks, {{0.0f, _style.accent}});
    // The name bursts in large as the flash fades, drifts while the screen is covered and sweeps off.
    clip.Alpha(Name, {{0.0f, 0.0f}, {In + 0.02f, 0.0f, Curve::QuadOut}, {In + 0.1f, 1.0f}, {Out - 0.05f, 1.0f}, {Out + 0.08f, 0.0f}})
        .Scale(NameSlide, {{0.0f, {1.35f, 1.35f}}, {In + 0.02f, {1.35f, 1.35f}, Curve::BackOut}, {In + 0.16f, {1.0f, 1.0f}}})
        .Translate(NameSlide, {{0.0f, {-120.0f, 0.0f}},
                               {In + 0.02f, {-120.0f, 0.0f}, Curve::CubicOut},
                               {In + 0.16f, {0.0f, 0.0f}},
                               {Out - 0.05f, {50.0f, 0.0f}, Curve::CubicIn},
                               {Out + 0.08f, {-700.0f, 0.0f}}});
    return clip.Build();
}

engine::ClipData FlashTovinClip() {
    constexpr float Length = 1.5f, In = 0.45f, FadeFrom = 1.0f;
    ClipBuilder clip(std::string(TransitionClips::FlashTovin), Length);
    ShowOnly(clip, {Streaks, Cover, Glare});
    Sweep(clip, In, Length, Length, false);
    Glint(clip, In);
    clip.Tint(Cover, {{0.0f, Color::Hex(0x0b1a33)}})
        .Tint(Streaks, {{0.0f, Color::Hex(0x3d6e9e)}})
        .Alpha(Cover, {{0.0f, 1.0f}, {FadeFrom, 1.0f, Curve::SineInOut}, {Length, 0.0f}})
        .Alpha(Streaks, {{0.0f, 1.0f}, {FadeFrom - 0.1f, 1.0f, Curve::SineInOut}, {Length - 0.1f, 0.0f}});
    return clip.Build();
}

engine::ClipData EmptyClip() {
    ClipBuilder clip(std::string(TransitionClips::Empty), 0.5f);
    ShowOnly(clip, {});
    return clip.Build();
}

std::shared_ptr<const engine::SkeletonData> TransitionSkeleton() {
    static const std::shared_ptr<const engine::SkeletonData> skeleton = [] {
        auto data = std::make_shared<engine::SkeletonData>();
        data->Bone(StreakSlide, "", {}, Slant).Bone(Band, "", {}, Slant).Bone(NameSlide);
        for (const char* part : {Streaks, Cover, Glare, Name}) data->Part(part, Color::White(), false);
        for (const std::string& label : AllLabels()) data->Part(label, Color::White(), false);
        for (const FlashStyle& style : FlashStyles()) data->Clip(FlashClip(style));
        data->Clip(FlashTovinClip()).Clip(EmptyClip());
        return data;
    }();
    return skeleton;
}

GameObject& AddCanvas(engine::World& _world, GameObject& _root, const char* _name, int _order) {
    GameObject* object = _world.CreateObject(_name, &_root.transform());
    engine::Canvas* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = _order;
    return *object;
}

engine::RectTransform& AddUi(engine::World& _world, GameObject& _parent, const std::string& _name, Vec2 _position,
                             Vec2 _size) {
    GameObject* object = _world.CreateObject(_name, &_parent.transform());
    engine::RectTransform* rect = object->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = _position;
    rect->sizeDelta = _size;
    return *rect;
}

engine::UIImage& AddSheet(engine::World& _world, GameObject& _parent, const std::string& _name, Vec2 _position, Vec2 _size,
                          Color _color) {
    engine::UIImage* image = AddUi(_world, _parent, _name, _position, _size).gameObject().AddComponent<engine::UIImage>();
    image->color = _color;
    image->raycastTarget = false;
    return *image;
}

void AddNameLabel(engine::World& _world, GameObject& _slide, const std::string& _name, std::string_view _text) {
    GameObject& object = AddUi(_world, _slide, _name, {}, {1800.0f, 260.0f}).gameObject();
    engine::UIText* label = object.AddComponent<engine::UIText>();
    label->text = std::string(_text);
    label->fontSize = 190.0f;
    label->bold = true;
    label->color = Color::Hex(0xfff4d6);
    label->horizontalAlign = engine::HorizontalAlign::Center;
    label->verticalAlign = engine::VerticalAlign::Middle;
    label->wordWrap = false;
    label->raycastTarget = false;
}

}  // namespace

GameObject* BuildHeroineTransition(engine::World& _world) {
    GameObject* root = _world.CreateObject("HeroineTransition");
    const Vec2 sheet{4200.0f, 2600.0f};

    GameObject& streaks = AddCanvas(_world, *root, Streaks, TransitionSortingOrder);
    GameObject& streakSlide = AddUi(_world, streaks, StreakSlide, {}, {}).gameObject();
    AddSheet(_world, streakSlide, "StreakWide", {-2190.0f, 0.0f}, {120.0f, sheet.y}, Color::White());
    AddSheet(_world, streakSlide, "StreakThin", {-2300.0f, 0.0f}, {40.0f, sheet.y}, Color::White().WithAlpha(0.8f));

    GameObject& cover = AddCanvas(_world, *root, Cover, TransitionSortingOrder + 1);
    GameObject& band = AddUi(_world, cover, Band, {}, {}).gameObject();
    AddSheet(_world, band, "BandFill", {}, sheet, Color::White());
    // A lighter stripe through the band's middle gives it depth.
    AddSheet(_world, band, "BandShine", {0.0f, 90.0f}, {sheet.x, 220.0f}, Color::White().WithAlpha(0.18f));

    GameObject& glare = AddCanvas(_world, *root, Glare, TransitionSortingOrder + 2);
    engine::RectTransform& glareSheet = AddUi(_world, glare, "GlareSheet", {}, {});
    glareSheet.Stretch();
    glareSheet.gameObject().AddComponent<engine::UIImage>()->raycastTarget = false;
    // With reduced flashing the white glare is a soft tint, and counts against the flash rate.
    auto* guard = root->AddComponent<game::BReducedFlashGuard>();
    guard->source = glare.GetComponent<engine::Canvas>();
    guard->group = glareSheet.gameObject().AddComponent<engine::CanvasGroup>();
    guard->peakAlpha = GlarePeak;

    GameObject& name = AddCanvas(_world, *root, Name, TransitionSortingOrder + 3);
    GameObject& nameSlide = AddUi(_world, name, NameSlide, {}, {1800.0f, 260.0f}).gameObject();
    AddSheet(_world, nameSlide, "NameRibbon", {}, {sheet.x, 300.0f}, Color::Hex(0x03060d, 0.55f));
    AddNameLabel(_world, nameSlide, HeroineNameLabel, "");
    for (const HeroineLook* look : {&CinderjackLook(), &ZipstreakLook(), &VoltcragLook()})
        AddNameLabel(_world, nameSlide, LabelOf(*look), look->spokenName);

    const auto skeleton = TransitionSkeleton();
    engine::CreateBoneObjects(*root, *skeleton);
    auto* animation = root->AddComponent<engine::SkeletalAnimation>(skeleton);
    animation->SetAnimation(0, TransitionClips::Empty, true);
    return root;
}

}  // namespace content::characters
