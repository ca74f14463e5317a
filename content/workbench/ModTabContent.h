#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace game {
class BModTab;
class BModUpgradeOverlay;
}  // namespace game

namespace content::modtab {

inline constexpr std::string_view RowTemplatePath = "Prefabs/UI/ModRow";

// Registers the mod row template.
void RegisterModTabTemplates();
// Fills the workbench's mod tab content: the two equipped-mod slots, the scrolled list of the ten
// mod rows and the slot chooser. _width and _height are the content area in canvas units.
game::BModTab& BuildModTab(engine::World& _world, engine::GameObject& _content, float _width, float _height);
// The mod upgrade dialog on a canvas of its own above the workbench, hidden until a row opens it.
game::BModUpgradeOverlay& BuildModUpgradeOverlay(engine::World& _world);

}  // namespace content::modtab
