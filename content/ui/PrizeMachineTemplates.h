#pragma once

#include <memory>

namespace engine {
class GameObject;
class SkeletonData;
class World;
}  // namespace engine

namespace content::overlay {

// The prize machine's skeleton: bone "Machine" with the bones "Dome" (part "Dome Art"), "Body"
// (part "Body Art"), "Handle" (part "Handle Art") and "Capsule" (part "Capsule Art", hidden until
// it drops). Clips: "Idle" (the balls in the dome jiggle, looping) and "GiftStation_Event" (the
// handle turns, the machine shakes and a capsule drops out of the chute, 1.3 s).
std::shared_ptr<const engine::SkeletonData> PrizeMachineSkeleton();

// "Prefabs/UI/WinAPrizeOverlay": the machine, its price, the purchase and leave buttons and the
// line that says when the gold is short.
engine::GameObject* BuildWinAPrize(engine::World& _world);
// "Prefabs/UI/ConfirmPrizeMachineOverlay": "play for 200 gold?" with pay and cancel.
engine::GameObject* BuildConfirmPrizeMachine(engine::World& _world);

}  // namespace content::overlay
