#pragma once

#include "engine/core/Ref.h"
#include "game/world/BPickup.h"

namespace game {

class BTimerHUD;

// The time pickup: a tap during Navigation adds the pickup time to the run timer. Tapped in any
// other state it is lost for that room (the tap has already switched its collider off).
class BHeartShardPickup : public BPickup {
public:
    // The run timer display of the scene, found before the first frame; null when there is none.
    engine::Ref<BTimerHUD> timerHud;

protected:
    void Start() override;
    void OnCollect() override;
};

}  // namespace game
