#include "content/ui/MenuKit.h"

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/AlignText.h"

namespace content::menu {

using namespace engine;

Button& MakeIconButton(World& _world, GameObject& _parent, const std::string& _name, std::shared_ptr<const Image> _sprite,
                       Vec2 _anchor, Vec2 _position, float _size) {
    RectTransform& rect = kit::MakeUiObject(_world, _parent, _name, _anchor, _position, {_size, _size});
    UIImage* face = rect.gameObject().AddComponent<UIImage>();
    face->shape = ImageShape::Circle;
    face->sprite = std::move(_sprite);
    Button* button = rect.gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    return *button;
}

SettingsList::SettingsList(World& _world, GameObject& _parent, float _width, float _top)
    : world(_world), parent(_parent), width(_width), top(_top) {}

GameObject& SettingsList::AddRow(const std::string& _name, const std::string& _term) {
    const float y = top - RowHeight / 2.0f - static_cast<float>(rows) * (RowHeight + RowGap);
    ++rows;
    GameObject& row = kit::MakeUiObject(world, parent, _name, {0.5f, 0.5f}, {0.0f, y}, {width, RowHeight}).gameObject();
    overlay::MakePanel(world, row, "Backing", {}, {width, RowHeight}, Color::Hex(0x1c3358), 30.0f);
    const float labelWidth = width - ControlWidth - 80.0f;
    UIText& label = overlay::MakeTermLabel(world, row, _term, 50.0f, {-width / 2.0f + 30.0f + labelWidth / 2.0f, 0.0f},
                                           {labelWidth, RowHeight}, overlay::Cream);
    label.horizontalAlign = HorizontalAlign::Left;
    label.gameObject().AddComponent<game::AlignText>();
    return row;
}

Button& SettingsList::AddButtonRow(const std::string& _name, const std::string& _term, Color _fill) {
    const float y = top - RowHeight / 2.0f - static_cast<float>(rows) * (RowHeight + RowGap);
    ++rows;
    return overlay::MakeButton(world, parent, _name, _term, {0.0f, y}, {width, RowHeight - 20.0f}, _fill);
}

}  // namespace content::menu
