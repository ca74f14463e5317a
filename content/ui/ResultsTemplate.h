#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// "Prefabs/UI/ResultsOverlay", the gameplay scene's resident results screen: a header, the right
// panel with the power level, the experience bar and the score block, a column of offers (watch
// an advert, the free gift, the prize machine) and the three ways on along the bottom.
engine::GameObject* BuildResultsOverlay(engine::World& _world);

}  // namespace content::overlay
