#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks content the Fryhaven partner edition leaves out: in that edition its object is destroyed as
// soon as it is created; in this one it stays.
class NotInFryhaven : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }

protected:
    void Awake() override;
};

}  // namespace game
