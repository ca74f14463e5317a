#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image;

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Ring };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A coloured shape filling the element's rectangle, optionally textured with a picture stretched
// over the rectangle. A fill amount below 1 shows only part of it: from the left (or right),
// from the bottom (or top), or a pie slice around the centre. The triangles are kept between
// frames and made again only when the shape, its fill, its placement or its colour changed.
class UIImage final : public Graphic {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    ImageShape shape = ImageShape::Rectangle;
    // Canvas units; clamped to half the shorter side.
    float cornerRadius = 16.0f;
    // Width of a ring's band, canvas units.
    float ringThickness = 16.0f;
    std::shared_ptr<const Image> sprite;

    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    // Horizontal fills grow from the right, vertical ones from the top.
    bool fillFromEnd = false;
    // Where a radial fill starts, degrees counter-clockwise from the right (90 is the top).
    float radialStartDegrees = 90.0f;
    bool fillClockwise = true;

    // With a picture: only pixels at least this opaque take hits (0 takes the whole shape).
    float alphaHitTestMinimumThreshold = 0.0f;

    void Populate(DrawList& _list, const GraphicPlacement& _placement) const override;
    bool HitTest(Vec2 _local, const Rect& _rect) const override;

private:
    // Everything the triangles are made from.
    struct Made {
        ImageShape shape;
        float cornerRadius, ringThickness;
        std::uint32_t imageId;
        FillMethod fillMethod;
        float fillAmount;
        bool fillFromEnd;
        float radialStartDegrees;
        bool fillClockwise;
        Rect rect;
        float a, b, c, d, tx, ty;
        Color tint;
        bool operator==(const Made&) const = default;
    };

    mutable Made made{};
    mutable std::vector<DrawVertex> triangles;
    mutable std::uint64_t trianglesKey = 0;
};

}  // namespace engine
