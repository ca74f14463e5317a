#pragma once

#include "engine/core/Component.h"

namespace game {

// Bound to a toggle: its object shows exactly while the toggle's value is false.
class Invert : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }
    void SetInactive(bool _value);
};

}  // namespace game
