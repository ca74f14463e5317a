#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class BPlayerInput;
}

namespace content {

// The HUD's widgets in the top row of the battle HUD (hidden with it for a gift and in the
// tutorial's reduced layout): the heroine portrait beside the run timer, the score at the top
// centre, and the gold and heart-shard counters and the mod icons in a second row at the right,
// under the back button. The tutorial's character-swap hand anchors under the portrait.
void BuildHudWidgets(engine::World& _world, engine::GameObject& _topRow, game::BPlayerInput& _input);

}  // namespace content
