#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace content::overlay {

// Paints a small picture from soft-edged shapes, one over the other, into an RGBA image: the
// heroine portraits of the picker. Coordinates are pixels from the top-left, y down.
class PortraitPainter {
public:
    PortraitPainter(int _width, int _height);

    PortraitPainter& Ellipse(engine::Vec2 _centre, engine::Vec2 _radii, engine::Color _color);
    PortraitPainter& Circle(engine::Vec2 _centre, float _radius, engine::Color _color);
    PortraitPainter& RoundedRect(engine::Rect _rect, float _radius, engine::Color _color);
    // A convex polygon, corners in either winding.
    PortraitPainter& Polygon(const std::vector<engine::Vec2>& _corners, engine::Color _color);
    // A convex polygon with a rim of _rim pixels in _ink around it.
    PortraitPainter& Outlined(const std::vector<engine::Vec2>& _corners, float _rim, engine::Color _fill, engine::Color _ink);
    // A stroke of round-capped width between two points.
    PortraitPainter& Line(engine::Vec2 _from, engine::Vec2 _to, float _width, engine::Color _color);

    // The part _from of a picture (pixels, from its top-left) laid over the area _to, scaled to fit.
    PortraitPainter& Picture(const engine::Image& _image, engine::Rect _from, engine::Rect _to);
    std::shared_ptr<engine::Image> Finish() const;

private:
    // Blends _color over every pixel by the coverage the distance function gives (negative inside).
    template <class Distance>
    void Fill(engine::Rect _bounds, engine::Color _color, Distance&& _distance);
    void BlendOver(int _x, int _y, engine::Color _color, float _coverage);

    int width;
    int height;
    // Straight (not premultiplied) colour per pixel.
    std::vector<engine::Color> pixels;
};

}  // namespace content::overlay
