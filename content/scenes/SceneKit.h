#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class ShapeRenderer;
class UIText;
class World;
}  // namespace engine

// Small builders the content scenes share: a camera, a canvas and the usual UI pieces.
namespace content::kit {

engine::GameObject& MakeCamera(engine::World& _world, engine::Color _background);
engine::Canvas& MakeCanvas(engine::World& _world, const std::string& _name, int _sortingOrder = 0);
// A new object under _parent (the scene's root when null) at _position, drawing shapes at _order.
engine::ShapeRenderer& MakeShapes(engine::World& _world, engine::GameObject* _parent, const std::string& _name,
                                  engine::Vec2 _position, int _order);
// A UI object under _parent, anchored at _anchor (fractions of the parent) with its pivot there too.
engine::RectTransform& MakeUiObject(engine::World& _world, engine::GameObject& _parent, const std::string& _name,
                                    engine::Vec2 _anchor, engine::Vec2 _position, engine::Vec2 _size);
engine::UIText& MakeLabel(engine::World& _world, engine::GameObject& _parent, const std::string& _text, float _size,
                          engine::Vec2 _anchor, engine::Vec2 _position, engine::Vec2 _box, engine::Color _color);
// A rounded button with a centred label; clicking it plays the confirm sound.
engine::Button& MakeButton(engine::World& _world, engine::GameObject& _parent, const std::string& _label,
                           engine::Vec2 _anchor, engine::Vec2 _position, engine::Vec2 _size, engine::Color _fill);

}  // namespace content::kit
