#include "engine/services/AdvertCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

constexpr Color Ink = Color::Hex(0x2d2a4a);
constexpr Color Coral = Color::Hex(0xff4f6d);
constexpr Color Sunshine = Color::Hex(0xffd23f);
constexpr Color Lagoon = Color::Hex(0x17c3e6);
constexpr Color Paper = Color::Hex(0xfff8ef);
constexpr Color DeepViolet = Color::Hex(0x3a0ca3);
constexpr Color DeepTeal = Color::Hex(0x0b6e8c);
constexpr Color BubbleColours[] = {Color::Hex(0xff4f6d, 0.35f), Color::Hex(0xffd23f, 0.35f), Color::Hex(0x17c3e6, 0.35f),
                                   Color::Hex(0x9b5de5, 0.35f), Color::Hex(0x00f5d4, 0.3f)};

constexpr float EntranceSeconds = 0.4f;
constexpr float CanvasHeight = 1152.0f;
constexpr float Margin = 40.0f;

// A child element of _parent: its rectangle sits at _position from the anchor point.
RectTransform* Element(Component& _parent, const char* _name, Vec2 _position, Vec2 _size, Vec2 _anchor = {0.5f, 0.5f},
                       Vec2 _pivot = {0.5f, 0.5f}) {
    GameObject* object = _parent.GetWorld().CreateObject(_name, &_parent.transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = _anchor;
    rect->pivot = _pivot;
    rect->anchoredPosition = _position;
    rect->sizeDelta = _size;
    return rect;
}

UIImage* Shape(RectTransform& _rect, ImageShape _shape, Color _color, float _cornerRadius = 0.0f) {
    auto* image = _rect.gameObject().AddComponent<UIImage>();
    image->shape = _shape;
    image->color = _color;
    image->cornerRadius = _cornerRadius;
    // Only the backdrop takes touches; it lies under everything and swallows them all.
    image->raycastTarget = false;
    return image;
}

UIText* Label(RectTransform& _rect, std::string _text, float _size, Color _color, bool _bold,
              HorizontalAlign _align = HorizontalAlign::Center) {
    auto* text = _rect.gameObject().AddComponent<UIText>();
    text->text = std::move(_text);
    text->fontSize = _size;
    text->color = _color;
    text->bold = _bold;
    text->horizontalAlign = _align;
    text->verticalAlign = VerticalAlign::Middle;
    text->richText = false;
    text->raycastTarget = false;
    return text;
}

}  // namespace

AdvertCard* AdvertCard::Show(World& _world, float _seconds, Finished _finished) {
    GameObject* object = _world.CreateObject("Advert");
    _world.DontDestroyOnLoad(object);
    auto* advert = object->AddComponent<AdvertCard>();
    advert->seconds = std::max(_seconds, 0.0f);
    advert->finished = std::move(_finished);
    advert->Build();
    advert->Animate();
    return advert;
}

void AdvertCard::Build() {
    Canvas* root = gameObject().AddComponent<Canvas>();
    root->sortingLayer = SortingLayer;
    root->sortingOrder = SortingOrder;
    canvas = root;

    RectTransform* back = Element(*root, "Backdrop", {}, {});
    back->Stretch();
    backdrop = Shape(*back, ImageShape::Rectangle, DeepViolet);
    backdrop->raycastTarget = true;

    BuildBackdrop(*back);
    BuildCard(*back);
    BuildControls(*back);
}

void AdvertCard::BuildBackdrop(RectTransform& _back) {
    RectTransform* rayHub = Element(_back, "Rays", {0.0f, -10.0f}, {0.0f, 0.0f});
    rays = rayHub;
    for (int i = 0; i < 12; ++i) {
        RectTransform* ray = Element(*rayHub, "Ray", {}, {150.0f, 1500.0f}, {0.5f, 0.5f}, {0.5f, 0.0f});
        ray->transform().localRotation = 30.0f * static_cast<float>(i);
        Shape(*ray, ImageShape::Rectangle, Color::Hex(0xfff3b0, 0.07f));
    }
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        // Spread evenly but not in step: each bubble has its own column, size, speed and start.
        const float fi = static_cast<float>(i);
        const float across = std::fmod(0.06f + fi * 0.381966f, 1.0f);
        const float size = 60.0f + std::fmod(fi * 47.0f, 130.0f);
        RectTransform* rect = Element(_back, "Bubble", {}, {size, size}, {across, 0.0f});
        Shape(*rect, ImageShape::Circle, BubbleColours[i % std::size(BubbleColours)]);
        bubbles[i] = {rect, 90.0f + std::fmod(fi * 37.0f, 120.0f), std::fmod(fi * 211.0f, CanvasHeight)};
    }
}

