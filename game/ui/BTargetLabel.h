#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Names an object: before its first frame, the label on the same object shows Target's name.
class BTargetLabel : public engine::Component {
public:
    engine::Ref<engine::GameObject> Target;

protected:
    void Start() override;
};

}  // namespace game
