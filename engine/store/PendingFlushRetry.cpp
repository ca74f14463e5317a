#include "engine/store/PendingFlushRetry.h"

#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

namespace engine {

PendingFlushRetry::PendingFlushRetry(World&)
    : appPause(Input::ApplicationPause(), [this](bool _paused) { wentToBackground = wentToBackground || _paused; }) {}

void PendingFlushRetry::OnPhase(FramePhase _phase) {
    if (_phase != FramePhase::EndFrame || !KeyValueStore::HasCurrent()) return;
    KeyValueStore& store = KeyValueStore::Current();
    if (wentToBackground) {
        wentToBackground = false;
        store.WaitForWrites();
    }
    const double now = Time::RealtimeSinceStartup();
    if (!store.HasPendingChanges()) {
        waiting = false;
        return;
    }
    if (!waiting) {
        waiting = true;
        since = now;
        return;
    }
    if (now - since < RetrySeconds) return;
    store.FlushInBackground();
    since = now;
}

}  // namespace engine
