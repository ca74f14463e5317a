#include "game/core/BGameplaySleep.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/ui/BPauseOverlay.h"
#include "game/util/SingletonScriptGenerator.h"

namespace game {

using engine::Time;

namespace {
// The pause overlay owns the time scale while it holds the game.
bool IsPaused() { return BPauseOverlay::IsPaused; }
}  // namespace

BGameplaySleep* BGameplaySleep::Instance() {
    if (BGameplaySleep* live = instance.Get(); live && !live->IsDestroyPending()) return live;
    instance = SingletonScriptGenerator::Create<BGameplaySleep>();
    return instance.Get();
}

void BGameplaySleep::Sleep(float _seconds, float _delay) {
    BGameplaySleep* sleeper = Instance();
    if (sleepRoutine.IsRunning()) return;
    sleepRoutine = sleeper->StartRoutine(Freeze(sleeper, _seconds, _delay));
}

engine::Routine BGameplaySleep::Freeze(engine::Ref<BGameplaySleep> _self, float _seconds, float _delay) {
    if (IsPaused()) co_return;
    // The delay is watched frame by frame, so a pause that begins inside it cancels the freeze
    // instead of letting it fall on the first frames after the pause ends.
    const double due = Time::GameTime() + _delay;
    do co_await engine::NextFrame{};
    while (!IsPaused() && Time::GameTime() + 1e-6 < due);
    if (IsPaused()) co_return;
    Time::SetTimeScale(0.0f);
    _self->holdsFreeze = true;
    co_await engine::WaitRealtime(_seconds);
    _self->holdsFreeze = false;
    if (!IsPaused()) Time::SetTimeScale(1.0f);
}

void BGameplaySleep::OnDisable() {
    // The freeze routine dies with this component; a game left at time scale 0 would never move
    // again, so the freeze is given back here unless the pause owns the time scale.
    if (!holdsFreeze) return;
    holdsFreeze = false;
    if (!IsPaused()) Time::SetTimeScale(1.0f);
}

void BGameplaySleep::OnDestroy() {
    if (instance.Get() != this) return;
    instance = nullptr;
    sleepRoutine.Reset();
}

}  // namespace game