void AdvertCard::BuildCard(RectTransform& _back) {
    // The card and its shadow pulse together; the shadow is drawn first, under the face.
    RectTransform* holder = Element(_back, "Card", {0.0f, -10.0f}, {1180.0f, 680.0f});
    card = holder;
    Shape(*Element(*holder, "Shadow", {14.0f, -18.0f}, {1180.0f, 680.0f}), ImageShape::RoundedRectangle,
          Color::Black().WithAlpha(0.35f), 48.0f);
    RectTransform* panel = Element(*holder, "Face", {}, {1180.0f, 680.0f});
    Shape(*panel, ImageShape::RoundedRectangle, Paper, 48.0f);

    RectTransform* banner = Element(*panel, "Banner", {0.0f, 225.0f}, {1120.0f, 170.0f});
    Shape(*banner, ImageShape::RoundedRectangle, Coral, 36.0f);
    Label(*Element(*banner, "Brand", {}, {1100.0f, 170.0f}), "SPARKLE SODA", 104.0f, Color::White(), true);

    RectTransform* product = Element(*panel, "Can", {-360.0f, -70.0f}, {230.0f, 360.0f});
    Shape(*product, ImageShape::RoundedRectangle, Lagoon, 40.0f);
    Shape(*Element(*product, "Rim", {0.0f, 186.0f}, {200.0f, 26.0f}), ImageShape::RoundedRectangle, Color::Hex(0xd9e2ec), 12.0f);
    RectTransform* sticker = Element(*product, "Sticker", {0.0f, -10.0f}, {230.0f, 120.0f});
    Shape(*sticker, ImageShape::Rectangle, Color::White());
    Label(*Element(*sticker, "Fizz", {}, {230.0f, 120.0f}), "FIZZ", 60.0f, Lagoon, true);
    can = product;

    RectTransform* burst = Element(*panel, "Star", {-255.0f, 85.0f}, {140.0f, 140.0f});
    for (float turn : {0.0f, 45.0f}) {
        RectTransform* point = Element(*burst, "Point", {}, {140.0f, 140.0f});
        point->transform().localRotation = turn;
        Shape(*point, ImageShape::Rectangle, Sunshine);
    }
    star = burst;
    Label(*Element(*panel, "New", {-255.0f, 85.0f}, {140.0f, 60.0f}), "NEW!", 38.0f, Color::Hex(0xb3124a), true);

    Label(*Element(*panel, "Tagline", {200.0f, 80.0f}, {760.0f, 90.0f}), "Now with 40% more fizz!", 50.0f, Ink, true);
    Label(*Element(*panel, "Pitch", {200.0f, -10.0f}, {720.0f, 60.0f}), "Watch to the end to earn your reward", 36.0f,
          Color::Hex(0x6b6880), false);
    RectTransform* track = Element(*panel, "Track", {200.0f, -105.0f}, {680.0f, 34.0f});
    Shape(*track, ImageShape::RoundedRectangle, Color::Hex(0xece6f5), 17.0f);
    progress = Shape(*Element(*track, "Progress", {}, {680.0f, 34.0f}), ImageShape::RoundedRectangle, Coral, 17.0f);

    RectTransform* offer = Element(*panel, "Offer", {200.0f, -225.0f}, {380.0f, 96.0f});
    Shape(*offer, ImageShape::RoundedRectangle, Coral, 48.0f);
    Label(*Element(*offer, "Label", {}, {380.0f, 96.0f}), "GET IT NOW", 46.0f, Color::White(), true);
    cta = offer;
}

void AdvertCard::BuildControls(RectTransform& _back) {
    RectTransform* badge = Element(_back, "Badge", {Margin, -Margin}, {230.0f, 76.0f}, {0.0f, 1.0f}, {0.0f, 1.0f});
    Shape(*badge, ImageShape::RoundedRectangle, Sunshine, 38.0f);
    Label(*Element(*badge, "Label", {}, {230.0f, 76.0f}), "Advert", 46.0f, Ink, true);

    RectTransform* timer = Element(_back, "Countdown", {-176.0f, -Margin}, {112.0f, 112.0f}, {1.0f, 1.0f}, {1.0f, 1.0f});
    Shape(*timer, ImageShape::Circle, Color::Black().WithAlpha(0.35f));
    RectTransform* ring = Element(*timer, "Ring", {}, {112.0f, 112.0f});
    countdownRing = Shape(*ring, ImageShape::Ring, Color::White());
    countdownRing->ringThickness = 10.0f;
    countdownRing->fillMethod = FillMethod::Radial360;
    countdownText = Label(*Element(*timer, "Seconds", {}, {112.0f, 112.0f}), "", 52.0f, Color::White(), true);
    Label(*Element(_back, "RewardIn", {-304.0f, -96.0f}, {260.0f, 60.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}), "Reward in", 38.0f,
          Color::White(), false, HorizontalAlign::Right);

    RectTransform* close = Element(_back, "Close", {-Margin, -Margin}, {112.0f, 112.0f}, {1.0f, 1.0f}, {1.0f, 1.0f});
    UIImage* closeDisc = Shape(*close, ImageShape::Circle, Color::Black().WithAlpha(0.5f));
    closeDisc->raycastTarget = true;
    for (float turn : {45.0f, -45.0f}) {
        RectTransform* stroke = Element(*close, "Stroke", {}, {62.0f, 12.0f});
        stroke->transform().localRotation = turn;
        Shape(*stroke, ImageShape::Rectangle, Color::White());
    }
    auto* button = close->gameObject().AddComponent<Button>();
    const Ref<AdvertCard> self(this);
    button->onClick.Add([self] {
        if (AdvertCard* advert = self.Get()) advert->Close();
    });
    closeControl = close;
}

