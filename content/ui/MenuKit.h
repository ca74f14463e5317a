#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class World;
}  // namespace engine

// Pieces the menus (title, pause, options, language) share beyond the overlays' common look.
namespace content::menu {

// A round button that is one picture: its image takes the sprite (the mute switches swap it).
engine::Button& MakeIconButton(engine::World& _world, engine::GameObject& _parent, const std::string& _name,
                               std::shared_ptr<const engine::Image> _sprite, engine::Vec2 _anchor, engine::Vec2 _position,
                               float _size);

// The settings panel's list: rows top to bottom in a view of fixed size that scrolls once the
// rows outgrow it, so a new setting only adds a row.
class SettingsList {
public:
    static constexpr float RowHeight = 140.0f;
    static constexpr float RowGap = 18.0f;
    static constexpr float ControlWidth = 300.0f;

    // The view is centred at _centre of _parent (from its centre) and _size big.
    SettingsList(engine::World& _world, engine::GameObject& _parent, engine::Vec2 _centre, engine::Vec2 _size);

    // A row with its label on the reading side; its control goes at ControlX() from the row's centre.
    engine::GameObject& AddRow(const std::string& _name, const std::string& _term);
    // A row that is one wide button with a term on it.
    engine::Button& AddButtonRow(const std::string& _name, const std::string& _term, engine::Color _fill);
    float ControlX() const { return width / 2.0f - ControlWidth / 2.0f - 20.0f; }

private:
    engine::GameObject& NextRow(const std::string& _name);

    engine::World& world;
    engine::RectTransform* rows = nullptr;
    float width;
    int count = 0;
};

}  // namespace content::menu
