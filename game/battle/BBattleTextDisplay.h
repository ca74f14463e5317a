#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Shows the "FIGHT!" banner whenever a battle is announced.
class BBattleTextDisplay : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection stateSwitch;
};

}  // namespace game
