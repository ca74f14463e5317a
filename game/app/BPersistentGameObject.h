#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps its object across scene loads. The first object of its name becomes the primary copy and
// stays; a copy made later (a scene that holds one too, built again) removes itself before its
// first frame.
class BPersistentGameObject : public engine::Component {
public:
    // Works on creation or before the first frame: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    bool isPrimary = false;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
