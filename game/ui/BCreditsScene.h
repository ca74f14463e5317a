#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

// Starts the credits scene: out of black, and a moment later the credits on the same object
// begin to scroll. Removes itself once it has.
class BCreditsScene : public engine::Component {
public:
    static constexpr double ScrollDelay = 1.5;

protected:
    void Start() override;

private:
    engine::Routine Begin();
};

}  // namespace game
