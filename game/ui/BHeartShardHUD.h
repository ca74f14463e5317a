#pragma once

#include "game/ui/BCountHUD.h"

namespace game {

// The HUD's heart-shard counter.
class BHeartShardHUD : public BCountHUD {
protected:
    void Start() override;
};

}  // namespace game
