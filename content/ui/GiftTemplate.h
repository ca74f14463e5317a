#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// Sorting orders of the run's end: the results screen, the prize machine and its question, and the
// gift overlay above them all (a gift can come from any of them). All below the heroine
// transition, which uncovers the results.
inline constexpr int ResultsSortingOrder = 300;
inline constexpr int PrizeMachineSortingOrder = 320;
inline constexpr int PrizeConfirmSortingOrder = 340;
inline constexpr int GiftSortingOrder = 360;

// "Prefabs/UI/GiftOverlay": the chest on a dimmed screen, the reward groups (gold: a coin and the
// amount; a chip: its picture, name and description), continue, and the odds panel behind an
// "Odds" button.
engine::GameObject* BuildGiftOverlay(engine::World& _world);

}  // namespace content::overlay
