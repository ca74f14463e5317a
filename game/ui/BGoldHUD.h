#pragma once

#include "engine/core/Math.h"
#include "game/ui/BCountHUD.h"

namespace game {

// The HUD's gold counter. It turns green-yellow while the gold sits exactly at the cap of the
// current promotion and white again below it.
class BGoldHUD : public BCountHUD {
public:
    static constexpr float ColorTime = 0.2f;
    static constexpr engine::Color CappedColor = engine::Color::Hex(0xc3d73c);

protected:
    void Start() override;
    void OnCountChanged(std::uint32_t _count) override;
};

}  // namespace game