float AdvertCard::Remaining() const { return std::max(0.0f, seconds - elapsed); }

void AdvertCard::Close() { Finish(AdvertOutcome::Closed); }

Rect AdvertCard::CloseControlScreenRect() const {
    const RectTransform* close = closeControl.Get();
    return close ? close->GetScreenRect() : Rect{};
}

void AdvertCard::Update() {
    if (ended) return;
    elapsed += Time::UnscaledDeltaTime();
    if (elapsed >= seconds) {
        Finish(AdvertOutcome::Rewarded);
        return;
    }
    Animate();
}

void AdvertCard::Animate() {
    const float t = elapsed;
    const float entrance = EaseValue(Ease::OutBack, std::min(1.0f, t / EntranceSeconds));
    if (UIImage* back = backdrop.Get()) {
        back->color = Color::Lerp(DeepViolet, DeepTeal, 0.5f + 0.5f * std::sin(t * 0.9f));
        back->color.a = std::min(1.0f, t / (EntranceSeconds * 0.5f));
    }
    if (RectTransform* hub = rays.Get()) hub->transform().localRotation = t * 12.0f;
    for (const Bubble& bubble : bubbles) {
        RectTransform* rect = bubble.rect.Get();
        if (!rect) continue;
        // Rise from below the bottom edge to above the top, then start again.
        const float travel = CanvasHeight + 2.0f * rect->sizeDelta.y;
        rect->anchoredPosition = {40.0f * std::sin(t * 1.3f + bubble.phase),
                                  std::fmod(bubble.phase + bubble.speed * t, travel) - rect->sizeDelta.y};
    }
    if (RectTransform* panel = card.Get()) {
        // Narrower screens than the card get it shrunk to fit, with a margin.
        const Canvas* root = canvas.Get();
        const float fit = root ? std::min(1.0f, (root->CanvasRect().width - 2.0f * Margin) / panel->sizeDelta.x) : 1.0f;
        const float scale = fit * Lerp(0.8f, 1.0f, entrance) * (1.0f + 0.012f * std::sin(t * 3.5f));
        panel->transform().localScale = {scale, scale};
    }
    if (RectTransform* burst = star.Get()) {
        const float pulse = 1.0f + 0.08f * std::sin(t * 6.0f);
        burst->transform().localRotation = -t * 40.0f;
        burst->transform().localScale = {pulse, pulse};
    }
    if (RectTransform* offer = cta.Get()) {
        const float beat = 1.0f + 0.05f * std::max(0.0f, std::sin(t * 5.0f));
        offer->transform().localScale = {beat, beat};
    }
    if (RectTransform* product = can.Get()) product->transform().localRotation = 6.0f * std::sin(t * 3.0f);
    const float done = seconds > 0.0f ? Clamp01(t / seconds) : 1.0f;
    if (UIImage* bar = progress.Get()) bar->fillAmount = done;
    if (UIImage* ring = countdownRing.Get()) ring->fillAmount = 1.0f - done;
    if (UIText* number = countdownText.Get()) number->text = std::to_string(static_cast<int>(std::ceil(Remaining())));
}

void AdvertCard::Finish(AdvertOutcome _outcome) {
    if (ended) return;
    ended = true;
    const Finished report = std::exchange(finished, {});
    GetWorld().Destroy(&gameObject());
    if (report) report(_outcome);
}

void AdvertCard::OnDestroy() {
    if (ended) return;
    // Destroyed from outside before it ended: the viewer did not see it through.
    ended = true;
    if (finished) GetWorld().StartRoutine(ReportClosedLater(std::exchange(finished, {})));
}

Routine AdvertCard::ReportClosedLater(Finished _finished) {
    // A frame later, so a world being torn down never runs the report.
    co_await NextFrame{};
    _finished(AdvertOutcome::Closed);
}

}  // namespace engine
