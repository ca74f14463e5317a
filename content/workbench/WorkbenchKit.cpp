#include "content/scenes/SceneKit.h"
#include "content/workbench/WorkbenchContent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"

namespace content::workbench {

engine::UIText& MakeText(engine::World& _world, engine::GameObject& _parent, const std::string& _name, float _fontSize,
                         engine::Vec2 _position, engine::Vec2 _box, engine::Color _color) {
    engine::UIText& label = kit::MakeLabel(_world, _parent, "", _fontSize, {0.5f, 0.5f}, _position, _box, _color);
    label.gameObject().name = _name;
    return label;
}

}  // namespace content::workbench
