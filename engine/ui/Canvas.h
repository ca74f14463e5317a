#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class CanvasRenderMode {
    // Over the world, filling the screen: the reference height always fits the screen height.
    ScreenSpace,
    // In the world like a sprite (health bars over enemies): placed by the object's Transform,
    // sized in world units by its RectTransform's sizeDelta and pivot, drawn through the camera.
    WorldSpace,
};

// One graphic of a canvas as the canvas found it this frame: placed, tinted and clipped.
struct CanvasGraphic {
    Graphic* graphic = nullptr;
    GraphicPlacement placement;
    // Screen rectangle the graphic is limited to by masks above it.
    std::optional<Rect> clip;
    // False under a canvas group that lets pointers through.
    bool blocksRaycasts = true;
};

// The root of a UI tree. It draws the graphics of its subtree in hierarchy order (parents before
// children, later siblings on top), takes pointer hits top-most first, and sorts against other
// canvases by sorting layer and order like any renderer. Its colour multiplies every graphic.
class Canvas final : public Renderer {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    // The canvas's design size; it is scaled so its height matches the screen's...
    Vec2 referenceResolution{2048.0f, 1152.0f};
    // ...down to windows of this aspect (width over height). A narrower window scales it to its
    // width instead, so that the middle of the layout, the reference height at this aspect, always
    // fits on screen: layouts keep what must be seen inside it.
    float narrowestAspect = 4.0f / 3.0f;

    RenderSpace Space() const override;
    void Draw(DrawList& _list, const Camera2D& _camera) const override;

    // Screen pixels per canvas unit of a screen-space canvas: the screen's height over the reference
    // height, or on a window narrower than narrowestAspect its width over that of the layout's middle.
    float ScaleFactor() const;
    // The canvas's own rectangle in its space (centred on its pivot; for a screen-space canvas the
    // whole screen in canvas units).
    Rect CanvasRect() const;
    // The canvas's space → screen pixels; empty for a world-space canvas without a camera.
    std::optional<Affine2> CanvasToScreen(const Camera2D* _camera) const;
    // A canvas inside another canvas is an ordinary part of the outer one and draws nothing itself.
    bool IsRootCanvas() const;
    // Whether pointers can hit it: active, enabled, visible and a root.
    bool TakesHits() const;

    // The graphics it draws this frame, in draw order (the last is on top).
    std::vector<CanvasGraphic> CollectGraphics(const Camera2D* _camera) const;
    // The top-most graphic that takes a hit at the screen point, or null.
    Graphic* Raycast(Vec2 _screen, const Camera2D* _camera) const;

protected:
    void Awake() override;
};

}  // namespace engine
