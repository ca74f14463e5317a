#include "game/app/ADBMobileController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

namespace {
constexpr const char* ObjectName = "Analytics";
}

void ADBMobileController::TrackLanguage(const std::string&) { engine::Analytics::Current().TrackState("default", {}); }

ADBMobileController& ADBMobileController::Launch(const std::string& _appName) {
    engine::World& world = engine::World::Current();
    if (engine::GameObject* found = world.Find(ObjectName))
        if (auto* running = found->GetComponent<ADBMobileController>()) return *running;
    // Made inactive, so the scene's setting is in place when the component wakes.
    engine::GameObject* object = world.CreateObject(ObjectName);
    object->SetActive(false);
    auto* controller = object->AddComponent<ADBMobileController>();
    controller->appName = _appName;
    object->SetActive(true);
    return *controller;
}

void ADBMobileController::Awake() {
    GetWorld().DontDestroyOnLoad(&gameObject());
    engine::AnalyticsService& analytics = engine::Analytics::Current();
    analytics.SetContext();
    analytics.CollectLifecycleData(ContextData());
    const engine::Ref<ADBMobileController> self(this);
    appPause = engine::ScopedConnection(engine::Input::ApplicationPause(), [self](bool _paused) {
        if (ADBMobileController* controller = self.Get()) controller->onApplicationPause(_paused);
    });
    StartRoutine(completeContext());
}

void ADBMobileController::OnDestroy() { appPause.Reset(); }

engine::AnalyticsService::ContextData ADBMobileController::ContextData() const {
    return {{"appname", appName}, {"sdkversion", std::string(SdkVersion) + ":" + AppVersion}};
}

void ADBMobileController::onApplicationPause(bool _paused) {
    if (!setContextComplete) return;
    if (_paused) engine::Analytics::Current().PauseCollectingLifecycleData();
    else engine::Analytics::Current().CollectLifecycleData(ContextData());
}

engine::Routine ADBMobileController::completeContext() {
    co_await engine::WaitRealtime(SetContextDelay);
    setContextComplete = true;
}

}  // namespace game
