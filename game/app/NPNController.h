#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// The options screen's notifications switch. Each time the screen enables it, it takes up the
// player's permission (GameNotifications::AllowNotifications); a tap on NAllowNP flips it, and
// every change is stored in the permission and saved. onValueChanged lets the screen redraw it.
class NPNController : public engine::Component {
public:
    engine::Ref<engine::Button> NAllowNP;
    engine::Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // The switch moved to _on.
    void SetIsOn(bool _on);

    bool UpdatesEveryFrame() const override { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isOn = true;
    engine::EventToken clicked = 0;
};

}  // namespace game
