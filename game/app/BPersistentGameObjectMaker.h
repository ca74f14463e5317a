#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Makes the persistent object named NameToCheck from its template "Prefabs/" + NameToCheck unless
// one made that way ("<name>(Clone)") already lives, then removes itself. Scenes that can be
// started first each carry one, so the object exists whichever scene a session starts in.
class BPersistentGameObjectMaker : public engine::Component {
public:
    // Works on creation or before the first frame: nothing to do every frame.
    bool UpdatesEveryFrame() const override { return false; }

    std::string NameToCheck;

protected:
    void Awake() override;
};

}  // namespace game
