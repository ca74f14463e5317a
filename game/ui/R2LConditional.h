#pragma once

#include "engine/core/Component.h"

namespace game {

// Shows its object only in languages of one reading direction: each time it is enabled the object
// stays active exactly when R2LEnable equals the current language's right-to-left flag.
class R2LConditional : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }
    bool R2LEnable = false;

protected:
    void OnEnable() override;
};

}  // namespace game
