#pragma once

#include "engine/core/Component.h"

namespace game {

// Loads the save when its scene is built, so everything after it sees the player's progress. On a
// first start that writes a new game's save.
class BGameLoader : public engine::Component {
public:
    // Works on creation or before the first frame: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

protected:
    void Awake() override;
};

}  // namespace game
