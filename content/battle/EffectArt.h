#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Image;
class ShapeRenderer;
}  // namespace engine

// The vector art of the battle effects, drawn around the origin of each shape object (y up).
// Bright, saturated shapes with soft halos: effects read over any room and any fighter.
namespace content::effect_art {

// The point _radius from the origin in direction _degrees (counter-clockwise from +x).
engine::Vec2 Polar(float _radius, float _degrees);

// A crescent from _startDegrees over _sweepDegrees (counter-clockwise when positive) at _radius,
// _thickness at its middle and tapering to points at both ends.
void Crescent(engine::ShapeRenderer& _shapes, float _radius, float _thickness, float _startDegrees, float _sweepDegrees,
              engine::Color _color);
// A soft disc: concentric circles of falling alpha.
void Glow(engine::ShapeRenderer& _shapes, engine::Vec2 _at, float _radius, engine::Color _color);
// A star of _points points between the two radii, its first point straight up.
void Star(engine::ShapeRenderer& _shapes, engine::Vec2 _at, int _points, float _outer, float _inner, engine::Color _color);
// A long diamond pointing along _degrees, from the origin side at _at.
void Spark(engine::ShapeRenderer& _shapes, engine::Vec2 _at, float _length, float _width, float _degrees,
           engine::Color _color);
// A jagged bolt from _from to _to, bent _segments times; the same _seed draws the same bolt.
void Bolt(engine::ShapeRenderer& _shapes, engine::Vec2 _from, engine::Vec2 _to, int _segments, float _jitter,
          float _width, engine::Color _glow, engine::Color _core, std::uint32_t _seed);
// A plus sign with rounded arms.
void Plus(engine::ShapeRenderer& _shapes, engine::Vec2 _at, float _size, engine::Color _color, engine::Color _outline);
// A flame tongue rising from _at, _height tall.
void Flame(engine::ShapeRenderer& _shapes, engine::Vec2 _at, float _width, float _height, engine::Color _outer,
           engine::Color _inner);

// A sheet of _frames square cells of _cell pixels: a golden cog turning and fading as it rises.
std::shared_ptr<const engine::Image> GearSheet(int _cell, int _frames);
// A soft white dot for particles.
std::shared_ptr<const engine::Image> SoftDot(int _size);

}  // namespace content::effect_art
