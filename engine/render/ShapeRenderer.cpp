#include "engine/render/ShapeRenderer.h"

namespace engine {

ShapeRenderer& ShapeRenderer::Changed() {
    MeshChanged();
    return *this;
}

ShapeRenderer& ShapeRenderer::AddRect(Rect _rect, const Fill& _fill) {
    FillRect(mesh, _rect, _fill);
    return Changed();
}

ShapeRenderer& ShapeRenderer::AddRectOutline(Rect _rect, float _width, const Fill& _fill) {
    StrokePolyline(mesh, RectPoints(_rect), _width, _fill, true);
    return Changed();
}

ShapeRenderer& ShapeRenderer::AddRoundedRect(Rect _rect, float _radius, const Fill& _fill) {
    FillRoundedRect(mesh, _rect, _radius, _fill);
    return Changed();
}

ShapeRenderer& ShapeRenderer::AddRoundedRectOutline(Rect _rect, float _radius, float _width, const Fill& _fill) {
    StrokePolyline(mesh, RoundedRectPoints(_rect, _radius), _width, _fill, true);
    return Changed();
}

ShapeRenderer& ShapeRenderer::AddCircle(Vec2 _center, float _radius, const Fill& _fill) {
    return AddEllipse(_center, {_radius, _radius}, _fill);
}

ShapeRenderer& ShapeRenderer::AddCircleOutline(Vec2 _center, float _radius, float _width, const Fill& _fill) {
    return AddEllipseOutline(_center, {_radius, _radius}, _width, _fill);
}

ShapeRenderer& ShapeRenderer::AddEllipse(Vec2 _center, Vec2 _radii, const Fill& _fill) {
    FillEllipse(mesh, _center, _radii, _fill);
    return Changed();
}

ShapeRenderer& ShapeRenderer::AddEllipseOutline(Vec2 _center, Vec2 _radii, float _width, const Fill& _fill) {
    StrokePolyline(mesh, EllipsePoints(_center, _radii), _width, _fill, true);
    return Changed();
}

ShapeRenderer& ShapeRenderer::AddArc(Vec2 _center, float _innerRadius, float _outerRadius, float _startDegrees,
                                     float _sweepDegrees, const Fill& _fill) {
    FillArc(mesh, _center, _innerRadius, _outerRadius, _startDegrees, _sweepDegrees, _fill);
    return Changed();
}

ShapeRenderer& ShapeRenderer::AddRing(Vec2 _center, float _innerRadius, float _outerRadius, const Fill& _fill) {
    return AddArc(_center, _innerRadius, _outerRadius, 0.0f, 360.0f, _fill);
}

ShapeRenderer& ShapeRenderer::AddPolygon(const std::vector<Vec2>& _points, const Fill& _fill) {
    FillPolygon(mesh, _points, _fill);
    return Changed();
}

ShapeRenderer& ShapeRenderer::AddPolyline(const std::vector<Vec2>& _points, float _width, const Fill& _fill, bool _closed) {
    StrokePolyline(mesh, _points, _width, _fill, _closed);
    return Changed();
}

void ShapeRenderer::Clear() {
    mesh.Clear();
    MeshChanged();
}

}  // namespace engine
