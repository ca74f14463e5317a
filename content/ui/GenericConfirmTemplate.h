#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::overlay {

// The yes/no dialog, built switched off: the dialog opens it once its texts are set.
engine::GameObject* BuildGenericConfirm(engine::World& _world);

}  // namespace content::overlay
