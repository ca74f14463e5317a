#include "game/app/NPNController.h"

#include "engine/ui/Button.h"
#include "game/app/GameNotifications.h"
#include "game/core/SaveLoadManager.h"

namespace game {

void NPNController::OnEnable() {
    // The permission in memory is the saved one (every change saves), so it is read as it stands:
    // loading the save here would throw away progress made since the last save.
    isOn = GameNotifications::AllowNotifications;
    onValueChanged.Invoke(isOn);
    if (engine::Button* button = NAllowNP.Get()) {
        const engine::Ref<NPNController> self(this);
        clicked = button->onClick.Add([self] {
            if (NPNController* controller = self.Get()) controller->SetIsOn(!controller->IsOn());
        });
    }
}

void NPNController::OnDisable() {
    // The button may already be gone with the screen; its handlers went with it.
    if (engine::Button* button = NAllowNP.Get()) button->onClick.Remove(clicked);
    clicked = 0;
}

void NPNController::SetIsOn(bool _on) {
    if (_on == isOn) return;
    isOn = _on;
    GameNotifications::AllowNotifications = _on;
    SaveLoadManager::Save();
    onValueChanged.Invoke(_on);
}

}  // namespace game
