#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class UIImage;
class UIText;
class World;
}  // namespace engine

// The look shared by the overlays: night-blue panels with a lighter rim on a dimmed screen, cream
// headers, and rounded buttons standing on a darker lip.
namespace content::overlay {

inline constexpr engine::Color Dim = engine::Color::Hex(0x050b18, 0.72f);
inline constexpr engine::Color PanelFill = engine::Color::Hex(0x13233f);
inline constexpr engine::Color PanelRim = engine::Color::Hex(0x3d6e9e);
inline constexpr engine::Color HeaderBand = engine::Color::Hex(0x2b5c8a);
inline constexpr engine::Color Cream = engine::Color::Hex(0xfff4d6);
inline constexpr engine::Color BodyText = engine::Color::Hex(0xdfe9f5);
inline constexpr engine::Color ConfirmFill = engine::Color::Hex(0xf26b3a);
inline constexpr engine::Color CancelFill = engine::Color::Hex(0x4a5a70);
inline constexpr engine::Color FadeBlack = engine::Color::Hex(0x03060d);

// A UI object that fills its parent.
engine::RectTransform& MakeStretched(engine::World& _world, engine::GameObject& _parent, const std::string& _name);
// An overlay's "Background": dims the whole screen below it in _color and takes every tap aimed
// at what lies below.
engine::UIImage& MakeDimmer(engine::World& _world, engine::GameObject& _root, engine::Color _color = Dim);
// A rounded rectangle centred at _position from the parent's centre.
engine::UIImage& MakePanel(engine::World& _world, engine::GameObject& _parent, const std::string& _name,
                           engine::Vec2 _position, engine::Vec2 _size, engine::Color _fill, float _radius);
// A sprite of _size centred at _position from the parent's centre; it takes no taps.
engine::UIImage& MakePicture(engine::World& _world, engine::GameObject& _parent, const std::string& _name,
                             engine::Vec2 _position, engine::Vec2 _size, std::shared_ptr<const engine::Image> _sprite);
// The overlays' panel under _parent: a shadow, a lighter rim of _rim and the night-blue face of _size.
void MakeFramedPanel(engine::World& _world, engine::GameObject& _parent, engine::Vec2 _size, float _rim, float _radius);
// A centred label that shows a localisation term.
engine::UIText& MakeTermLabel(engine::World& _world, engine::GameObject& _parent, const std::string& _term,
                              float _fontSize, engine::Vec2 _position, engine::Vec2 _box, engine::Color _color);
// A rounded button with a bold term label, standing on a darker lip; pressing it darkens the face.
engine::Button& MakeButton(engine::World& _world, engine::GameObject& _parent, const std::string& _name,
                           const std::string& _term, engine::Vec2 _position, engine::Vec2 _size, engine::Color _fill);

// Adds a component while its object is switched off, lets _wire set its fields and switches the
// object back as it was, so the component's Awake already sees what it was given.
template <class T, class Wire>
T& AddWired(engine::GameObject& _object, Wire&& _wire) {
    const bool wasActive = _object.ActiveSelf();
    _object.SetActive(false);
    T* component = _object.AddComponent<T>();
    _wire(*component);
    _object.SetActive(wasActive);
    return *component;
}

}  // namespace content::overlay
