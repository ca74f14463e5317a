#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/GameEnums.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace game {

// The HUD's portrait of the active heroine, a button that opens the heroine picker (or, in battle,
// the mid-battle switch) through the input controller. One portrait button per heroine, only the
// active heroine's shown. The portrait is tappable only in navigation or battle while nothing
// is under way that a swap would cut short: the heroine walking, attacking, blocking or getting
// her stamina back, the enemy attacking, a battle starting, the party's input frozen. With a
// single heroine unlocked it is never tappable. Greyed out while it cannot be tapped, unless only
// one heroine is still alive.
class BGirlPortraitHUD : public engine::Component {
public:
    // Seconds of real time the portrait takes to grey out or light up.
    static constexpr float FadeTime = 0.2f;
    static constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

    // The live portrait, or null.
    static BGirlPortraitHUD* Instance() { return instance.Get(); }

    // Wired by the template before the component wakes up.
    engine::Ref<engine::Button> CinderjackPortraitButton;
    engine::Ref<engine::Button> ZipstreakPortraitButton;
    engine::Ref<engine::Button> VoltcragPortraitButton;
    // Every graphic under the portrait, inactive ones included; collected before the first frame.
    std::vector<engine::Ref<engine::Graphic>> allImages;

    // The heroine is walking (set by the navigation party).
    bool PCIsMoving = false;
    // From a battle's start until its pre-battle second is over (set by the state machine).
    bool TransitioningToBattle = false;

    // The portrait can be tapped now: available as last applied, and more than one heroine unlocked.
    bool IsTappable() const;
    // Bound to the portrait buttons.
    void OnPortraitPressed();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onCharacterChanged(Alien _girl);
    void onStateSwitch(GameState _state);
    // Shows the portrait of _girl only (none for None).
    void ShowPortraitOf(Alien _girl);
    bool ShouldBeAvailable() const;
    void ApplyAvailability(bool _available);
    std::vector<engine::Button*> Buttons() const;

    static inline engine::Ref<BGirlPortraitHUD> instance;

    engine::ScopedConnection characterChanged;
    engine::ScopedConnection stateSwitch;
    // The availability last applied, before the unlocked-heroines rule.
    bool isCurrentlyActive = false;
    bool firstTime = true;
};

}  // namespace game
