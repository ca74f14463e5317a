#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/services/AnalyticsService.h"

namespace game {

// Reports the app's lifecycle to the analytics service: a lifecycle with the app's name and
// version when it is created, a pause when the app goes to the background and a new lifecycle
// when it returns (both only once the context has settled, 2 s after creation), and a state when
// the player changes the language. Keeps its object across scene changes.
class ADBMobileController : public engine::Component {
public:
    static constexpr const char* SdkVersion = "4.10.0";
    static constexpr float SetContextDelay = 2.0f;
    // A build setting: the version the lifecycle reports.
    static inline std::string AppVersion = SKERRY_APP_VERSION;

    // Set in the scene, before the object wakes.
    std::string appName;
    bool SetContextComplete() const { return setContextComplete; }

    // The language changed (the language overlay calls it): tracks the state "default" with no
    // context; the language itself is not sent.
    static void TrackLanguage(const std::string& _key);
    // Creates the persistent object that carries one, named _appName (once per world).
    static ADBMobileController& Launch(const std::string& _appName);

    bool UpdatesEveryFrame() const override { return false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::AnalyticsService::ContextData ContextData() const;
    void onApplicationPause(bool _paused);
    engine::Routine completeContext();

    bool setContextComplete = false;
    engine::ScopedConnection appPause;
};

}  // namespace game
