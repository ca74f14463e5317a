#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The HUD's portrait of the active heroine, a button that opens the heroine picker. It greys out
// while the heroine walks or a battle starts. The portrait itself is not part of this build yet:
// no scene holds one, and the flags below are set only when one exists.
class BGirlPortraitHUD : public engine::Component {
public:
    // The live portrait, or null.
    static BGirlPortraitHUD* Instance() { return instance.Get(); }

    // The heroine is walking (set by the navigation party).
    bool PCIsMoving = false;
    // From a battle's start until its pre-battle second is over (set by the state machine).
    bool TransitioningToBattle = false;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline engine::Ref<BGirlPortraitHUD> instance;
};

}  // namespace game
