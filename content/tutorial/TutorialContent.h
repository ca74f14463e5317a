#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// The tutorial's canvas sorts above the HUD, the run timer and the back button, below the cover the
// island opens behind and the overlays.
inline constexpr int TutorialSortingOrder = 55;

// The gameplay scene's tutorial: a canvas with the hint line on its backing and the swipe, press
// and point hands, and the game::BTutorialManager that runs the lessons, wired to the glows the
// battle HUD (_battleHud, may be null) holds over its attack and block buttons.
engine::GameObject& BuildTutorial(engine::World& _world, engine::GameObject* _battleHud);

}  // namespace content
