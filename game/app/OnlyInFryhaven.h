#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks content of the Fryhaven partner edition: in any other edition its object is destroyed as
// soon as it is created, so it is never shown.
class OnlyInFryhaven : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }

protected:
    void Awake() override;
};

}  // namespace game
