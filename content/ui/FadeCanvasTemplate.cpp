#include "content/ui/FadeCanvasTemplate.h"

#include "content/scenes/SceneKit.h"
#include "content/ui/LoadingDisplay.h"
#include "content/ui/OverlayKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/ui/BScreenFade.h"

namespace content::overlay {

namespace {
// Above every overlay and dialog.
constexpr int SortingOrder = 1000;
}  // namespace

engine::GameObject* BuildFadeCanvas(engine::World& _world) {
    engine::GameObject& root = kit::MakeCanvas(_world, "FadeCanvas", SortingOrder).gameObject();
    engine::UIImage* sheet = MakeStretched(_world, root, "Fade").gameObject().AddComponent<engine::UIImage>();
    sheet->color = FadeBlack.WithAlpha(0.0f);
    sheet->raycastTarget = false;
    // The loading display stays clear until a fade that asks for it fades it in.
    const LoadingDisplay loading = MakeLoadingDisplay(_world, root, 0.0f);
    auto* fade = root.AddComponent<game::BScreenFade>();
    fade->sp = sheet;
    for (engine::Graphic* graphic : loading.graphics) fade->loadingGraphics.emplace_back(graphic);
    return &root;
}

}  // namespace content::overlay
