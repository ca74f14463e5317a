#include "content/ui/GirlSelectTemplate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/SceneKit.h"
#include "content/ui/HeroinePortraits.h"
#include "content/ui/OverlayKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BOverlayParallax.h"
#include "game/ui/LocalizedText.h"

namespace content::overlay {

using namespace engine;
using game::Alien;
using game::BGirlSelectOverlay;
using Clip = game::BBaseUI::Clip;

namespace {

// Inside the middle of the layout that every window shows (4:3 of the reference height).
constexpr Vec2 PanelSize{1440.0f, 900.0f};
constexpr float Rim = 8.0f;
constexpr Vec2 HeaderSize{1100.0f, 140.0f};
constexpr float HeaderY = 360.0f;
constexpr Vec2 CardSize{380.0f, 560.0f};
constexpr float CardsY = -70.0f;
constexpr float CardSpacing = 470.0f;
constexpr Vec2 CloseSize{110.0f, 110.0f};
// The drift fades its motes to full alpha, so their colour alone keeps them quiet.
constexpr Color Mote = Color::Hex(0x1d3a5f);
constexpr Color NamePlate = Color::Hex(0x0b1a33, 0.55f);

// The big button's sound replayed faster or slower: a short cheer per heroine until real voice
// lines exist. Empty when the sound is not there.
std::vector<Clip> CheersAt(std::initializer_list<float> _pitches) {
    const Clip source = AudioClips::Find(game::BBaseUI::ButtonBigPath);
    std::vector<Clip> cheers;
    if (!source || source->Frames() < 2) return cheers;
    const int channels = source->Channels();
    const std::vector<std::int16_t>& in = source->Samples();
    for (const float pitch : _pitches) {
        const auto frames = static_cast<std::size_t>(static_cast<double>(source->Frames()) / pitch);
        std::vector<std::int16_t> out(frames * static_cast<std::size_t>(channels));
        for (std::size_t f = 0; f < frames; ++f) {
            const double at = std::min(static_cast<double>(f) * pitch, static_cast<double>(source->Frames() - 1));
            const auto low = static_cast<std::size_t>(at);
            const std::size_t high = std::min(low + 1, source->Frames() - 1);
            const double t = at - static_cast<double>(low);
            for (int c = 0; c < channels; ++c) {
                const double a = in[low * channels + c], b = in[high * channels + c];
                out[f * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
            }
        }
        cheers.push_back(std::make_shared<AudioClip>(source->Name() + " cheer", std::move(out), source->SampleRate(), channels));
    }
    return cheers;
}

struct Card {
    Button* button = nullptr;
    UIImage* picture = nullptr;
};

// A portrait card: the heroine's colour behind her picture and her name on a plate. Only the
// picture takes taps (where it is drawn), and the button leaves the picture's colour alone, so
// the picker's white or black look shows as it is.
Card MakeCard(World& _world, GameObject& _parent, Alien _who, const std::string& _name, Vec2 _position) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name + " Button", {0.5f, 0.5f}, _position, CardSize);
    GameObject& card = rect.gameObject();
    const Color fill = PortraitCardColor(_who);
    MakePanel(_world, card, "Shadow", {0.0f, -16.0f}, CardSize, Color::Black().WithAlpha(0.4f), 44.0f);
    MakePanel(_world, card, "Rim", {}, CardSize + Vec2{Rim * 2.0f, Rim * 2.0f}, Cream, 48.0f);
    MakePanel(_world, card, "Card", {}, CardSize, fill, 40.0f);
    MakePanel(_world, card, "Glow", {0.0f, 60.0f}, {CardSize.x - 60.0f, CardSize.y - 220.0f}, Color::White().WithAlpha(0.16f), 120.0f);
    UIImage& picture = MakePanel(_world, card, "Picture", {0.0f, 40.0f}, PortraitSize, Color::White(), 0.0f);
    picture.shape = ImageShape::Rectangle;
    picture.sprite = HeroinePortrait(_who);
    picture.raycastTarget = true;
    MakePanel(_world, card, "Name Plate", {0.0f, -CardSize.y / 2.0f + 62.0f}, {CardSize.x - 40.0f, 84.0f}, NamePlate, 30.0f);
    MakeTermLabel(_world, card, _name, 56.0f, {0.0f, -CardSize.y / 2.0f + 62.0f}, {CardSize.x - 40.0f, 84.0f}, Cream).bold = true;
    Button* button = card.AddComponent<Button>();
    button->targetGraphic = &picture;
    button->colors.disabled = Color::White();
    return {button, &picture};
}

GameObject& MakeCloseButton(World& _world, GameObject& _parent) {
    const Vec2 corner{PanelSize.x / 2.0f - 40.0f, PanelSize.y / 2.0f - 40.0f};
    RectTransform& rect = kit::MakeUiObject(_world, _parent, "Close Button", {0.5f, 0.5f}, corner, CloseSize);
    GameObject& close = rect.gameObject();
    UIImage& lip = MakePanel(_world, close, "Lip", {0.0f, -8.0f}, CloseSize, Color::Hex(0x7a2a1c), 0.0f);
    lip.shape = ImageShape::Circle;
    UIImage& face = MakePanel(_world, close, "Face", {}, CloseSize, ConfirmFill, 0.0f);
    face.shape = ImageShape::Circle;
    face.raycastTarget = true;
    for (const float angle : {45.0f, -45.0f}) {
        UIImage& bar = MakePanel(_world, close, "Cross", {}, {70.0f, 16.0f}, Cream, 8.0f);
        bar.transform().localRotation = angle;
    }
    close.AddComponent<Button>()->targetGraphic = &face;
    return close;
}

}  // namespace

