#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class UIText;
class World;
}  // namespace engine

// Pieces the menus (title, pause, options, language) share beyond the overlays' common look.
namespace content::menu {

// A round button that is one picture: its image takes the sprite (the mute switches swap it).
engine::Button& MakeIconButton(engine::World& _world, engine::GameObject& _parent, const std::string& _name,
                               std::shared_ptr<const engine::Image> _sprite, engine::Vec2 _anchor, engine::Vec2 _position,
                               float _size);

// A column of rows under a header, top to bottom, each RowHeight tall: the settings panel. New
// rows go below the last, so more settings only add rows.
class SettingsList {
public:
    static constexpr float RowHeight = 150.0f;
    static constexpr float RowGap = 24.0f;

    // The list's rows hang under _parent, the first row's top at _top (from the parent's centre).
    SettingsList(engine::World& _world, engine::GameObject& _parent, float _width, float _top);

    // A row with a label on the reading side and a place for its control on the other: returns
    // the row's object; the control goes at ControlX() from its centre.
    engine::GameObject& AddRow(const std::string& _name, const std::string& _term);
    // A row that is one wide button with a term on it.
    engine::Button& AddButtonRow(const std::string& _name, const std::string& _term, engine::Color _fill);
    float ControlX() const { return width / 2.0f - ControlWidth / 2.0f - 20.0f; }
    float ControlWidth = 320.0f;
    int Count() const { return rows; }

private:
    engine::World& world;
    engine::GameObject& parent;
    float width;
    float top;
    int rows = 0;
};

}  // namespace content::menu
