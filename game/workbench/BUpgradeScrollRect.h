#pragma once

#include "engine/ui/ScrollRect.h"

namespace game {

// The scroll view of the workbench's tab contents: a standard vertical scroll view that shows the
// top of its content again every time it is enabled.
class BUpgradeScrollRect : public engine::ScrollRect {
protected:
    void OnEnable() override;
};

}  // namespace game
