#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// The frame drawn around the button that has the focus: a bright band inside a dark one, so it
// reads on light and dark panels alike, each a fixed number of screen pixels thick whatever the
// canvas's scale. It never takes a hit.
class FocusRing final : public Graphic {
public:
    static constexpr float BrightPixels = 5.0f;
    static constexpr float DarkPixels = 3.0f;
    Color bright{1.0f, 0.84f, 0.22f, 1.0f};
    Color dark{0.06f, 0.05f, 0.12f, 0.9f};

    void Populate(DrawList& _list, const GraphicPlacement& _placement) const override;

protected:
    void Awake() override;
};

}  // namespace engine
