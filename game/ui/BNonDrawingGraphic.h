#pragma once

#include "engine/ui/Graphic.h"

namespace game {

// A graphic that draws nothing, so an invisible area can still take touches.
class BNonDrawingGraphic : public engine::Graphic {
public:
    void Populate(engine::DrawList& _list, const engine::GraphicPlacement& _placement) const override {}
};

}  // namespace game
