#include "game/ui/BBaseOverlay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/UIImage.h"
#include "game/core/SceneNames.h"
#include "game/ui/BEmptySceneDebug.h"
#include "game/ui/GraphicTweens.h"
#include "game/core/ControlBindings.h"

namespace game {

namespace {
// The background starts fading out once the panel is half way gone.
constexpr float BackgroundOutDelay = 0.15f;
}  // namespace

void BBaseOverlay::Awake() {
    BBaseUI::Awake();
    if (engine::UIImage* image = bg.Get()) bgColor = image->color;
    if (engine::GameObject* panel = container.Get()) localScale = panel->transform().localScale;
    allowedToClick = true;
    engine::FocusScope* scope = gameObject().GetComponent<engine::FocusScope>();
    if (!scope) scope = gameObject().AddComponent<engine::FocusScope>();
    scope->defaultFocus = defaultFocus;
}

void BBaseOverlay::OnEnable() {
    canCallEscape = true;
    if (std::ranges::none_of(shown, [this](const engine::Ref<BBaseOverlay>& _overlay) { return _overlay.Get() == this; }))
        shown.emplace_back(this);
}

void BBaseOverlay::Update() {
    if (!canCallEscape || !ControlBindings::BackDown()) return;
    canCallEscape = false;
    try {
        onEscape();
    } catch (const engine::NotImplementedError& e) {
        engine::Log::Error("{}", e.what());
    }
}

void BBaseOverlay::onEscape() {
    throw engine::NotImplementedError(fmt::format("{} needs to implement OnEscape()", gameObject().name));
}

engine::TweenHandle BBaseOverlay::animateInScale() {
    if (engine::UIImage* image = bg.Get()) {
        image->color = bgColor.WithAlpha(0.0f);
        TweenGraphicColor(*image, bgColor, tweenTime).SetUnscaled();
    }
    engine::GameObject* panel = container.Get();
    if (!panel) return {};
    panel->transform().localScale = {0.0f, 0.0f};
    return engine::TweenScale(panel->transform(), localScale, tweenTime).SetEase(engine::Ease::OutBack).SetUnscaled();
}

engine::TweenHandle BBaseOverlay::animateOutScale() {
    engine::TweenHandle panelTween;
    if (engine::GameObject* panel = container.Get())
        panelTween =
            engine::TweenScale(panel->transform(), 0.0f, tweenTime).SetEase(engine::Ease::InBack).SetUnscaled();
    engine::UIImage* image = bg.Get();
    if (!image) return panelTween;
    return TweenGraphicAlpha(*image, 0.0f, tweenTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(BackgroundOutDelay)
        .SetUnscaled();
}

void BBaseOverlay::animateOutScaleInstant() {
    if (engine::GameObject* panel = container.Get()) panel->transform().localScale = {0.0f, 0.0f};
    if (engine::UIImage* image = bg.Get()) image->color.a = 0.0f;
}

bool BBaseOverlay::AnyOpen() { return OpenCount() > 0; }

int BBaseOverlay::OpenCount() {
    std::erase_if(shown, [](const engine::Ref<BBaseOverlay>& _overlay) { return !_overlay; });
    return static_cast<int>(std::ranges::count_if(shown, [](const engine::Ref<BBaseOverlay>& _overlay) {
        return _overlay->IsEnabled() && _overlay->gameObject().ActiveInHierarchy();
    }));
}

void BBaseOverlay::GoToTitle() { goToScene(SceneNames::Title); }
void BBaseOverlay::GoToGameplay() { goToScene(SceneNames::Gameplay); }
void BBaseOverlay::GoToUpgrade() { goToScene(SceneNames::Upgrade); }
void BBaseOverlay::GoToCredits() { goToScene(SceneNames::Credits); }

void BBaseOverlay::goToScene(std::string_view _scene) {
    if (!allowedToClick) return;
    allowedToClick = false;
    BEmptySceneDebug::GoToScene(_scene, true);
}

}  // namespace game