GameObject* BuildGirlSelect(World& _world) {
    GameObject& root = kit::MakeCanvas(_world, "GirlSelectOverlay", BGirlSelectOverlay::SortingOrder).gameObject();
    UIImage* dim = &MakeDimmer(_world, root);

    GameObject& drift = MakeStretched(_world, root, "Parallax").gameObject();
    UIImage& mote = MakePanel(_world, drift, "Mote", {}, {90.0f, 90.0f}, Mote, 0.0f);
    mote.shape = ImageShape::Circle;
    AddWired<game::BOverlayParallax>(drift, [&](game::BOverlayParallax& _parallax) {
        _parallax.baseImage = &mote;
        _parallax.parallaxLayer = {
            {.Direction = 1, .Count = 7, .SpeedRange = {30.0f, 70.0f}, .SizeRange = {0.4f, 1.0f}},
            {.Direction = -1, .Count = 5, .SpeedRange = {15.0f, 35.0f}, .SizeRange = {1.2f, 2.4f}},
        };
    });

    GameObject& container = MakeStretched(_world, root, "Container").gameObject();
    MakeFramedPanel(_world, container, PanelSize, Rim, 56.0f);

    // The header is one sliding piece: its ribbon and its text on the same object.
    RectTransform& headerRect = kit::MakeUiObject(_world, container, "Header", {0.5f, 0.5f}, {0.0f, HeaderY}, HeaderSize);
    UIImage* ribbon = headerRect.gameObject().AddComponent<UIImage>();
    ribbon->shape = ImageShape::RoundedRectangle;
    ribbon->cornerRadius = HeaderSize.y / 2.0f;
    ribbon->color = HeaderBand;
    ribbon->raycastTarget = false;
    UIText* title = headerRect.gameObject().AddComponent<UIText>();
    title->fontSize = 72.0f;
    title->bold = true;
    title->color = Cream;
    title->horizontalAlign = HorizontalAlign::Center;
    title->verticalAlign = VerticalAlign::Middle;
    title->raycastTarget = false;
    auto* header = headerRect.gameObject().AddComponent<game::LocalizedText>();

    const Card corabel = MakeCard(_world, container, Alien::Cinderjack, "Corabel", {-CardSpacing, CardsY});
    const Card nimette = MakeCard(_world, container, Alien::Zipstreak, "Nimette", {0.0f, CardsY});
    const Card grettal = MakeCard(_world, container, Alien::Voltcrag, "Grettal", {CardSpacing, CardsY});
    GameObject& close = MakeCloseButton(_world, container);

    BGirlSelectOverlay& overlay = AddWired<BGirlSelectOverlay>(root, [&](BGirlSelectOverlay& _overlay) {
        _overlay.bg = dim;
        _overlay.container = &container;
        _overlay.header = header;
        _overlay.corabel = corabel.button;
        _overlay.nimette = nimette.button;
        _overlay.grettal = grettal.button;
        _overlay.corabelImage = corabel.picture;
        _overlay.nimetteImage = nimette.picture;
        _overlay.grettalImage = grettal.picture;
        _overlay.closeButton = &close;
        _overlay.cinderjackSelectedVO = CheersAt({1.15f, 1.25f});
        _overlay.zipstreakSelectedVO = CheersAt({1.45f, 1.6f});
        _overlay.voltcragSelectedVO = CheersAt({0.8f, 0.9f});
    });
    const Ref<BGirlSelectOverlay> picker(&overlay);
    const auto bind = [&picker](Button* _button, void (BGirlSelectOverlay::*_pick)()) {
        _button->onClick.Add([picker, _pick] {
            if (BGirlSelectOverlay* live = picker.Get()) (live->*_pick)();
        });
    };
    bind(corabel.button, &BGirlSelectOverlay::OnSelectCorabel);
    bind(nimette.button, &BGirlSelectOverlay::OnSelectNimette);
    bind(grettal.button, &BGirlSelectOverlay::OnSelectGrettal);
    close.GetComponent<Button>()->onClick.Add([picker] {
        if (BGirlSelectOverlay* live = picker.Get()) live->Close(true);
    });
    return &root;
}

}  // namespace content::overlay
