#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/DataAssets.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
class World;
}  // namespace engine

namespace game {
class BBaseRestrictionUI;
class BCharacterSelect;
class LocalizedText;
class BUpgradeConfirm;
class BUpgradeScreenFlasher;
}  // namespace game

// The builders of the workbench scene ("Upgrade"). The scene lays out the frame (exits, gold,
// carousel, tabs) and hands each tab's content object to that tab's builder, which fills it.
namespace content::workbench {

// The panel every tab's content is drawn in, in the scene's canvas units.
inline constexpr engine::Vec2 ContentSize{1100.0f, 860.0f};
inline constexpr engine::Color TabText = engine::Color::Hex(0xfff4d6);
inline constexpr engine::Color Good = engine::Color::Hex(0x3fbf6e);

// Each fills _content (a stretched object of ContentSize with a canvas group) with its tab.
void BuildProgressTab(engine::World& _world, engine::GameObject& _content);
void BuildAlienTab(engine::World& _world, engine::GameObject& _content);
void BuildModTab(engine::World& _world, engine::GameObject& _content);

// The heroines' names and descriptions (terms), in the order of Alien.
const std::vector<game::SOAlien>& HeroineDescriptors();

// The heroine carousel under _parent, centred at _position; _updateSection is where the widgets
// that follow the shown heroine live.
game::BCharacterSelect& BuildCharacterSelect(engine::World& _world, engine::GameObject& _parent, engine::Vec2 _position,
                                             engine::GameObject& _updateSection);
// The purchase dialog and the white flash, each on its own canvas above the workbench.
game::BUpgradeConfirm& BuildUpgradeConfirm(engine::World& _world);
game::BUpgradeScreenFlasher& BuildScreenFlasher(engine::World& _world);

// A label showing plain text (not a term), centred in _box at _position.
engine::UIText& MakeText(engine::World& _world, engine::GameObject& _parent, const std::string& _name, float _fontSize,
                         engine::Vec2 _position, engine::Vec2 _box, engine::Color _color);

// A level gate's banner over a control: a dark plate with a padlock and "Level {REQ_LEVEL}".
// The caller puts its restriction kind on `object` and wires the three pieces into it.
struct RestrictionBanner {
    engine::GameObject* object = nullptr;
    engine::UIImage* banner = nullptr;
    engine::UIText* label = nullptr;
    game::LocalizedText* text = nullptr;
};
RestrictionBanner MakeRestrictionBanner(engine::World& _world, engine::GameObject& _parent, engine::Vec2 _position,
                                        engine::Vec2 _size);
// Wires a banner and the buttons it locks into a restriction widget that is being added.
void WireRestriction(game::BBaseRestrictionUI& _widget, const RestrictionBanner& _banner,
                     std::initializer_list<engine::Button*> _buttons);

}  // namespace content::workbench
