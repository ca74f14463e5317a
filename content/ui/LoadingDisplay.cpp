#include "content/ui/LoadingDisplay.h"

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace content::overlay {

using namespace engine;

namespace {
constexpr Vec2 Size{560.0f, 100.0f};
constexpr int DotCount = 3;
constexpr float DotSize = 18.0f;
constexpr float DotGap = 30.0f;
constexpr float DotHop = 14.0f;
constexpr float HopSeconds = 0.35f;
}  // namespace

LoadingDisplay MakeLoadingDisplay(World& _world, GameObject& _parent, float _alpha) {
    RectTransform& display = kit::MakeUiObject(_world, _parent, "Loading Display", {1.0f, 0.0f}, {-70.0f, 56.0f}, Size);
    LoadingDisplay made{&display.gameObject(), {}};

    RectTransform& dots = kit::MakeUiObject(_world, display.gameObject(), "Dots", {0.5f, 0.5f}, {}, Size);
    UIText& label =
        MakeTermLabel(_world, display.gameObject(), "Loading", 56.0f, {-70.0f, 0.0f}, {400.0f, Size.y}, Cream);
    label.gameObject().name = "Loading Label";
    label.horizontalAlign = HorizontalAlign::Right;
    label.bold = true;
    made.graphics.push_back(&label);

    for (int i = 0; i < DotCount; ++i) {
        const Vec2 at{Size.x / 2.0f - 115.0f + DotGap * static_cast<float>(i), -20.0f};
        UIImage& dot = MakePanel(_world, dots.gameObject(), "Dot", at, {DotSize, DotSize}, Cream, DotSize / 2.0f);
        dot.shape = ImageShape::Circle;
        made.graphics.push_back(&dot);
        // Unscaled, so the dots keep hopping while the game is paused.
        TweenLocalMoveY(dot.transform(), DotHop, HopSeconds)
            .SetEase(Ease::InOutSine)
            .SetDelay(HopSeconds / DotCount * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetUnscaled();
    }
    for (Graphic* graphic : made.graphics) graphic->color.a = _alpha;
    return made;
}

}  // namespace content::overlay
