#include "game/app/AppBackgroundNotifications.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/app/GameNotifications.h"
#include "game/util/GameManagerObject.h"

namespace game {

AppBackgroundNotifications& AppBackgroundNotifications::Launch() {
    engine::GameObject& manager = FindOrCreateGameManager();
    if (auto* running = manager.GetComponent<AppBackgroundNotifications>()) return *running;
    return *manager.AddComponent<AppBackgroundNotifications>();
}

void AppBackgroundNotifications::Awake() {
    appPause = engine::ScopedConnection(engine::Input::ApplicationPause(), [](bool _paused) {
        if (_paused) GameNotifications::OnAppBackground();
        else GameNotifications::OnAppForeground();
    });
}

void AppBackgroundNotifications::OnDestroy() { appPause.Reset(); }

}  // namespace game
