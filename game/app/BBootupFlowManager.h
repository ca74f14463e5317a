#pragma once

namespace game {

// The boot scene's flow. Whether the player has accepted the legal agreement is kept with the
// progress record, so it is shown only until it has been accepted once.
class BBootupFlowManager {
public:
    static inline bool hasSeenAgreement = false;
};

}  // namespace game
