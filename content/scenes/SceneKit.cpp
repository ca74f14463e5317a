#include "content/scenes/SceneKit.h"

#include "content/audio/SoundPaths.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/render/Camera2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/util/BAudioManager.h"

namespace content::kit {

using namespace engine;

GameObject& MakeCamera(World& _world, Color _background) {
    GameObject* camera = _world.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera2D>()->background = _background;
    return *camera;
}

ShapeRenderer& MakeShapes(World& _world, GameObject* _parent, const std::string& _name, Vec2 _position, int _order) {
    GameObject* object = _world.CreateObject(_name, _parent ? &_parent->transform() : nullptr);
    object->transform().localPosition = _position;
    ShapeRenderer* shapes = object->AddComponent<ShapeRenderer>();
    shapes->sortingOrder = _order;
    return *shapes;
}

Canvas& MakeCanvas(World& _world, const std::string& _name, int _sortingOrder) {
    GameObject* object = _world.CreateObject(_name);
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = _sortingOrder;
    return *canvas;
}

RectTransform& MakeUiObject(World& _world, GameObject& _parent, const std::string& _name, Vec2 _anchor, Vec2 _position,
                            Vec2 _size) {
    GameObject* object = _world.CreateObject(_name, &_parent.transform());
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = _anchor;
    rect->anchoredPosition = _position;
    rect->sizeDelta = _size;
    return *rect;
}

UIText& MakeLabel(World& _world, GameObject& _parent, const std::string& _text, float _size, Vec2 _anchor,
                  Vec2 _position, Vec2 _box, Color _color) {
    RectTransform& rect = MakeUiObject(_world, _parent, "Label", _anchor, _position, _box);
    UIText* label = rect.gameObject().AddComponent<UIText>();
    label->text = _text;
    label->fontSize = _size;
    label->color = _color;
    label->horizontalAlign = HorizontalAlign::Center;
    label->verticalAlign = VerticalAlign::Middle;
    label->raycastTarget = false;
    return *label;
}

Button& MakeButton(World& _world, GameObject& _parent, const std::string& _label, Vec2 _anchor, Vec2 _position,
                   Vec2 _size, Color _fill) {
    RectTransform& rect = MakeUiObject(_world, _parent, _label + " Button", _anchor, _position, _size);
    UIImage* background = rect.gameObject().AddComponent<UIImage>();
    background->shape = ImageShape::RoundedRectangle;
    background->cornerRadius = _size.y * 0.3f;
    background->color = _fill;
    Button* button = rect.gameObject().AddComponent<Button>();
    button->targetGraphic = background;
    MakeLabel(_world, rect.gameObject(), "<b>" + _label + "</b>", _size.y * 0.45f, {0.5f, 0.5f}, {}, _size,
              Color::White());
    button->onClick.Add([] {
        game::BAudioManager::Instance()->CreateAndPlayAudio(AudioClips::Load(SoundPaths::ButtonConfirm));
    });
    return *button;
}

}  // namespace content::kit
