#include "game/util/BCoroutine.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/util/BInternetConnection.h"
#include "game/util/SingletonScriptGenerator.h"

namespace game {

BCoroutine* BCoroutine::Instance() {
    if (BCoroutine* live = instance.Get(); live && !live->gameObject().IsDestroyPending()) return live;
    instance = SingletonScriptGenerator::Create<BCoroutine>();
    return instance.Get();
}

void BCoroutine::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

engine::Routine BCoroutine::Perform(std::function<void()> _action, float _delay, bool _realtime) {
    if (_delay < 0.0f) co_await engine::NextFrame{};
    else if (_realtime) co_await engine::WaitRealtime(_delay);
    else co_await engine::WaitSeconds(_delay);
    if (_action) _action();
}

void BCoroutine::WaitAndPerform(std::function<void()> _action, float _delay) {
    if (BCoroutine* scheduler = Instance()) scheduler->StartRoutine(Perform(std::move(_action), _delay, false));
}

void BCoroutine::WaitAndPerformRealtime(std::function<void()> _action, float _delay) {
    if (BCoroutine* scheduler = Instance()) scheduler->StartRoutine(Perform(std::move(_action), _delay, true));
}

void BCoroutine::PerformInternetCheck(std::function<void()> _isConnectedAction, std::function<void()> _isNotConnectedAction) {
    BCoroutine* scheduler = Instance();
    if (!scheduler) return;
    scheduler->StartRoutine(BInternetConnection::IsInternetAvailable(
        [connected = std::move(_isConnectedAction), notConnected = std::move(_isNotConnectedAction)](bool _online) {
            const auto& action = _online ? connected : notConnected;
            if (action) action();
        }));
}

}  // namespace game
