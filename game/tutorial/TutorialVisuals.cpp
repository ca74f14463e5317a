#include "game/tutorial/TutorialVisuals.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/GraphicTweens.h"

namespace game {

namespace {

using engine::Ease;
using engine::TweenSystem;
using engine::Vec2;

// The swipe gesture, as shares of the screen width and seconds.
constexpr float GestureStartRight = 0.2f;
constexpr float GestureTravel = 0.25f;
constexpr float GestureFadeIn = 0.25f;
constexpr float GesturePressDelay = 0.25f;
constexpr float GesturePress = 0.3f;
constexpr float GesturePressedScale = 0.9f;
constexpr float GestureDragDelay = 0.2f;
constexpr float GestureDrag = 0.75f;
constexpr float GestureRelease = 0.3f;
constexpr float GestureFadeOut = 0.5f;
constexpr float GestureStopFade = 0.25f;

std::size_t Index(TutorialVisuals::Hand _hand) { return static_cast<std::size_t>(_hand); }
std::size_t Index(TutorialVisuals::Glow _glow) { return static_cast<std::size_t>(_glow); }

TweenSystem& Tweens() { return TweenSystem::Current(); }

// The width of the hand's parent (the screen, on a full-screen canvas), canvas units.
float ParentWidth(const engine::UIImage& _image) {
    const engine::Transform* parent = _image.transform().GetParent();
    const auto* rect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->GetRect().width : 0.0f;
}

engine::RectTransform* RectOf(const engine::UIImage& _image) { return _image.rectTransform(); }

void SetAlpha(engine::UIImage* _image, float _alpha) {
    if (_image) _image->color.a = _alpha;
}

}  // namespace

// ---- hint line

void TutorialVisuals::ShowHint(const std::string& _text, bool _rightToLeft) {
    hintShown = true;
    textFade.Kill();
    backingFade.Kill();
    if (engine::UIText* text = elements.tutorialText.Get()) {
        text->text = _text;
        text->rightToLeft = _rightToLeft;
        text->color = engine::Color::White();
        text->color.a = 0.0f;
        textFade = FadeGraphicAlpha(*text, 1.0f, HintFadeTime);
    }
    if (engine::UIImage* backing = elements.tutorialTextBacking.Get()) {
        backing->color.a = 0.0f;
        backingFade = FadeGraphicAlpha(*backing, BackingAlpha, HintFadeTime);
    }
}

void TutorialVisuals::HideHint() {
    hintShown = false;
    textFade.Kill();
    backingFade.Kill();
    if (engine::UIText* text = elements.tutorialText.Get()) textFade = FadeGraphicAlpha(*text, 0.0f, HintFadeTime);
    if (engine::UIImage* backing = elements.tutorialTextBacking.Get()) backingFade = FadeGraphicAlpha(*backing, 0.0f, HintFadeTime);
}

std::string TutorialVisuals::HintText() const {
    const engine::UIText* text = elements.tutorialText.Get();
    return hintShown && text ? text->text : std::string();
}

// ---- hands

engine::UIImage* TutorialVisuals::HandImage(Hand _hand) const {
    switch (_hand) {
        case Hand::Swipe: return elements.swipeHand.Get();
        case Hand::Press: return elements.pressHand.Get();
        case Hand::Point: return elements.pointHand.Get();
    }
    return nullptr;
}

engine::TweenHandle TutorialVisuals::FadeGraphicAlpha(engine::Graphic& _graphic, float _alpha, float _duration) {
    engine::TweenHandle fade = TweenGraphicAlpha(_graphic, _alpha, _duration);
    fade.SetEase(Ease::Linear).SetUnscaled();
    return fade;
}

void TutorialVisuals::FadeHand(Hand _hand, float _alpha) {
    engine::UIImage* image = HandImage(_hand);
    engine::TweenHandle& fade = handFades[Index(_hand)];
    fade.Kill();
    if (!image) return;
    fade = FadeGraphicAlpha(*image, _alpha, std::fabs(_alpha - image->color.a) * HandFadeTimePerAlpha);
}

Vec2 TutorialVisuals::LocalPoint(const engine::UIImage& _image, Vec2 _screen) {
    const engine::Transform* parent = _image.transform().GetParent();
    const auto* rect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {};
    const std::optional<Vec2> local = rect->ScreenToLocal(_screen);
    return local ? *local : Vec2{};
}

void TutorialVisuals::FadeHandIn(Hand _hand, Vec2 _screen) {
    if (engine::UIImage* image = HandImage(_hand)) {
        if (engine::RectTransform* rect = RectOf(*image)) rect->anchoredPosition = LocalPoint(*image, _screen);
        image->transform().localPosition = {};
    }
    FadeHand(_hand, 1.0f);
}

void TutorialVisuals::Point(Hand _hand, bool _sideways) {
    engine::UIImage* image = HandImage(_hand);
    if (!image) return;
    StopPointing(_hand);
    const engine::RectTransform* rect = RectOf(*image);
    const Vec2 halfSize = rect ? rect->GetSize() * 0.5f : Vec2{};
    // Along the hand's own pointing direction, so a hand turned to point sideways moves sideways.
    const float start = _sideways ? image->transform().localPosition.x : image->transform().localPosition.y;
    const float reach = _sideways ? halfSize.x : halfSize.y;
    engine::Transform& transform = image->transform();
    (_sideways ? engine::TweenLocalMoveX(transform, start + reach, PointTime) : engine::TweenLocalMoveY(transform, start + reach, PointTime))
        .SetUnscaled()
        .SetEase(Ease::InOutQuad)
        .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Yoyo);
}

