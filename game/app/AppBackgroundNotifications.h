#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Hands the app's trips to the background to GameNotifications: the reminders are scheduled when
// the app is paused (minimised) and cleared when it resumes. Lives on the persistent manager
// object.
class AppBackgroundNotifications : public engine::Component {
public:
    bool UpdatesEveryFrame() const override { return false; }
    // Puts one on the persistent manager object of the current world (once).
    static AppBackgroundNotifications& Launch();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection appPause;
};

}  // namespace game
