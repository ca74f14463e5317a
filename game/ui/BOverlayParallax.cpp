#include "game/ui/BOverlayParallax.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera2D.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/ui/GraphicTweens.h"

namespace game {

using engine::GameObject;
using engine::UIImage;

namespace {

// A layer authored with no speed would never arrive; it creeps instead.
constexpr float MinimumSpeed = 1.0f;

bool ApproximatelyZero(float _value) { return std::fabs(_value) < 1.0e-4f; }

// A copy of the image's object under the same parent: its placement and its look, no children.
UIImage* CloneImage(const UIImage& _source) {
    const GameObject& original = _source.gameObject();
    GameObject* copy = original.GetWorld().CreateObject(original.name, original.transform().GetParent());
    copy->layer = original.layer;
    copy->transform().localPosition = original.transform().localPosition;
    copy->transform().localRotation = original.transform().localRotation;
    copy->transform().localScale = original.transform().localScale;
    if (const auto* from = original.GetComponent<engine::RectTransform>()) {
        auto* rect = copy->AddComponent<engine::RectTransform>();
        rect->anchorMin = from->anchorMin;
        rect->anchorMax = from->anchorMax;
        rect->pivot = from->pivot;
        rect->anchoredPosition = from->anchoredPosition;
        rect->sizeDelta = from->sizeDelta;
    }
    auto* image = copy->AddComponent<UIImage>();
    image->color = _source.color;
    image->raycastTarget = _source.raycastTarget;
    image->shape = _source.shape;
    image->cornerRadius = _source.cornerRadius;
    image->ringThickness = _source.ringThickness;
    image->sprite = _source.sprite;
    image->fillMethod = _source.fillMethod;
    image->fillAmount = _source.fillAmount;
    image->fillFromEnd = _source.fillFromEnd;
    image->radialStartDegrees = _source.radialStartDegrees;
    image->fillClockwise = _source.fillClockwise;
    image->alphaHitTestMinimumThreshold = _source.alphaHitTestMinimumThreshold;
    return image;
}

}  // namespace

void BOverlayParallax::Awake() { parentScalar = engine::RectTransform::RootCanvasOf(gameObject()); }

void BOverlayParallax::Start() {
    if (parallaxLayer.empty()) {
        GetWorld().Destroy(&gameObject());
        return;
    }
    Init();
}

void BOverlayParallax::OnDestroy() {
    for (Item& item : tweenMapping) item.tween.Kill();
    tweenMapping.clear();
}

engine::Vec2 BOverlayParallax::CanvasSize() const {
    if (const engine::Canvas* canvas = parentScalar.Get()) return canvas->referenceResolution;
    return {engine::Camera2D::DesignWidth, engine::Camera2D::DesignHeight};
}

std::vector<GameObject*> BOverlayParallax::Items() const {
    std::vector<GameObject*> items;
    for (const Item& item : tweenMapping)
        if (UIImage* image = item.image.Get()) items.push_back(&image->gameObject());
    return items;
}

void BOverlayParallax::Init() {
    if (doneInit) return;
    doneInit = true;
    UIImage* base = baseImage.Get();
    if (!base) {
        engine::Log::Warning("the drifting background '{}' has no image to drift", gameObject().name);
        return;
    }
    const float width = CanvasSize().x;
    for (std::size_t layer = 0; layer < parallaxLayer.size(); ++layer)
        for (int i = 0; i < parallaxLayer[layer].Count; ++i) {
            UIImage* image = tweenMapping.empty() ? base : CloneImage(*base);
            tweenMapping.push_back({image, layer, {}});
            Place(tweenMapping.size() - 1, width * engine::Random::Range(-0.5f, 0.5f));
        }
    StopMotion(0.0f);
}

void BOverlayParallax::Place(std::size_t _item, float _x) {
    Item& item = tweenMapping[_item];
    UIImage* image = item.image.Get();
    if (!image) return;
    const Layer& layer = parallaxLayer[item.layer];
    engine::Transform& transform = image->transform();
    transform.localPosition = {_x, CanvasSize().y * engine::Random::Range(-0.5f, 0.5f)};
    const float scale = layer.SizeRange.floatValue();
    transform.localScale = {scale, scale};
    Cross(_item);
}

void BOverlayParallax::Cross(std::size_t _item) {
    Item& item = tweenMapping[_item];
    UIImage* image = item.image.Get();
    const Layer& layer = parallaxLayer[item.layer];
    engine::Transform& transform = image->transform();
    const float itemWidth = image->rectTransform()->GetSize().x;
    const float side = layer.Direction >= 0 ? 1.0f : -1.0f;
    const float target = side * (CanvasSize().x / 2.0f + itemWidth / 2.0f * transform.localScale.x);
    const float speed = std::max(layer.SpeedRange.floatValue(), MinimumSpeed);
    const engine::Ref<BOverlayParallax> self(this);
    item.tween = engine::TweenLocalMoveX(transform, target, std::fabs(target - transform.localPosition.x) / speed)
                     .SetEase(engine::Ease::Linear)
                     .SetUnscaled()
                     .OnComplete([self, _item, target] {
                         if (BOverlayParallax* parallax = self.Get()) parallax->Place(_item, -target);
                     });
}

void BOverlayParallax::StartMotion(float _time) {
    Init();
    SetEnabled(true);
    for (Item& item : tweenMapping) {
        UIImage* image = item.image.Get();
        if (!image) continue;
        GetWorld().System<engine::TweenSystem>().Kill(image);
        item.tween.Play();
        image->gameObject().SetActive(true);
        TweenGraphicAlpha(*image, 1.0f, _time).SetEase(engine::Ease::Linear).SetUnscaled();
    }
}

void BOverlayParallax::StopMotion(float _time) {
    const engine::Ref<BOverlayParallax> self(this);
    for (std::size_t i = 0; i < tweenMapping.size(); ++i) {
        UIImage* image = tweenMapping[i].image.Get();
        if (!image) continue;
        GetWorld().System<engine::TweenSystem>().Kill(image);
        if (ApproximatelyZero(_time)) {
            image->color.a = 0.0f;
            Park(i);
            continue;
        }
        TweenGraphicAlpha(*image, 0.0f, _time).SetEase(engine::Ease::Linear).SetUnscaled().OnComplete([self, i] {
            if (BOverlayParallax* parallax = self.Get()) parallax->Park(i);
        });
    }
    SetEnabled(false);
}

void BOverlayParallax::Park(std::size_t _item) {
    Item& item = tweenMapping[_item];
    item.tween.Pause();
    if (UIImage* image = item.image.Get()) image->gameObject().SetActive(false);
}

}  // namespace game
