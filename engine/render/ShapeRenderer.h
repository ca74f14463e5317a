#pragma once

#include <vector>

#include "engine/render/Tessellation.h"
#include "engine/render/TessellatedRenderer.h"

namespace engine {

// Vector art in the local space of its object: a list of filled and outlined shapes drawn in the
// order they were added. Each Add* tessellates once; moving, rotating, scaling, tinting or
// blinking the renderer afterwards costs only a re-transform. Widths and radii are in local units.
class ShapeRenderer final : public TessellatedRenderer {
public:
    // Drawn, hit or read by others: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    ShapeRenderer& AddRect(Rect _rect, const Fill& _fill);
    ShapeRenderer& AddRectOutline(Rect _rect, float _width, const Fill& _fill);
    ShapeRenderer& AddRoundedRect(Rect _rect, float _radius, const Fill& _fill);
    ShapeRenderer& AddRoundedRectOutline(Rect _rect, float _radius, float _width, const Fill& _fill);
    ShapeRenderer& AddCircle(Vec2 _center, float _radius, const Fill& _fill);
    ShapeRenderer& AddCircleOutline(Vec2 _center, float _radius, float _width, const Fill& _fill);
    ShapeRenderer& AddEllipse(Vec2 _center, Vec2 _radii, const Fill& _fill);
    ShapeRenderer& AddEllipseOutline(Vec2 _center, Vec2 _radii, float _width, const Fill& _fill);
    // A band between two radii from _startDegrees over _sweepDegrees (counter-clockwise when positive).
    ShapeRenderer& AddArc(Vec2 _center, float _innerRadius, float _outerRadius, float _startDegrees, float _sweepDegrees,
                          const Fill& _fill);
    ShapeRenderer& AddRing(Vec2 _center, float _innerRadius, float _outerRadius, const Fill& _fill);
    // Convex or concave, either winding.
    ShapeRenderer& AddPolygon(const std::vector<Vec2>& _points, const Fill& _fill);
    ShapeRenderer& AddPolyline(const std::vector<Vec2>& _points, float _width, const Fill& _fill, bool _closed = false);
    // Removes every shape.
    void Clear();

    const Mesh2D& Mesh() const { return mesh; }

protected:
    const Mesh2D& LocalMesh() const override { return mesh; }

private:
    ShapeRenderer& Changed();

    Mesh2D mesh;
};

}  // namespace engine
