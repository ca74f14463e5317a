#include "game/util/BInternetConnection.h"

#include "engine/services/Network.h"
#include "engine/time/Time.h"

namespace game {

engine::Routine BInternetConnection::IsInternetAvailable(std::function<void(bool)> _report) {
    const engine::NetworkReachability reach = engine::Network::Current().Reachability();
    if (reach == engine::NetworkReachability::NotReachable ||
        (reach == engine::NetworkReachability::ViaCarrierDataNetwork && !allowCarrierDataNetwork)) {
        _report(false);
        co_return;
    }
    // A check that overlaps one in flight waits on the same probe. Each check keeps its own
    // reference, so the first to see the answer cannot leave the others without one. A probe
    // past its waiting time (its checks were stopped before clearing it) is replaced.
    const double now = engine::Time::RealtimeSinceStartup();
    if (!ping || now < pingStartTime || now - pingStartTime >= waitingTime) {
        ping = engine::Network::Current().StartPing(pingAddress);
        pingStartTime = now;
    }
    const std::shared_ptr<engine::Ping> mine = ping;
    const double startedAt = pingStartTime;
    for (;;) {
        co_await engine::NextFrame{};
        const bool answered = mine->IsDone();
        const bool timedOut = engine::Time::RealtimeSinceStartup() - startedAt >= waitingTime;
        if (!answered && !timedOut) continue;
        if (ping == mine) ping.reset();
        _report(answered && mine->Time() >= 0);
        co_return;
    }
}

}  // namespace game
