#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

bool DrawsBefore(const Renderer* _a, const Renderer* _b) {
    return std::tuple(_a->sortingLayer, _a->sortingOrder, _a->GetInstanceID()) <
           std::tuple(_b->sortingLayer, _b->sortingOrder, _b->GetInstanceID());
}

}  // namespace

void FrameRenderer::Build(const World& _world, DrawList& _list) {
    const Camera2D* camera = _world.FindObjectOfType<Camera2D>();
    _list.Clear(Screen::Width(), Screen::Height(), camera ? camera->background : Color::Black());
    if (!camera) {
        Log::WarningOnce("FrameRenderer.no-camera", "no active camera: frames show only the clear colour");
        return;
    }

    // Kept between frames so a steady scene sorts without allocating.
    static std::vector<const Renderer*> worldRenderers, screenRenderers;
    worldRenderers.clear();
    screenRenderers.clear();
    for (const auto& object : _world.Objects()) {
        if (object->IsDestroyPending() || !object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (!renderer || !renderer->visible || !renderer->IsEnabled()) continue;
            (renderer->Space() == RenderSpace::World ? worldRenderers : screenRenderers).push_back(renderer);
        }
    }
    std::sort(worldRenderers.begin(), worldRenderers.end(), DrawsBefore);
    std::sort(screenRenderers.begin(), screenRenderers.end(), DrawsBefore);

    const Rect visible = camera->VisibleWorldRect();
    for (const Renderer* renderer : worldRenderers) {
        const std::optional<Rect> bounds = renderer->WorldBounds();
        if (bounds && !Overlaps(*bounds, visible)) continue;
        renderer->Draw(_list, *camera);
    }
    for (const Renderer* renderer : screenRenderers) renderer->Draw(_list, *camera);
}

}  // namespace engine

