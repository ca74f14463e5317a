#include "content/ui/MenuKit.h"

#include "content/scenes/SceneKit.h"
#include "content/ui/OverlayKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/AlignText.h"
#include "game/ui/BNonDrawingGraphic.h"

namespace content::menu {

using namespace engine;

namespace {
constexpr Color RowBacking = Color::Hex(0x1c3358);
}  // namespace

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

SettingsList::SettingsList(World& _world, GameObject& _parent, Vec2 _centre, Vec2 _size) : world(_world), width(_size.x) {
    RectTransform& view = kit::MakeUiObject(_world, _parent, "Settings List", {0.5f, 0.5f}, _centre, _size);
    // The whole view takes drags, between the rows too.
    view.gameObject().AddComponent<game::BNonDrawingGraphic>();
    view.gameObject().AddComponent<RectMask2D>();
    rows = &kit::MakeUiObject(_world, view.gameObject(), "Rows", {0.5f, 1.0f}, {}, {_size.x, 0.0f});
    ScrollRect* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->content = rows;
    scroll->horizontal = false;
}

GameObject& SettingsList::NextRow(const std::string& _name) {
    const float top = -static_cast<float>(count) * (RowHeight + RowGap);
    ++count;
    rows->sizeDelta.y = static_cast<float>(count) * (RowHeight + RowGap) - RowGap;
    RectTransform& row = kit::MakeUiObject(world, rows->gameObject(), _name, {0.5f, 1.0f}, {0.0f, top}, {width, RowHeight});
    return row.gameObject();
}

GameObject& SettingsList::AddRow(const std::string& _name, const std::string& _term) {
    GameObject& row = NextRow(_name);
    overlay::MakePanel(world, row, "Backing", {}, {width, RowHeight}, RowBacking, 30.0f);
    const float labelWidth = width - ControlWidth - 80.0f;
    UIText& label = overlay::MakeTermLabel(world, row, _term, 50.0f, {-width / 2.0f + 30.0f + labelWidth / 2.0f, 0.0f},
                                           {labelWidth, RowHeight}, overlay::Cream);
    label.horizontalAlign = HorizontalAlign::Left;
    label.gameObject().AddComponent<game::AlignText>();
    return row;
}

Button& SettingsList::AddButtonRow(const std::string& _name, const std::string& _term, Color _fill) {
    GameObject& row = NextRow(_name + " Row");
    return overlay::MakeButton(world, row, _name, _term, {}, {width, RowHeight - 20.0f}, _fill);
}

}  // namespace content::menu
