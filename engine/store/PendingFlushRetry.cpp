#include "engine/store/PendingFlushRetry.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

namespace engine {

void PendingFlushRetry::OnPhase(FramePhase _phase) {
    if (_phase != FramePhase::EndFrame || !KeyValueStore::HasCurrent()) return;
    KeyValueStore& store = KeyValueStore::Current();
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
    store.Flush();
    since = now;
}

}  // namespace engine