void TutorialVisuals::StopPointing(Hand _hand) {
    if (engine::UIImage* image = HandImage(_hand)) Tweens().Kill(&image->gameObject());
}

void TutorialVisuals::SetHandRotation(Hand _hand, float _degrees) {
    if (engine::UIImage* image = HandImage(_hand)) image->transform().localRotation = _degrees;
}

float TutorialVisuals::HandAlpha(Hand _hand) const {
    const engine::UIImage* image = HandImage(_hand);
    return image ? image->color.a : 0.0f;
}

Vec2 TutorialVisuals::HandScreenPosition(Hand _hand) const {
    const engine::UIImage* image = HandImage(_hand);
    const engine::RectTransform* rect = image ? RectOf(*image) : nullptr;
    if (!rect) return {};
    const engine::RectLocation location = rect->Locate();
    return location.toScreen ? location.toScreen->Apply({}) : Vec2{};
}

// ---- glows

engine::UIImage* TutorialVisuals::GlowImage(Glow _glow) const {
    return _glow == Glow::Attack ? elements.attackGlow.Get() : elements.blockGlow.Get();
}

void TutorialVisuals::Blink(Glow _glow) {
    StopBlink(_glow);
    engine::UIImage* glow = GlowImage(_glow);
    if (!glow) return;
    glow->color.a = 0.0f;
    blinks[Index(_glow)] = FadeGraphicAlpha(*glow, BlinkAlpha, BlinkTime)
                               .SetEase(Ease::InOutQuad)
                               .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Yoyo);
}

void TutorialVisuals::StopBlink(Glow _glow) {
    blinks[Index(_glow)].Kill();
    SetAlpha(GlowImage(_glow), 0.0f);
}

bool TutorialVisuals::IsBlinking(Glow _glow) const { return blinks[Index(_glow)].IsActive(); }

// ---- swipe gesture

void TutorialVisuals::StartSwipeGesture(Vec2 _roomCentreScreen) {
    gesture.Kill();
    engine::UIImage* hand = HandImage(Hand::Swipe);
    if (!hand) return;
    handFades[Index(Hand::Swipe)].Kill();
    engine::RectTransform* rect = RectOf(*hand);
    const float width = ParentWidth(*hand);
    const float handHeight = rect ? rect->GetSize().y : 0.0f;
    if (rect) rect->anchoredPosition = LocalPoint(*hand, _roomCentreScreen) + Vec2{GestureStartRight * width, -handHeight * 0.5f};
    hand->transform().localPosition = {};
    hand->transform().localScale = {1.0f, 1.0f};
    hand->color.a = 0.0f;

    const engine::Ref<engine::UIImage> image(hand);
    gesture = Tweens().CreateSequence(&hand->gameObject());
    gesture
        .AppendCallback([image] {
            if (engine::UIImage* live = image.Get()) {
                live->transform().localScale = {1.0f, 1.0f};
                live->transform().localPosition = {};
            }
        })
        .Append(FadeGraphicAlpha(*hand, 1.0f, GestureFadeIn))
        .AppendInterval(GesturePressDelay)
        .Append(engine::TweenScale(hand->transform(), GesturePressedScale, GesturePress).SetUnscaled())
        .AppendInterval(GestureDragDelay)
        .Append(engine::TweenLocalMoveX(hand->transform(), -GestureTravel * width, GestureDrag).SetUnscaled().SetEase(Ease::InOutQuad))
        .Append(engine::TweenScale(hand->transform(), 1.0f, GestureRelease).SetUnscaled())
        .Append(FadeGraphicAlpha(*hand, 0.0f, GestureFadeOut))
        .SetLoops(engine::Tween::InfiniteLoops, engine::LoopType::Restart)
        .SetUnscaled();
}

void TutorialVisuals::StopSwipeGesture() {
    gesture.Kill();
    engine::UIImage* hand = HandImage(Hand::Swipe);
    if (!hand) return;
    engine::TweenHandle& fade = handFades[Index(Hand::Swipe)];
    fade.Kill();
    fade = FadeGraphicAlpha(*hand, 0.0f, GestureStopFade);
}

}  // namespace game
