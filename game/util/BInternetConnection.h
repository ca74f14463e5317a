#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"

namespace engine {
class Ping;
}

namespace game {

// The internet check that stations, the results screen and the sponsorship fetch run before they
// need the network: no link at all answers false at once; otherwise one probe of pingAddress,
// shared by every check that overlaps it, answers within waitingTime seconds of real time.
class BInternetConnection {
public:
    // A setting: "host:port" of a well-known public address.
    static inline std::string pingAddress = "1.1.1.1:443";
    static constexpr float waitingTime = 1.0f;
    static inline bool allowCarrierDataNetwork = true;

    // A timed sequence that reports through the action exactly once, on a later frame or (no
    // link) at once. Several checks may overlap: each one reports.
    static engine::Routine IsInternetAvailable(std::function<void(bool)> _report);

private:
    static inline std::shared_ptr<engine::Ping> ping;
    static inline double pingStartTime = 0.0;
};

}  // namespace game
